/*
 * Checks tween sequences on a game clock that the tests step by hand, at sixty frames to the
 * second, so 0.5 s is 30 frames. Each test makes an Engine first, then its targets and a sequence,
 * and compares transforms, callback counts or logs at chosen frames. The timing tests cover
 * appended, joined and inserted items and both kinds of loop. The last three cover ownership: what
 * happens to a sequence and its nested tweens when one of them is killed, changed or already
 * running.
 */
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"

#include "support/GameTime.h"

#include <QtTest>

#include <cmath>

namespace {

// An absolute tolerance for values caught in the middle of a tween. A relative comparison would
// not do, since one expected value is 0.
bool near(float a, float b) {
    return std::abs(a - b) <= 1e-4f;
}

} // namespace

class SequencesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void stepsRunInOrderWithTheirTiming();
    void laterStepStartsFromWhereTheEarlierLeft();
    void joinRunsAlongsideTheLastItem();
    void restartLoopsReplayCallbacks();
    void yoyoSequenceRunsBack();
    void killingANestedTargetEndsTheSequence();
    void nestedTweensBelongToTheSequence();
    void startedTweenCannotJoin();
};

// A banner: in, a pause, a callback, out together with a fade; every event stamped with its frame.
void SequencesTest::stepsRunInOrderWithTheirTiming() {
    engine::Engine engine;
    engine::Transform* banner = engine::GameObject::create("showstop")->transform();
    banner->setLocalPosition({0, -600, 0});
    engine::Transform* shade = engine::GameObject::create("Shade")->transform();
    QStringList log;
    // Makes a callback that logs its name with the frame in which it runs, not the one in which it
    // was made. The name is copied because the parameter is gone by then; the log is held by
    // reference and must outlive the tweens.
    const auto stamp = [&log](const QString& what) {
        return [&log, what] { log.append(QString("%1@%2").arg(what).arg(engine::Time::frameCount())); };
    };
    engine::Tween in = engine::Tweens::localMove(banner, {0, 0, 0}, 0.8f).setEase(engine::Ease::OutBounce);
    in.onStart(stamp("in.start")).onComplete(stamp("in.done"));
    engine::Tween out = engine::Tweens::localMove(banner, {0, 1380, 0}, 0.8f).setEase(engine::Ease::InBack);
    out.onStart(stamp("out.start")).onComplete(stamp("out.done"));
    engine::Tween fade = engine::Tweens::scale(shade, 0.0f, 0.4f);
    fade.onComplete(stamp("fade.done"));

    engine::Sequence seq = engine::Tweens::sequence();
    // The timeline: "in" takes 0 to 0.8 s, the interval lasts until 2.1 s, the callback sits at
    // 2.1 s, and "out" runs from there to 2.9 s. The fade joins "out" and so covers 2.1 to 2.5 s.
    // insertCallback() takes a time from the start of the sequence and adds nothing to its length.
    seq.append(in)
        .appendInterval(1.3f)
        .appendCallback(stamp("callback"))
        .append(out)
        .join(fade)
        .insertCallback(0.5f, stamp("early"));
    seq.onComplete(stamp("sequence.done"));
    QCOMPARE(seq.duration(), 2.9f);

    GameTime::stepFrames(48);
    QCOMPARE(banner->localPosition(), QVector3D(0, 0, 0));
    GameTime::stepFrames(200);
    // Times become frames at sixty per second: 0.5 s is 30, 0.8 s is 48, 2.1 s is 126, 2.5 s is
    // 150 and 2.9 s is 174. Within one frame the order counts too: the callback comes before the
    // step appended after it, and the last tween completes before its sequence does.
    QCOMPARE(log, QStringList({"in.start@1", "early@30", "in.done@48", "callback@126", "out.start@126",
                               "fade.done@150", "out.done@174", "sequence.done@174"}));
    QCOMPARE(banner->localPosition(), QVector3D(0, 1380, 0));
    QCOMPARE(shade->localScale(), QVector3D(0, 0, 0));
    QVERIFY(!seq.isActive());
    QVERIFY(!in.isActive());
}

// A reel card: up, put back to the bottom by a callback, up again from there.
void SequencesTest::laterStepStartsFromWhereTheEarlierLeft() {
    engine::Engine engine;
    engine::Transform* card = engine::GameObject::create("Card")->transform();
    engine::Sequence reel = engine::Tweens::sequence();
    for (int loop = 0; loop < 2; ++loop) {
        // Both climbs are built while y is 0, but each must take its start value when its turn
        // comes. The second therefore runs from -170 to 170 and is at 0 halfway; a start value
        // fixed at build time would give 85 there.
        reel.append(engine::Tweens::localMoveY(card, 170.0f, 0.5f).setEase(engine::Ease::Linear))
            .appendCallback([card] {
                card->setLocalPosition({card->localPosition().x(), -170.0f, 0.0f});
            });
    }
    GameTime::stepFrames(15);
    QVERIFY(near(card->localPosition().y(), 85.0f));
    GameTime::stepFrames(15);
    // The climb ends and the callback runs in the same frame, so the reset position is seen and
    // not 170.
    QCOMPARE(card->localPosition().y(), -170.0f);
    GameTime::stepFrames(15);
    QVERIFY(near(card->localPosition().y(), 0.0f));
    GameTime::stepFrames(15);
    QCOMPARE(card->localPosition().y(), -170.0f);
    QVERIFY(!reel.isActive());
}

// Dealing: a move, a rotation and a scale to the slot at once.
void SequencesTest::joinRunsAlongsideTheLastItem() {
    engine::Engine engine;
    engine::Transform* card = engine::GameObject::create("Card")->transform();
    engine::Sequence deal = engine::Tweens::sequence();
    deal.append(engine::Tweens::move(card, {4, 2, 0}, 0.2f))
        .join(engine::Tweens::rotate(card, {0, 0, 30}, 0.2f))
        .join(engine::Tweens::scale(card, 0.5f, 0.2f));
    // Joined tweens start together with the move, so the length stays 0.2 s, or 12 frames, and
    // does not add up to 0.6 s.
    QCOMPARE(deal.duration(), 0.2f);
    GameTime::stepFrames(12);
    QCOMPARE(card->position(), QVector3D(4, 2, 0));
    QVERIFY(qFuzzyCompare(card->rotation(), QQuaternion::fromEulerAngles(0, 0, 30)));
    QCOMPARE(card->localScale(), QVector3D(0.5f, 0.5f, 0.5f));
    QVERIFY(deal.isComplete());
}

// A glow: up to the larger scale, back to the smaller, for ever; the callback in it fires every loop.
void SequencesTest::restartLoopsReplayCallbacks() {
    engine::Engine engine;
    engine::Transform* glow = engine::GameObject::create("Glow")->transform();
    glow->setLocalScale({0.6f, 0.6f, 1.0f});
    int rounds = 0;
    int steps = 0;
    engine::Sequence pulse = engine::Tweens::sequence();
    // Placed at time 0, so it runs at the start of each one-second loop, whereas onStepComplete()
    // fires at the end of a loop.
    pulse.appendCallback([&rounds] { ++rounds; })
        .append(engine::Tweens::scale(glow, {0.75f, 0.75f, 1.0f}, 0.5f).setEase(engine::Ease::InOutSine))
        .append(engine::Tweens::scale(glow, {0.6f, 0.6f, 1.0f}, 0.5f).setEase(engine::Ease::InOutSine))
        .setLoops(-1)
        .onStepComplete([&steps] { ++steps; });
    GameTime::stepFrames(30);
    QCOMPARE(glow->localScale(), QVector3D(0.75f, 0.75f, 1.0f));
    GameTime::stepFrames(30);
    QCOMPARE(glow->localScale(), QVector3D(0.6f, 0.6f, 1.0f));
    GameTime::stepFrames(15);
    // Frame 75 is 0.25 s into the second loop, halfway through the growth. InOutSine is at one
    // half there, so the scale is midway between 0.6 and 0.75. Two loops have begun and one has
    // ended.
    QVERIFY(near(glow->localScale().x(), 0.675f));
    QCOMPARE(rounds, 2);
    QCOMPARE(steps, 1);
    GameTime::stepSeconds(10.0);
    // 11.25 s have now passed. Loops began at 0, 1 and so on up to 11 s, which makes 12, even
    // though this step spans many of them.
    QCOMPARE(rounds, 12);
    QVERIFY(pulse.isActive());
    pulse.kill();
    QVERIFY(!pulse.isActive());
}

void SequencesTest::yoyoSequenceRunsBack() {
    engine::Engine engine;
    engine::Transform* line = engine::GameObject::create("Line")->transform();
    engine::Sequence blink = engine::Tweens::sequence();
    blink.append(engine::Tweens::localMoveX(line, 10.0f, 0.2f).setEase(engine::Ease::Linear))
        .append(engine::Tweens::localMoveY(line, 20.0f, 0.2f).setEase(engine::Ease::Linear))
        .setLoops(2, engine::LoopType::Yoyo);
    GameTime::stepFrames(24);
    QCOMPARE(line->localPosition(), QVector3D(10, 20, 0));
    GameTime::stepFrames(6);
    // The second loop plays the 24 frames backwards, so the y move is undone first: 6 frames in, y
    // is halfway back from 20 while x still holds 10. After the other 18 frames both are at their
    // start.
    QVERIFY(near(line->localPosition().y(), 10.0f));
    QCOMPARE(line->localPosition().x(), 10.0f);
    GameTime::stepFrames(18);
    QCOMPARE(line->localPosition(), QVector3D(0, 0, 0));
    QVERIFY(blink.isComplete());
}

void SequencesTest::killingANestedTargetEndsTheSequence() {
    engine::Engine engine;
    engine::Transform* tile = engine::GameObject::create("Tile")->transform();
    engine::Transform* other = engine::GameObject::create("Other")->transform();
    bool completed = false;
    engine::Sequence win = engine::Tweens::sequence();
    win.append(engine::Tweens::scale(other, 2.0f, 0.2f)).append(engine::Tweens::scale(tile, 1.1f, 0.15f));
    win.onComplete([&completed] { completed = true; });
    GameTime::stepFrames(3);
    // Three frames in, the tile's tween is still waiting behind the 12-frame one on the other
    // object, yet it is already found by its target. Killing it ends the whole sequence without
    // onComplete(), and the tile keeps its scale because its step never began.
    QCOMPARE(engine::Tweens::count(tile), 1);
    QCOMPARE(engine::Tweens::kill(tile), 1);
    GameTime::stepFrames(60);
    QVERIFY(!completed);
    QVERIFY(!win.isActive());
    QCOMPARE(tile->localScale(), QVector3D(1, 1, 1));
}

void SequencesTest::nestedTweensBelongToTheSequence() {
    engine::Engine engine;
    engine::Transform* chip = engine::GameObject::create("Chip")->transform();
    engine::Tween grow = engine::Tweens::scale(chip, 2.0f, 0.5f).setEase(engine::Ease::Linear);
    engine::Sequence seq = engine::Tweens::sequence();
    seq.append(grow);
    // The appended tween is no longer counted on its own; the sequence stands for both.
    QCOMPARE(engine::Tweens::count(), 1);
    GameTime::stepFrames(15);
    // Only the sequence runs, kills or pauses it, and its place in the sequence is fixed.
    grow.kill();
    grow.pause();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("setting loops ignored"));
    grow.setLoops(3);
    QCOMPARE(grow.loops(), 1);
    QVERIFY(grow.isActive());
    GameTime::stepFrames(15);
    // 30 frames are the full 0.5 s, so reaching the end value shows that kill() and pause() on the
    // nested tween had no effect.
    QCOMPARE(chip->localScale(), QVector3D(2, 2, 2));
    QVERIFY(!grow.isActive());
}

void SequencesTest::startedTweenCannotJoin() {
    engine::Engine engine;
    engine::Transform* chip = engine::GameObject::create("Chip")->transform();
    engine::Tween running = engine::Tweens::scale(chip, 2.0f, 0.5f);
    // Two frames are enough to start the tween, after which a sequence must refuse it with a
    // warning. The sequence stays empty with length 0, and the tween finishes by itself.
    GameTime::stepFrames(2);
    engine::Sequence seq = engine::Tweens::sequence();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot join a sequence"));
    seq.append(running);
    QCOMPARE(seq.duration(), 0.0f);
    QVERIFY(running.isActive());
    GameTime::stepSeconds(0.5);
    QCOMPARE(chip->localScale(), QVector3D(2, 2, 2));
}

QTEST_GUILESS_MAIN(SequencesTest)
#include "tst_Sequences.moc"
