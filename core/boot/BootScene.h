#pragma once

#include <QString>

namespace core {

// The boot scene of the application package: a landscape canvas with the cached-content bar and the
// download panel (hidden until a download shows progress), driven by its LoadingManager, and the content
// catalogue's update check. Register it first, so that it is the scene the app opens with.
class BootScene {
public:
    static QString name() { return QStringLiteral("Boot"); }
    static void build();
};

} // namespace core
