/*
 * Keeps the one installed navigation and decides whether an address may be opened: absolute http
 * or https, no user part, and a host on the list.
 */
#include "slotkit/KitNavigation.h"

namespace slotkit {

namespace {
std::unique_ptr<KitNavigation>& installed() {
    static std::unique_ptr<KitNavigation> navigation;
    return navigation;
}
} // namespace

KitNavigation* KitNavigation::instance() {
    return installed().get();
}

// Replaces and destroys the previous navigation, so a pointer from instance() must not be kept
// across this call; null uninstalls.
void KitNavigation::install(std::unique_ptr<KitNavigation> navigation) {
    installed() = std::move(navigation);
}

bool KitNavigation::allowedUrl(const QUrl& url, const QStringList& hosts) {
    if (!url.isValid() || url.isRelative() || !url.userInfo().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("https") && scheme != QLatin1String("http"))
        return false;
    const QString host = url.host().toLower();
    if (host.isEmpty())
        return false;
    for (const QString& allowed : hosts)
        if (!allowed.isEmpty() && host == allowed.toLower())
            return true;
    return false;
}

} // namespace slotkit
