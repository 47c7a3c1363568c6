#include "engine/platform/Platform.h"

#include "engine/platform/DesktopPlatform.h"

namespace engine {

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

} // namespace engine
