#pragma once

#include <QString>
#include <QStringList>

namespace core {

// The boot scene of the application package: a landscape canvas with the cached-content bar and the
// download panel (hidden until a download shows progress), driven by its LoadingManager, and the content
// catalogue's update check. Register it first, so that it is the scene the app opens with.
class BootScene {
public:
    static QString name() { return QStringLiteral("Boot"); }
    // The built-in scenes that screens open by name to start over: "Loading" after a sign-out, "OPTHomePage"
    // and "Main" on the way home. Each is this scene again, which opens the login or the home scene by
    // whether a user id is stored.
    static QStringList startOverNames() {
        return {QStringLiteral("Loading"), QStringLiteral("OPTHomePage"), QStringLiteral("Main")};
    }
    static void build();
};

} // namespace core
