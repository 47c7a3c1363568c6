/*
 * Links the kit's navigation to the app: scene keys go to the downloadable scene loader, and web
 * addresses are taken from the current deployment settings and checked against their hosts before
 * the device opens them.
 */
#include "kitslot/KitSlotNavigation.h"

#include "core/config/DeploymentSettings.h"
#include "core/scenes/SceneLoader.h"
#include "engine/platform/Platform.h"
#include "kitslot/Log.h"

namespace kitslot {

void KitSlotNavigation::openScene(const QString& key) {
    core::SceneLoader::openDownloadable(key);
}

QUrl KitSlotNavigation::link(Link which) const {
    const core::DeploymentSettings& settings = core::DeploymentSettings::current();
    const QString address = which == Link::RateUs ? settings.rateUsUrl : settings.chatChannelUrl;
    // Strict parsing makes a malformed address invalid instead of repairing it, and the caller
    // then gets an empty QUrl.
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == "https" || scheme == "http") && !url.host().isEmpty() ? url : QUrl();
}

bool KitSlotNavigation::openUrl(const QUrl& url) {
    const QStringList hosts{link(Link::RateUs).host(), link(Link::Support).host()};
    if (!allowedUrl(url, hosts)) {
        qCWarning(lcKitslot) << "address not opened: its host is none of the deployment's links";
        return false;
    }
    return engine::Platform::instance().openUrl(url);
}

} // namespace kitslot
