#include "app/GameWindow.h"

#include "engine/UiFixture.h"

#include "engine/input/EventHandlers.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/Cloneable.h"
#include "engine/ui/Image.h"

#include <QGuiApplication>
#include <QWheelEvent>
#include <QtTest>

using namespace UiFixture;

namespace {
class WheelLog : public engine::Cloneable<WheelLog>, public engine::IScrollHandler {
public:
    QList<QPointF> turns;
    QList<QPointF> positions;

protected:
    void onScroll(engine::PointerEventData& event) override {
        turns.append(event.scrollDelta);
        positions.append(event.position);
    }
};
} // namespace

// The window's own input: what Qt delivers to it reaches the engine's Input.
class GameWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void wheelTurnsReachInputInNotchesAtTheScreenPoint() {
        engine::Engine engine;
        engine::EventSystem events;
        engine::GameObject* root = canvas();
        engine::GameObject* list = rect("List", root, {200, 150}, {200, 100});
        list->addComponent<engine::Image>();
        auto* log = list->addComponent<WheelLog>();
        app::GameWindow game;
        QWindow& window = game.window();
        window.resize(1280, 720);

        // Two notches towards the user and half a notch of a tilt wheel, 100 px above the window's bottom.
        QWheelEvent wheel(QPointF(200, 620), QPointF(200, 620), QPoint(), QPoint(60, -240), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&window, &wheel);
        frames();
        QCOMPARE(log->turns, QList<QPointF>{QPointF(0.5, -2)});
        QCOMPARE(log->positions, QList<QPointF>{QPointF(200, 100)});
    }
};

QTEST_MAIN(GameWindowTest)
#include "tst_GameWindow.moc"
