#pragma once

#include <QRasterWindow>

#include <functional>

namespace app {

// The app's one window, built on Qt Gui alone so the launcher can show it before the game is loaded. Its
// painting is whatever painter it is given (the launcher's still of the boot screen, then the game's);
// the game takes its input with an event filter. Tells once when its first frame is painted.
class HostWindow : public QRasterWindow {
public:
    using Painter = std::function<void(QPainter&, const QRegion&)>;

    // Inline, so the game module calls its own copy on the launcher's window.
    void setPainter(Painter painter) {
        m_painter = std::move(painter);
        update();
    }
    void setFirstFrameHandler(std::function<void()> handler) { m_firstFrame = std::move(handler); }
    bool painted() const { return m_painted; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Painter m_painter;
    std::function<void()> m_firstFrame;
    bool m_painted = false;
};

} // namespace app
