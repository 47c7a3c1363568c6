#include "app/GameWindow.h"

#include "engine/UiFixture.h"

#include "engine/input/EventHandlers.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Time.h"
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

// Changes its picture's colour on every frame, so the screen never stands still.
class Blinker : public engine::Cloneable<Blinker> {
protected:
    void update() override {
        auto* image = gameObject()->getComponent<engine::Image>();
        image->setColor(image->color() == Qt::red ? Qt::blue : Qt::red);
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

    // A moving screen steps no faster than the game asks: a phone's 30 frames a second by default.
    void aMovingScreenStepsAtMostAtTheTargetFrameRate() {
        engine::Engine engine;
        engine::GameObject* root = canvas();
        engine::GameObject* light = rect("Light", root, {200, 150}, {200, 100});
        light->addComponent<engine::Image>();
        light->addComponent<Blinker>();
        app::GameWindow game;
        game.window().resize(1280, 720);
        game.show();
        QElapsedTimer clock;
        clock.start();
        const long long first = engine::Time::frameCount();
        QTest::qWait(1500);
        const double seconds = double(clock.elapsed()) / 1000.0;
        QVERIFY2(engine::Time::frameCount() - first <= qRound(seconds * 30) + 2,
                 qPrintable(QString::number(engine::Time::frameCount() - first)));
    }
};

QTEST_MAIN(GameWindowTest)
#include "tst_GameWindow.moc"
