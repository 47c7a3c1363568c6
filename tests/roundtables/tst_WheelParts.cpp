/*
 * Drives the moving parts of the dice and wheel tables in stepped game time and checks where they
 * come to rest. Each test builds its own objects with node() in an engine renewed by init(), sets
 * the component's public fields, then steps seconds or frames and reads the state back. The car
 * tests share the four corners of Square, a loop of length 400 that turns times and fractions into
 * easy positions. The light tests share the ring built by ringOfLights().
 */
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "roundtables/DiceController.h"
#include "roundtables/LightRun.h"
#include "roundtables/ManageCar.h"
#include "roundtables/ManualCircularPathMovement.h"
#include "roundtables/WheelArt.h"
#include "support/GameTime.h"

#include <QtTest>

#include <memory>
#include <utility>
#include <vector>

using roundtables::DiceController;
using roundtables::LightRun;
using roundtables::ManageCar;
using roundtables::ManualCircularPathMovement;

namespace {

// A square of side 100 round the origin, corners first.
const std::vector<QVector3D> Square{{-50, 50, 0}, {50, 50, 0}, {50, -50, 0}, {-50, -50, 0}};

// The objects get a rect transform; without a parent given they stand at the root.
engine::GameObject* node(const QString& name, engine::GameObject* parent = nullptr) {
    return engine::GameObject::create(name, parent, engine::GameObject::TransformKind::Rect);
}

} // namespace

// The moving parts of the dice and wheel tables: the car's path and laps, the light run and a die's faces.
class TestWheelParts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { m_engine = std::make_unique<engine::Engine>(); }
    void cleanup() { m_engine.reset(); }

    void theCruiseGoesRoundThenRestsOnItsPoint() {
        engine::GameObject* car = node("Car");
        auto* path = car->addComponent<ManualCircularPathMovement>();
        path->pathPoints = Square;
        path->speed = 100.0f;
        // The stop index counts from one: 3 rests the car on Square[2].
        path->stopAtIndex = 3;
        // The path length is read only after frames have run on the points set above.
        GameTime::stepFrames(2);
        QCOMPARE(path->totalPathLength, 400.0f);
        // A quarter of the loop a second: after 1.5 s, halfway along the second side.
        GameTime::stepSeconds(1.5);
        // 150 units in 1.5 s is the first side of 100 plus 50 down the second, which is (50, 0).
        // The slack of 5 is a twentieth of a second's travel.
        QVERIFY((car->transform()->localPosition() - QVector3D(50, 0, 0)).length() < 5.0f);
        // Past the end, progress wraps round.
        GameTime::stepSeconds(3.0);
        // 4.5 s have been stepped, 450 units on a loop of 400, so progress is about 0.125. The car
        // has already gone over Square[2] once, at 2 s, without stopping.
        QVERIFY(path->progress < 0.2f);
        QVERIFY(!path->shouldStop);
        GameTime::stepSeconds(3.6);
        QVERIFY(path->shouldStop);
        QCOMPARE(car->transform()->localPosition(), Square[2]);
        // Two more seconds would carry a moving car half a loop on, so an unchanged position shows
        // that it rests.
        GameTime::stepSeconds(2.0);
        QCOMPARE(car->transform()->localPosition(), Square[2]);
    }

    // t is a share of the whole loop: 0.875 is 350 units, three sides and half of the one from the
    // last corner back to the first, and 1.125 counts as 0.125, halfway along the first side.
    void pointsAlongTheLoop_data() {
        QTest::addColumn<float>("t");
        QTest::addColumn<QVector3D>("point");
        QTest::newRow("start") << 0.0f << Square[0];
        QTest::newRow("first corner") << 0.25f << Square[1];
        QTest::newRow("within the closing side") << 0.875f << QVector3D(-50, 0, 0);
        QTest::newRow("past one") << 1.125f << QVector3D(0, 50, 0);
    }
    void pointsAlongTheLoop() {
        QFETCH(float, t);
        QFETCH(QVector3D, point);
        auto* path = node("Car")->addComponent<ManualCircularPathMovement>();
        path->pathPoints = Square;
        GameTime::stepFrames(1);
        QVERIFY((path->pointAt(t) - point).length() < 0.01f);
    }

    // A zero vector has no angle, so the current rotation must come back as it was.
    void aZeroDirectionKeepsTheTurn() {
        const QQuaternion turned = QQuaternion::fromEulerAngles(0, 0, 40);
        QCOMPARE(ManualCircularPathMovement::headingFor(QVector3D(), turned), turned);
        // Heading along +x, the picture under the car (turned by bodyTurn) points the same way.
        const QQuaternion heading = ManualCircularPathMovement::headingFor(QVector3D(1, 0, 0), turned);
        // In the product the picture's own turn is applied first and the heading second, so the
        // two must cancel for travel along +x.
        const QVector3D nose =
            (heading * QQuaternion::fromEulerAngles(0, 0, ManualCircularPathMovement::bodyTurn))
                .rotatedVector(QVector3D(1, 0, 0));
        QVERIFY((nose - QVector3D(1, 0, 0)).length() < 0.01f);
    }

    // The car passes its stop on the first two laps and halts there on the third.
    void theCarStopsOnItsThirdLap_data() {
        // The stop is an index into the waypoints. The start line is the delicate case, since the
        // car stands there before it has driven at all.
        QTest::addColumn<int>("stop");
        QTest::newRow("a brand") << 2;
        QTest::newRow("the last brand") << 3;
        QTest::newRow("the start line") << 0;
    }
    void theCarStopsOnItsThirdLap() {
        QFETCH(int, stop);
        engine::GameObject* track = node("Track");
        engine::GameObject* waypoints = node("Waypoints", track);
        // The waypoints are added as children in the order of Square, so index i on the path is
        // Square[i].
        for (int i = 0; i < int(Square.size()); ++i)
            node(QStringLiteral("Waypoint%1").arg(i), waypoints)->transform()->setLocalPosition(Square[i]);
        engine::GameObject* car = node("Car", track);
        auto* driver = car->addComponent<ManageCar>();
        driver->carPath = waypoints;
        driver->lapSeconds = 1.0f;
        driver->stopCar = stop;
        // The path is restarted only after the stop, the lap time and the waypoints are in place.
        driver->restartPath();
        std::vector<std::pair<int, int>> passed;
        QVERIFY(GameTime::stepUntil(
            [&] {
                // The condition is polled many times while the car is at the same waypoint, so a
                // pass is noted only when the lap count differs from the last one noted.
                if (driver->waypoint() == stop &&
                    (passed.empty() || passed.back().second != driver->loopCount()))
                    passed.emplace_back(driver->waypoint(), driver->loopCount());
                return driver->parked();
            },
            6.0));
        // For the start line this also rules out a pass on lap 0, before the car has come round.
        QCOMPARE(passed, (std::vector<std::pair<int, int>>{{stop, 1}, {stop, 2}, {stop, 3}}));
        QCOMPARE(driver->loopCount(), ManageCar::stopLap);
        const QVector3D parkedAt = car->transform()->localPosition();
        // The car may halt a little off the waypoint, by less than 8 units, but must then keep
        // that exact place.
        QVERIFY((parkedAt - Square[stop]).length() < 8.0f);
        GameTime::stepSeconds(1.0);
        QCOMPARE(car->transform()->localPosition(), parkedAt);
        // A restart runs the laps again from the start line.
        driver->restartPath();
        // Both are read without stepping a frame, so restartPath() itself has to clear them.
        QCOMPARE(driver->loopCount(), 0);
        QVERIFY(!driver->parked());
    }

    // The steps are one lap of 8 plus position - 1: the fourth light takes 8 + 3 = 11, the last 8
    // + 7 = 15.
    void theLightRunsAtLeastOneLap_data() {
        QTest::addColumn<QString>("position");
        QTest::addColumn<int>("steps");
        QTest::newRow("the first light: a whole lap") << "1" << 8;
        QTest::newRow("the fourth") << "4" << 11;
        QTest::newRow("the last") << "8" << 15;
    }
    void theLightRunsAtLeastOneLap() {
        QFETCH(QString, position);
        QFETCH(int, steps);
        auto* run = ringOfLights();
        run->run(position);
        std::vector<int> shown;
        QVERIFY(GameTime::stepUntil(
            [&] {
                // An index of -1 means that the run has not lit anything yet. Repeats are dropped,
                // so the list holds one entry per light reached.
                if (run->currentIndex() >= 0 && (shown.empty() || shown.back() != run->currentIndex()))
                    shown.push_back(run->currentIndex());
                return run->stopped();
            },
            5.0));
        // The light the run starts on is in the list too, hence one more entry than steps.
        QCOMPARE(int(shown.size()), steps + 1);
        for (int i = 0; i < int(shown.size()); ++i)
            QCOMPARE(shown[i], i % 8);
        // Only the stop stays lit.
        for (int i = 0; i < 8; ++i)
            QCOMPARE(run->lights[i]->activeSelf(), i == position.toInt() - 1);
    }

    void aPositionOffTheRingRunsNothing_data() {
        QTest::addColumn<QString>("position");
        QTest::newRow("zero") << "0";
        QTest::newRow("nine") << "9";
        QTest::newRow("not a number") << "x";
    }
    void aPositionOffTheRingRunsNothing() {
        QFETCH(QString, position);
        auto* run = ringOfLights();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("a light position .* is not run to"));
        run->run(position);
        // The longest run here, 0.2 s of delay and 15 steps of 0.1 s, ends well within 3 s, so a
        // run wrongly started would show.
        GameTime::stepSeconds(3.0);
        QCOMPARE(run->currentIndex(), -1);
        // A run that was refused does not count as stopped, so waiting on stopped() after a bad
        // position would not end.
        QVERIFY(!run->stopped());
    }

    void aDieShowsOnlyItsSixFaces() {
        engine::GameObject* bowl = node("Bowl");
        engine::GameObject* die = node("Dice0", bowl);
        die->addComponent<engine::Image>();
        die->transform()->setLocalPosition({30, 0, 0});
        auto* controller = die->addComponent<DiceController>();
        controller->myparent = bowl;
        controller->startpos = {30, 0, 0};
        for (int face = 1; face <= 6; ++face)
            controller->diceFaces.push_back(roundtables::WheelArt::diceFace(face));
        // Sides count from one and the list from zero, so side 4 shows diceFaces[3].
        controller->setDiceSide(4);
        QCOMPARE(die->getComponent<engine::Image>()->sprite(), controller->diceFaces[3]);
        // Values just outside 1 to 6 and a negative one are refused with a warning, leaving side
        // and picture at 4.
        for (const int side : {0, 7, -1}) {
            QTest::ignoreMessage(QtWarningMsg, "Invalid dice side! Please enter a number between 1 and 6.");
            controller->setDiceSide(side);
            QCOMPARE(controller->side(), 4);
            QCOMPARE(die->getComponent<engine::Image>()->sprite(), controller->diceFaces[3]);
        }
        // Sent away, it comes home when it is shown again.
        engine::GameObject* slot = node("Slot", nullptr);
        // The die is hidden before it is moved, so setActive(true) is a real change from hidden to
        // shown; that change has to bring back both its parent and its starting position.
        die->setActive(false);
        die->setParent(slot);
        die->transform()->setLocalPosition({0, 0, 0});
        die->setActive(true);
        QCOMPARE(die->parent(), bowl);
        QCOMPARE(die->transform()->localPosition(), QVector3D(30, 0, 0));
    }

private:
    LightRun* ringOfLights() {
        engine::GameObject* ring = node("Lights");
        auto* run = ring->addComponent<LightRun>();
        run->startDelay = 0.2f;
        run->stepSeconds = 0.1f;
        for (int i = 0; i < 8; ++i) {
            engine::GameObject* light = node(QStringLiteral("Light%1").arg(i), ring);
            // The lights start hidden, so one found active was lit by the run.
            light->setActive(false);
            run->lights.emplace_back(light);
        }
        return run;
    }

    std::unique_ptr<engine::Engine> m_engine;
};

QTEST_GUILESS_MAIN(TestWheelParts)
#include "tst_WheelParts.moc"
