#pragma once

#include <QString>

#include <optional>

namespace app {

// The headless driver's window command, for benchmarks: what the current screen costs. First whole frames
// (a step and a paint of the full screen into an image), then the app's own window for `seconds` of real
// time, stepped, checked and painted as the app runs it, with the process's CPU use over that time and its
// resident memory at the end. One line of name=value figures (milliseconds, percent of a core, megabytes).
std::optional<QString> runWindow(double seconds);

} // namespace app
