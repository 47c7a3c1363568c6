#pragma once

// Written at build time by the boot-still tool: the boot screen's first frame as its background colour and
// the tiles that differ from it, each a run of opaque 32-bit rows in pixels.
namespace app::BootStillPixels {
struct Tile {
    int x;
    int y;
    int width;
    int height;
    // Where its rows start in pixels, in bytes.
    int offset;
};
extern const int width;
extern const int height;
extern const unsigned background;
extern const int tileCount;
extern const Tile tiles[];
extern const char pixels[];
} // namespace app::BootStillPixels
