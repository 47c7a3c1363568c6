/*
 * Gives the shop one store to call: the installed one, or else a desktop store that logs the
 * request and refuses it.
 */
#include "slotkit/ProductStore.h"

#include "slotkit/Log.h"

namespace slotkit {

namespace {

ProductStore* s_installed = nullptr;

} // namespace

ProductStore& ProductStore::instance() {
    static DesktopProductStore desktop;
    return s_installed ? *s_installed : desktop;
}

void ProductStore::install(ProductStore* store) {
    // Just the pointer is kept, so the store must stay alive until another one or nullptr is
    // installed.
    s_installed = store;
}

void DesktopProductStore::purchase(const ShopThingData& product, Answer answer) {
    qCInfo(lcSlotKit) << "no store to buy" << product.id;
    // The answer runs before purchase() returns, so callers must set their own state before they
    // call.
    answer(false, NoStore);
}

} // namespace slotkit
