#pragma once

#include <QImage>
#include <QString>

class QPainter;

namespace engine {

// Draws the running game: each camera's world in depth order (the first camera clears the screen to its
// background colour; black without cameras), then the canvases over it (see UiDrawList). The window paints
// each frame with it; headless runs and tests render into an image of the Screen size.
class ScenePainter {
public:
    // Paints a frame of Screen::size() pixels onto painter (which starts untransformed).
    static void paint(QPainter& painter);
    static QImage render();
    // Renders and writes a PNG file; false when it cannot be written.
    static bool saveScreenshot(const QString& filePath);

private:
    static void paintWorld(QPainter& painter);
    static void paintCanvases(QPainter& painter);
};

} // namespace engine
