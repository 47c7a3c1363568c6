#pragma once

// Written at build time by the boot-still tool: the boot screen's first frame, premultiplied ARGB32 rows.
namespace app::BootStillPixels {
extern const int width;
extern const int height;
extern const char pixels[];
} // namespace app::BootStillPixels
