#pragma once

#include <QSize>

namespace engine {

// The size of the surface the game is drawn on, in pixels: the window in the app, the offscreen image in
// headless runs and tests (1280 x 720 until set). Screen points are pixels from the bottom-left corner with
// y growing upwards; the window flips Qt's positions on the way in.
class Screen {
public:
    static int width() { return s_size.width(); }
    static int height() { return s_size.height(); }
    static QSize size() { return s_size; }
    // Refits every canvas at once. Empty sizes are ignored.
    static void setSize(const QSize& size);

private:
    static inline QSize s_size{1280, 720};
};

} // namespace engine
