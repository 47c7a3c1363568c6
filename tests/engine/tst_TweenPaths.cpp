/*
 * Drives transforms along tweened paths one frame at a time and checks where they are and which
 * waypoints were reported. The paths run through the corners of Square from the object's own
 * position, which counts as waypoint 0. With linear ease the speed is constant, so the place after
 * a number of frames can be worked out from the path's length. Each test makes its engine first,
 * since objects, clock and tweens belong to it.
 */
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"

#include "support/GameTime.h"

#include <QtTest>

namespace {

// Used for places along the way, where rounding or a frame's travel shifts the result. Ends of
// paths are compared exactly instead.
bool near(const QVector3D& a, const QVector3D& b, float tolerance = 1e-3f) {
    return (a - b).length() <= tolerance;
}

// A square of side 10 from the origin: every side takes a third of a 3-second linear tween.
const std::vector<QVector3D> Square{{10, 0, 0}, {10, 10, 0}, {0, 10, 0}};

} // namespace

class TweenPathsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void waypointCallbacksComeInOrder();
    void closedPathLoopsBackToTheStart();
    void pauseAtAWaypointAndRestart();
    void catmullRomPassesThroughTheWaypoints();
    void localPathFollowsTheParent();
};

// The open path is 30 long and takes 3 s, so the token moves 10 units a second. After 30 frames it
// is at x = 5, and after 90 it has gone 15 units, round the first corner to (10, 5).
void TweenPathsTest::waypointCallbacksComeInOrder() {
    engine::Engine engine;
    engine::Transform* token = engine::GameObject::create("Token")->transform();
    QList<int> reached;
    QList<long long> frames;
    engine::Tween walk =
        engine::Tweens::path(token, Square, 3.0f).setEase(engine::Ease::Linear).onWaypoint([&](int index) {
            reached.append(index);
            frames.append(engine::Time::frameCount());
        });
    GameTime::stepFrames(30);
    QVERIFY(near(token->position(), {5, 0, 0}));
    GameTime::stepFrames(60);
    QVERIFY(near(token->position(), {10, 5, 0}));
    GameTime::stepFrames(90);
    QCOMPARE(token->position(), QVector3D(0, 10, 0));
    QCOMPARE(reached, QList<int>({0, 1, 2, 3}));
    // Waypoint 0 is reported in the first frame, not when the tween is made. The others follow
    // every 60 frames, one second per side.
    QCOMPARE(frames, QList<long long>({1, 60, 120, 180}));
    QVERIFY(walk.isComplete());
}

// Closing the path adds the side back to the start, so a lap is 40 long and takes 2 s: 20 units a
// second, or 5 units after 15 frames.
void TweenPathsTest::closedPathLoopsBackToTheStart() {
    engine::Engine engine;
    engine::Transform* car = engine::GameObject::create("Car")->transform();
    QList<int> reached;
    int laps = 0;
    engine::Tween lap =
        engine::Tweens::path(car, Square, 2.0f, {engine::TweenPath::Type::Linear, true, false})
            .setEase(engine::Ease::Linear)
            .setLoops(2)
            .onWaypoint([&reached](int index) { reached.append(index); })
            .onStepComplete([&laps] { ++laps; });
    GameTime::stepFrames(15);
    QVERIFY(near(car->position(), {5, 0, 0}));
    GameTime::stepSeconds(4.0);
    // The end of lap one and the start of lap two are the same point and give a single 0, so two
    // laps make nine reports and not ten.
    QCOMPARE(reached, QList<int>({0, 1, 2, 3, 0, 1, 2, 3, 0}));
    QCOMPARE(laps, 2);
    QCOMPARE(car->position(), QVector3D(0, 0, 0));
    QVERIFY(!lap.isActive());
}

// The car of car roulette: it stops at the winning waypoint and later starts its laps again.
void TweenPathsTest::pauseAtAWaypointAndRestart() {
    engine::Engine engine;
    engine::Transform* car = engine::GameObject::create("Car")->transform();
    QList<int> reached;
    engine::Tween lap =
        engine::Tweens::path(car, Square, 2.0f, {engine::TweenPath::Type::Linear, true, false})
            .setEase(engine::Ease::Linear)
            .setLoops(-1);
    // The callback is set after the handle exists because it pauses the tween through that handle.
    // On lap one waypoint 2 is the third report, so the size test fails; on lap two it is the
    // seventh, and the car stops.
    lap.onWaypoint([&reached, &lap](int index) {
        reached.append(index);
        if (index == 2 && reached.size() > 4)
            lap.pause();
    });
    GameTime::stepSeconds(3.5);
    QCOMPARE(reached, QList<int>({0, 1, 2, 3, 0, 1, 2}));
    // The second visit to waypoint 2 comes after 3 s. A frame covers a third of a unit, so the car
    // may stand slightly past the corner.
    QVERIFY(near(car->position(), {10, 10, 0}, 0.7f));
    const QVector3D stopped = car->position();
    GameTime::stepSeconds(2.0);
    QCOMPARE(car->position(), stopped);

    lap.restart();
    // restart() puts the car back at once, without a frame, and lets a paused tween run again.
    QCOMPARE(car->position(), QVector3D(0, 0, 0));
    GameTime::stepFrames(30);
    // The first seven reports are from before the restart. After it, waypoint 0 is not reported
    // again and 1 comes after half a second.
    QCOMPARE(reached.mid(7), QList<int>({1}));
    QVERIFY(near(car->position(), {10, 0, 0}, 0.7f));
}

// The curve may bend between waypoints but has to go through them. The callback therefore records
// the car's position at each report, four in all with the start.
void TweenPathsTest::catmullRomPassesThroughTheWaypoints() {
    engine::Engine engine;
    engine::Transform* car = engine::GameObject::create("Car")->transform();
    QList<QVector3D> atWaypoints;
    engine::Tween curve =
        engine::Tweens::path(car, Square, 3.0f, {engine::TweenPath::Type::CatmullRom, false, false})
            .setEase(engine::Ease::Linear)
            .onWaypoint([&](int) { atWaypoints.append(car->position()); });
    bool leftTheLine = false;
    curve.onUpdate([&] {
        const QVector3D at = car->position();
        // On the first side of the square a straight line would keep y at 0.
        if (at.x() > 2 && at.x() < 8 && at.y() < 5)
            leftTheLine = leftTheLine || std::abs(at.y()) > 0.05f;
    });
    GameTime::stepSeconds(3.0);
    QCOMPARE(atWaypoints.size(), 4);
    // Each is shown within a frame's travel of its waypoint.
    const std::vector<QVector3D> points{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    for (int i = 0; i < 4; ++i)
        QVERIFY2(near(atWaypoints[i], points[std::size_t(i)], 0.6f), qPrintable(QString::number(i)));
    QVERIFY(leftTheLine);
    QCOMPARE(car->position(), QVector3D(0, 10, 0));
}

void TweenPathsTest::localPathFollowsTheParent() {
    // The parent stands at x = 100, so local and world positions differ and a mix-up of the two
    // would show. The last option flag makes the path's points local to the parent.
    engine::Engine engine;
    engine::GameObject* board = engine::GameObject::create("Board");
    board->transform()->setLocalPosition({100, 0, 0});
    engine::Transform* token = engine::GameObject::create("Token", board)->transform();
    engine::Tweens::path(token, {{0, 5, 0}}, 0.5f, {engine::TweenPath::Type::Linear, false, true});
    GameTime::stepSeconds(0.5);
    QCOMPARE(token->localPosition(), QVector3D(0, 5, 0));
    QVERIFY(near(token->position(), {100, 5, 0}));
}

QTEST_GUILESS_MAIN(TweenPathsTest)
#include "tst_TweenPaths.moc"
