#include "engine/platform/InAppPurchase.h"

#include "engine/Log.h"

#include <QTimer>

namespace engine {

namespace {
InAppPurchase* installed = nullptr;
} // namespace

InAppPurchase& InAppPurchase::instance() {
    static DesktopPurchase desktop;
    return installed ? *installed : desktop;
}

void InAppPurchase::install(InAppPurchase* store) {
    installed = store;
}

void DesktopPurchase::buy(const QString& productId, Handler handler) {
    qCInfo(lcEngine) << "InAppPurchase || no store on the desktop; refused" << productId;
    QTimer::singleShot(0, [handler = std::move(handler)] { handler(refusal); });
}

} // namespace engine
