/*
 * Hands out the installed platform, or else the desktop one, which the first call builds even when
 * another is installed.
 */
#include "engine/Platform.h"

#include "engine/DesktopPlatform.h"

namespace {
Platform* installed = nullptr;
} // namespace

Platform& Platform::instance() {
    static DesktopPlatform desktop;
    return installed ? *installed : desktop;
}

void Platform::install(Platform* platform) {
    installed = platform;
}
