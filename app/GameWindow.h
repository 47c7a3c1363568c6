#pragma once

#include "app/FrameSignature.h"
#include "app/host/HostWindow.h"

#include <QElapsedTimer>
#include <QHash>
#include <QTimer>

#include <memory>
#include <vector>

class QInputMethodEvent;
class QKeyEvent;
class QMouseEvent;
class QTouchEvent;
class QWheelEvent;

namespace app {

// The app's window: steps the Engine at the game's target frame rate with the real time elapsed (20 frames a
// second while the screen stays still and no input comes, 10 after a longer quiet), paints with the
// ScenePainter where a frame looks different from the one shown, and feeds its mouse, wheel, touch and key
// events to Input (screen points flipped to y up). It tells the Engine when the app goes to the background
// and shows the on-screen keyboard while an input field is focused. It runs on the window it is given (the
// launcher's, already showing the boot screen's still) or on one of its own.
class GameWindow : public QObject {
    Q_OBJECT

public:
    // What each frame cost, in milliseconds, for benchmarks: the engine's step, the change check and each
    // paint.
    struct FrameCosts {
        std::vector<double> stepMs;
        std::vector<double> checkMs;
        std::vector<double> paintMs;
    };

    explicit GameWindow(HostWindow* window = nullptr);
    ~GameWindow() override;

    HostWindow& window() { return *m_window; }
    void show() { m_window->show(); }

    // Frames from now on add their costs to costs (nothing when null).
    void recordCosts(FrameCosts* costs) { m_costs = costs; }

Q_SIGNALS:
    // Once, when the first frame is on screen: what the first frame does not need starts after it.
    void firstFramePainted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paint(QPainter& painter, const QRegion& region);
    void mousePressEvent(QMouseEvent* event);
    void mouseMoveEvent(QMouseEvent* event);
    void mouseReleaseEvent(QMouseEvent* event);
    void touchEvent(QTouchEvent* event);
    void wheelEvent(QWheelEvent* event);
    void keyPressEvent(QKeyEvent* event);
    void keyReleaseEvent(QKeyEvent* event);
    void inputMethodEvent(QInputMethodEvent* event);
    void frame();
    // Back to the full frame pace.
    void wake();
    QPointF toScreen(const QPointF& windowPosition) const;
    bool editing() const;

    std::unique_ptr<HostWindow> m_ownWindow;
    HostWindow* m_window;
    QTimer m_frames;
    QElapsedTimer m_clock;
    FrameSignature m_signature;
    FrameCosts* m_costs = nullptr;
    int m_stillFrames = 0;
    // Qt touch point ids to our pointer ids (the first finger down is pointer 0).
    QHash<int, int> m_fingers;
    bool m_keyboardShown = false;
    bool m_painted = false;
};

} // namespace app
