#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>

namespace slotkit {

// What the kit asks of the app it sits in: opening a scene and opening an outside link. The app installs
// its form at start-up; without one, scene buttons do nothing and link buttons stay hidden.
class KitNavigation {
public:
    enum class Link { RateUs, Support };

    static inline const QString HomeScene = QStringLiteral("HomePage");

    virtual ~KitNavigation() = default;

    virtual void openScene(const QString& key) = 0;
    // The deployment's address of a link; empty when it has none.
    virtual QUrl link(Link which) const = 0;
    // Opens url through the device when its host is one the deployment names; false when refused.
    virtual bool openUrl(const QUrl& url) = 0;

    static KitNavigation* instance();
    static void install(std::unique_ptr<KitNavigation> navigation);

    // Whether url is an http(s) address on one of hosts, with no user part that could hide another host.
    static bool allowedUrl(const QUrl& url, const QStringList& hosts);
};

} // namespace slotkit
