#pragma once

#include <QtGlobal>

namespace app {
struct AppOptions;
class HostWindow;
} // namespace app

// The game's side of the client, in a module the launcher loads once its window shows the boot screen's
// still (a headless run loads it at once): runs the client with the launcher's checked options and
// application object, on window (null for a headless run), and returns the process's exit status.
extern "C" Q_DECL_EXPORT int clientRun(const app::AppOptions* options, app::HostWindow* window);
