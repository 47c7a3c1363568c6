/*
 * Connects a host window to the engine. A timer drives each frame: it steps the game, brings the
 * on-screen keyboard in line with the focused field, asks the frame signature what changed and
 * requests a repaint of just that area, which Qt later delivers to the paint callback. Window
 * events arrive through an event filter and become engine input. Input and visible changes keep
 * the timer at the game's pace, while unchanged frames let it slow down in two steps.
 */
#include "app/GameWindow.h"

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/ScenePainter.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"
#include "engine/ui/InputField.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTouchEvent>
#include <QWheelEvent>

#include <algorithm>

namespace app {

namespace {
// A screen that has looked the same for this many frames steps at the slower idle pace until it changes or
// input comes, and after a longer quiet at the still pace; a change that comes meanwhile shows at most one
// such frame late.
constexpr int StillFramesBeforeIdle = 30;
constexpr int IdleFrameMilliseconds = 50;
// The 40 further frames run at the idle pace of 50 ms, so this step comes about two seconds after
// the first.
constexpr int StillFramesBeforeQuiet = StillFramesBeforeIdle + 40;
constexpr int QuietFrameMilliseconds = 100;
// A stalled frame (a debugger, a busy main thread) advances game time by at most this much.
constexpr double LongestFrame = 1.0 / 3.0;
// Qt's angle delta of one wheel notch (eighths of a degree).
constexpr double NotchAngle = 120.0;

// The moving pace, from the frame rate the game asks for.
int frameMilliseconds() {
    // The engine may not exist yet, in which case the default rate is used. A rate of 60 gives
    // 16.67, rounded to 17 ms.
    const int rate =
        engine::Engine::exists() ? engine::Time::targetFrameRate() : engine::Time::DefaultFrameRate;
    return qRound(1000.0 / rate);
}

// Qt can also deliver a touch as mouse events that name the touch screen as their device. The
// mouse handlers leave those out, or one finger would press twice.
bool fromTouch(const QMouseEvent* event) {
    return event->device() && event->device()->type() == QInputDevice::DeviceType::TouchScreen;
}
} // namespace

// The size goes one way or the other: a window made here takes the engine's screen size, while a
// window handed in sets it. Since m_window is initialised from m_ownWindow, the latter must be
// declared first in the class.
GameWindow::GameWindow(HostWindow* window)
    : m_ownWindow(window ? nullptr : std::make_unique<HostWindow>()),
      m_window(window ? window : m_ownWindow.get()) {
    if (m_ownWindow) {
        m_window->setTitle(QStringLiteral("client"));
        m_window->resize(engine::Screen::size());
    } else {
        engine::Screen::setSize(m_window->size());
    }
    m_window->installEventFilter(this);
    m_window->setPainter([this](QPainter& painter, const QRegion& region) { paint(painter, region); });
    // Qt's default coarse timer may be off by about five percent of the interval.
    m_frames.setTimerType(Qt::PreciseTimer);
    m_frames.setInterval(frameMilliseconds());
    connect(&m_frames, &QTimer::timeout, this, &GameWindow::frame);
    m_frames.start();
    m_clock.start();
    // With this object as context, the connection ends when it is destroyed. The handler uses the
    // engine instance, so the engine must outlive the window.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [](Qt::ApplicationState state) {
        engine::Engine::instance().setApplicationPaused(state != Qt::ApplicationActive);
    });
}

// A window handed in may outlive this object, and both the filter and the paint callback point
// back to it.
GameWindow::~GameWindow() {
    m_window->removeEventFilter(this);
    m_window->setPainter({});
}

void GameWindow::frame() {
    const double elapsed = double(m_clock.nsecsElapsed()) / 1e9;
    m_clock.restart();
    QElapsedTimer cost;
    cost.start();
    // After a stall of two seconds the game moves on by a third of a second, not by two.
    engine::Engine::instance().step(float(std::min(elapsed, LongestFrame)));
    if (m_costs)
        m_costs->stepMs.push_back(double(cost.nsecsElapsed()) / 1e6);
    // Asked after the step, which may have moved the focus. Acting only on a change avoids calling
    // the input method every frame; update() makes Qt query ImEnabled again, and eventFilter()
    // answers with the same editing().
    const bool wanted = editing();
    if (wanted != m_keyboardShown) {
        m_keyboardShown = wanted;
        QInputMethod* keyboard = QGuiApplication::inputMethod();
        keyboard->update(Qt::ImEnabled);
        if (wanted)
            keyboard->show();
        else
            keyboard->hide();
    }
    // Qt repaints on its own when the window is exposed or resized; here only where the frame changed.
    cost.restart();
    // The take replaces the remembered frame, so a change is reported once; its region has to
    // reach update() below or it would stay unpainted.
    const QRegion changed = m_signature.take();
    if (m_costs)
        m_costs->checkMs.push_back(double(cost.nsecsElapsed()) / 1e6);
    if (changed.isEmpty()) {
        ++m_stillFrames;
        // Tests for equality so that each interval is set once, as the count passes the threshold.
        if (m_stillFrames == StillFramesBeforeIdle)
            m_frames.setInterval(IdleFrameMilliseconds);
        else if (m_stillFrames == StillFramesBeforeQuiet)
            m_frames.setInterval(QuietFrameMilliseconds);
        return;
    }
    m_window->update(changed);
    wake();
}

// The timer is restarted only when its interval differs. Starting it anew on every event would
// keep postponing the next frame while the mouse moves. Comparing with the current pace also picks
// up a changed target frame rate.
void GameWindow::wake() {
    m_stillFrames = 0;
    const int pace = frameMilliseconds();
    if (m_frames.interval() != pace)
        m_frames.start(pace);
}

bool GameWindow::editing() const {
    const engine::EventSystem* events = engine::EventSystem::current();
    const engine::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    const auto* field = selected ? selected->getComponent<engine::InputField>() : nullptr;
    return field && field->isFocused();
}

// Qt counts y down from the top and the engine's input counts it up from the bottom: in a window
// 600 high, y 100 becomes 500.
QPointF GameWindow::toScreen(const QPointF& windowPosition) const {
    return QPointF(windowPosition.x(), m_window->height() - windowPosition.y());
}

// Returning true keeps an event from the window's own handlers; false lets it through.
bool GameWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_window)
        return false;
    switch (event->type()) {
    case QEvent::InputMethodQuery: {
        auto* query = static_cast<QInputMethodQueryEvent*>(event);
        if (query->queries() & Qt::ImEnabled)
            query->setValue(Qt::ImEnabled, editing());
        query->accept();
        return true;
    }
    case QEvent::InputMethod:
        inputMethodEvent(static_cast<QInputMethodEvent*>(event));
        return true;
    // The window keeps its own handling of a resize (its backing store); the engine only learns the size.
    case QEvent::Resize:
        engine::Screen::setSize(m_window->size());
        return false;
    case QEvent::MouseButtonPress:
        mousePressEvent(static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::MouseMove:
        mouseMoveEvent(static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::MouseButtonRelease:
        mouseReleaseEvent(static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        touchEvent(static_cast<QTouchEvent*>(event));
        return true;
    case QEvent::Wheel:
        wheelEvent(static_cast<QWheelEvent*>(event));
        return true;
    case QEvent::KeyPress:
        keyPressEvent(static_cast<QKeyEvent*>(event));
        return true;
    case QEvent::KeyRelease:
        keyReleaseEvent(static_cast<QKeyEvent*>(event));
        return true;
    default:
        return false;
    }
}

void GameWindow::paint(QPainter& painter, const QRegion& region) {
    QElapsedTimer cost;
    cost.start();
    {
        // Lets the painter leave out items whose last known place lies outside the region.
        const FrameSignature::Outside outside(m_signature, region);
        engine::ScenePainter::paint(painter, region, nullptr, &outside);
    }
    if (m_costs)
        m_costs->paintMs.push_back(double(cost.nsecsElapsed()) / 1e6);
    // Announced once, after the scene has been painted, not when the window is merely shown.
    if (!m_painted) {
        m_painted = true;
        Q_EMIT firstFramePainted();
    }
}

void GameWindow::mousePressEvent(QMouseEvent* event) {
    wake();
    if (event->button() == Qt::LeftButton && !fromTouch(event))
        engine::Input::pointerDown(toScreen(event->position()));
}

void GameWindow::mouseMoveEvent(QMouseEvent* event) {
    wake();
    if (!fromTouch(event))
        engine::Input::pointerMove(toScreen(event->position()));
}

void GameWindow::mouseReleaseEvent(QMouseEvent* event) {
    wake();
    if (event->button() == Qt::LeftButton && !fromTouch(event))
        engine::Input::pointerUp(toScreen(event->position()));
}

void GameWindow::touchEvent(QTouchEvent* event) {
    wake();
    for (const QEventPoint& point : event->points()) {
        const QPointF position = toScreen(point.position());
        switch (point.state()) {
        case QEventPoint::Pressed: {
            int pointer = 0;
            // Each finger gets the lowest free number. Touch ids 7 and 9 become 0 and 1; when 7
            // lifts, the next finger is 0 again while 9 stays 1.
            while (std::find(m_fingers.cbegin(), m_fingers.cend(), pointer) != m_fingers.cend())
                ++pointer;
            m_fingers.insert(point.id(), pointer);
            engine::Input::pointerDown(position, pointer);
            break;
        }
        case QEventPoint::Updated:
            if (m_fingers.contains(point.id()))
                engine::Input::pointerMove(position, m_fingers.value(point.id()));
            break;
        case QEventPoint::Released:
            // Taking the entry out frees the number for a later finger. Points without a recorded
            // press are ignored here and in moves.
            if (m_fingers.contains(point.id()))
                engine::Input::pointerUp(position, m_fingers.take(point.id()));
            break;
        default:
            break;
        }
    }
    // An unaccepted touch start would make Qt withhold the rest of the touch or turn it into mouse
    // events.
    event->accept();
}

void GameWindow::wheelEvent(QWheelEvent* event) {
    wake();
    // An angle of 120 is one notch; a finer wheel reporting 60 gives 0.5, so fractions are kept.
    const QPointF notches = QPointF(event->angleDelta()) / NotchAngle;
    engine::Input::pointerScroll(toScreen(event->position()), notches);
    event->accept();
}

void GameWindow::keyPressEvent(QKeyEvent* event) {
    wake();
    const QString text = event->text();
    // Keys such as Return and Backspace carry control characters as text; they are passed on as
    // keys without text.
    const bool types = !text.isEmpty() && text.front().isPrint();
    engine::Input::keyDown(event->key(), types ? text : QString());
    event->accept();
}

void GameWindow::keyReleaseEvent(QKeyEvent* event) {
    wake();
    // While a key is held, auto-repeat can send releases between its presses; only the real one
    // counts as letting go.
    if (!event->isAutoRepeat())
        engine::Input::keyUp(event->key());
    event->accept();
}

void GameWindow::inputMethodEvent(QInputMethodEvent* event) {
    wake();
    // While text is still being composed the commit string is empty, so only finished text is
    // typed.
    if (!event->commitString().isEmpty())
        engine::Input::typeText(event->commitString());
    event->accept();
}

} // namespace app
