/*
 * Steps an engine frame by frame and checks what tweens do to transforms, colours and plain
 * values, and which callbacks they fire. A test usually makes a tween, attaches a Calls counter,
 * steps a worked-out number of frames and compares the value and the counts. Frames last 1/60 s,
 * so durations translate into frame numbers, for example 0.2 s into 12 frames. Starter and PopUp
 * cover tweens made or awaited from inside a frame, and Tint gives colour tweens something to
 * write to. A Calls object must be attached before the first step, or its counts come out short.
 */
#include "engine/platform/RandomSource.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Time.h"
#include "engine/scene/WaitForCompletion.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include "support/GameTime.h"

#include <QtTest>

#include <cmath>

namespace {

constexpr float Frame = GameTime::Frame;

// Meant for values part of the way, which carry rounding. End values are mostly compared exactly,
// because a tween has to land on its end and not merely close to it.
bool near(float a, float b, float tolerance = 1e-4f) {
    return std::abs(a - b) <= tolerance;
}

bool near(const QVector3D& a, const QVector3D& b, float tolerance = 1e-4f) {
    return (a - b).length() <= tolerance;
}

// Counts the callbacks of one tween.
struct Calls {
    // A step is one finished loop, so a tween with three loops counts three steps but a single
    // completion. Updates count the frames in which the tween set its value.
    int start = 0;
    int update = 0;
    int step = 0;
    int complete = 0;

    // The callbacks keep a pointer to this object, so it must stay in place, neither moved nor
    // gone, as long as the tween can still call back.
    void watch(engine::Tween& tween) {
        tween.onStart([this] { ++start; })
            .onUpdate([this] { ++update; })
            .onStepComplete([this] { ++step; })
            .onComplete([this] { ++complete; });
    }
};

// Runs an action in its first update(), as game code does inside a frame.
class Starter : public engine::Cloneable<Starter> {
public:
    explicit Starter(std::function<void()> action) : action(std::move(action)) {}
    std::function<void()> action;

protected:
    // The action is moved out of the member before it runs. That makes it run once only, and it
    // lets the action destroy its own object, as destroyDuringAFrameEndsBeforeTheTweenStep() does,
    // while the function being executed lives in a temporary.
    void update() override {
        if (action)
            std::exchange(action, {})();
    }
};

// Pops a panel in and out, waiting for each tween, as the pop-up helpers do.
class PopUp : public engine::Cloneable<PopUp> {
public:
    QStringList log;

    // Awaits a tween directly, then one wrapped in WaitForCompletion, then an empty handle, and at
    // last a tween that routinesAwaitTweens() cuts short. The log notes the frame in which each
    // wait ended.
    engine::Routine openAndClose(engine::Transform* panel) {
        co_await engine::Tweens::scale(panel, 1.0f, 0.3f).setEase(engine::Ease::OutBack);
        log.append(QString("open@%1").arg(engine::Time::frameCount()));
        co_await engine::WaitForCompletion(
            engine::Tweens::scale(panel, 0.0f, 0.2f).setEase(engine::Ease::InBack));
        log.append(QString("closed@%1").arg(engine::Time::frameCount()));
        // A handle that was never given a tween has nothing to wait for, so the await must return
        // in the same frame.
        engine::Tween ended;
        co_await ended;
        log.append(QString("ended@%1").arg(engine::Time::frameCount()));
        // The panel is destroyed while this tween runs, so the line after it must not be reached.
        // An entry "never" in the log would mean the routine had outlived its object.
        co_await engine::Tweens::scale(panel, 3.0f, 1.0f);
        log.append("never");
    }
};

// An alpha a fade can drive through a getter and setter, as a widget's colour.
class Tint : public engine::Cloneable<Tint> {
public:
    // Starts as opaque red, so a fade to 0 has the whole range to cross, and a change to the red
    // part would show as well.
    QColor color{255, 0, 0, 255};
};

} // namespace

// Each test makes its own engine as a local. The frame numbers expected below, such as 12 for a
// call after 0.2 s, count from that engine's first frame.
class TweensTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void endsExactlyAtDuration_data();
    void endsExactlyAtDuration();
    void easeShapesTheWay();
    void yoyoLoopReturnsToStart();
    void restartLoopsBeginAgain();
    void endlessLoopsNeverComplete();
    void delayHoldsAndStartIsReadAfterIt();
    void tweenMadeInsideAFrameRunsItsWholeDuration();
    void unscaledTweensRunAtTimeScaleZero();
    void relativeAndFrom();
    void pausePlayAndComplete();
    void restartFromTheBeginning();
    void killByTargetStopsCallbacks();
    void killWithCompleteLandsOnTheEnd();
    void destroyingTheTargetEndsSilently();
    void destroyDuringAFrameEndsBeforeTheTweenStep();
    void delayedCallFiresOnceAfterItsTime();
    void rotateModes();
    void jumpArcs();
    void shakeReturnsToItsOrigin();
    void faultyCallbackIsLogged();
    void routinesAwaitTweens();
};

void TweensTest::endsExactlyAtDuration_data() {
    QTest::addColumn<QString>("kind");
    // Each name is the row's tag and selects a branch in endsExactlyAtDuration(). A name without a
    // branch would leave atEnd empty, and calling an empty std::function throws.
    for (const char* kind : {"move", "worldMoveUnderAParent", "localMove", "localMoveY", "anchorPos",
                             "anchorPosX", "scale", "fade", "color", "int", "value", "path", "jump"})
        QTest::newRow(kind) << QString(kind);
}

// 0.3 s in frames of 1/60 s: the 18th frame shows the end value exactly and completes; the 17th does not.
void TweensTest::endsExactlyAtDuration() {
    QFETCH(QString, kind);
    engine::Engine engine;
    // The objects cover different cases: one with a RectTransform for anchors, a child under a
    // parent moved by 100 to tell local from world space, and a plain root.
    engine::GameObject* object =
        engine::GameObject::create("Card", nullptr, engine::GameObject::TransformKind::Rect);
    engine::GameObject* parent = engine::GameObject::create("Parent");
    parent->transform()->setLocalPosition({100, 0, 0});
    engine::GameObject* child = engine::GameObject::create("Child", parent);
    engine::GameObject* root = engine::GameObject::create("Root");
    auto* tint = object->addComponent<Tint>();
    int counted = 0;
    float reported = 0.0f;

    engine::Tween tween;
    // Each branch sets the tween and a matching test for its exact end value. The shared part
    // below needs both, whatever the kind.
    std::function<bool()> atEnd;
    if (kind == "move") {
        tween = engine::Tweens::move(root->transform(), {3.7f, -1.1f, 9.3f}, 0.3f);
        // QVector3D compares its components exactly, so the last frame has to write the end value
        // itself and not a sum of steps close to it.
        atEnd = [=] { return root->transform()->position() == QVector3D(3.7f, -1.1f, 9.3f); };
    } else if (kind == "worldMoveUnderAParent") {
        // The parent's matrix rounds the read-back position; the end set is the end asked for.
        tween = engine::Tweens::move(child->transform(), {3.7f, -1.1f, 9.3f}, 0.3f);
        atEnd = [=] { return near(child->transform()->position(), {3.7f, -1.1f, 9.3f}, 1e-5f); };
    } else if (kind == "localMove") {
        tween = engine::Tweens::localMove(child->transform(), {3.7f, -1.1f, 9.3f}, 0.3f);
        atEnd = [=] { return child->transform()->localPosition() == QVector3D(3.7f, -1.1f, 9.3f); };
    } else if (kind == "localMoveY") {
        // Only y is tweened. The odd x and z values show that the other axes are left as they
        // were.
        child->transform()->setLocalPosition({5, 6, 7});
        tween = engine::Tweens::localMoveY(child->transform(), 250.3f, 0.3f);
        atEnd = [=] { return child->transform()->localPosition() == QVector3D(5, 250.3f, 7); };
    } else if (kind == "anchorPos") {
        tween = engine::Tweens::anchorPos(object->rectTransform(), {12.5f, -7.25f}, 0.3f);
        atEnd = [=] { return object->rectTransform()->anchoredPosition() == QVector2D(12.5f, -7.25f); };
    } else if (kind == "anchorPosX") {
        object->rectTransform()->setAnchoredPosition({1, 2});
        tween = engine::Tweens::anchorPosX(object->rectTransform(), -1145.1f, 0.3f);
        atEnd = [=] { return object->rectTransform()->anchoredPosition() == QVector2D(-1145.1f, 2); };
    } else if (kind == "scale") {
        tween = engine::Tweens::scale(object->transform(), 0.3f, 0.3f);
        atEnd = [=] { return object->transform()->localScale() == QVector3D(0.3f, 0.3f, 0.3f); };
    } else if (kind == "fade") {
        // The tween knows the colour only through the getter and setter. tint is passed as the
        // target, so the tween can be found and ended together with that component.
        tween = engine::Tweens::fade(
            tint, [tint] { return tint->color; }, [tint](const QColor& c) { tint->color = c; }, 0.0f, 0.3f);
        // Only the alpha has reached 0; the red is still 255.
        atEnd = [=] { return tint->color == QColor(255, 0, 0, 0); };
    } else if (kind == "color") {
        tween = engine::Tweens::color(
            tint, [tint] { return tint->color; }, [tint](const QColor& c) { tint->color = c; },
            QColor(10, 200, 30, 128), 0.3f);
        atEnd = [=] { return tint->color == QColor(10, 200, 30, 128); };
    } else if (kind == "imageFade") {
        auto* image = object->addComponent<engine::Image>();
        tween = engine::Tweens::fade(image, 0.0f, 0.3f);
        atEnd = [=] { return image->color() == QColor(255, 255, 255, 0); };
    } else if (kind == "imageColor") {
        auto* image = object->addComponent<engine::Image>();
        tween = engine::Tweens::color(image, QColor(0x74, 0x74, 0x74), 0.3f);
        atEnd = [=] { return image->color() == QColor(0x74, 0x74, 0x74); };
    } else if (kind == "spriteFade") {
        auto* sprite = root->addComponent<engine::SpriteRenderer>();
        sprite->setAlpha(0.0f);
        tween = engine::Tweens::fade(sprite, 1.0f, 0.3f);
        atEnd = [=] { return sprite->alpha() == 1.0f; };
    } else if (kind == "canvasGroupFade") {
        auto* group = object->addComponent<engine::CanvasGroup>();
        group->setAlpha(0.0f);
        tween = engine::Tweens::fade(group, 1.0f, 0.3f);
        atEnd = [=] { return group->alpha() == 1.0f; };
    } else if (kind == "int") {
        // There is no target object here, and the value is a whole number. The count must be
        // exactly 1250 at the end and still below it one frame earlier.
        tween = engine::Tweens::to<int>(
            nullptr, [&counted] { return counted; }, [&counted](const int& v) { counted = v; }, 1250, 0.3f);
        atEnd = [&counted] { return counted == 1250; };
    } else if (kind == "value") {
        tween = engine::Tweens::value(1.0f, 1.37f, 0.3f, [&reported](float v) { reported = v; });
        atEnd = [&reported] { return reported == 1.37f; };
    } else if (kind == "path") {
        tween = engine::Tweens::path(root->transform(), {{0, 10, 0}, {7.3f, 10, 0}}, 0.3f);
        atEnd = [=] { return root->transform()->position() == QVector3D(7.3f, 10, 0); };
    } else if (kind == "jump") {
        // Start and end are the same point, so only the height tells the flight from its end.
        // Three jumps in 18 frames take six frames each at even pace, and at frame 17 the child
        // must still be off the ground.
        tween = engine::Tweens::localJump(child->transform(), {0, 0, 0}, 27.0f, 3, 0.3f);
        atEnd = [=] { return child->transform()->localPosition() == QVector3D(0, 0, 0); };
    }
    Calls calls;
    calls.watch(tween);

    // 17 frames are about 0.283 s, just short of the end. A tween that finished a frame early
    // would fail here, one that finished late after the next step.
    GameTime::stepFrames(17);
    QVERIFY(!atEnd());
    QVERIFY(tween.isActive());
    QCOMPARE(calls.complete, 0);
    GameTime::stepFrames(1);
    QVERIFY(atEnd());
    QVERIFY(!tween.isActive());
    QVERIFY(tween.isComplete());
    QCOMPARE(calls.start, 1);
    // The frame that completes the tween also counts as an update, so 18 frames give 18 updates.
    QCOMPARE(calls.update, 18);
    QCOMPARE(calls.step, 1);
    QCOMPARE(calls.complete, 1);
    // More frames after the end must neither update nor complete again, and the engine must no
    // longer count the tween.
    GameTime::stepFrames(5);
    QCOMPARE(calls.update, 18);
    QCOMPARE(calls.complete, 1);
    QCOMPARE(engine::Tweens::count(), 0);
}

void TweensTest::easeShapesTheWay() {
    engine::Engine engine;
    engine::Transform* transform = engine::GameObject::create("Panel")->transform();
    transform->setLocalScale({0, 0, 0});
    // No ease is set, so the default applies. At half time OutQuad gives 1 - 0.5 * 0.5 = 0.75.
    engine::Tweens::scale(transform, 1.0f, 0.5f);
    engine::Tween back =
        engine::Tweens::localMoveX(engine::GameObject::create("Banner")->transform(), 100.0f, 0.5f)
            .setEase(engine::Ease::OutBack);
    GameTime::stepFrames(15);
    // The default ease is OutQuad: three quarters of the way at half time.
    QVERIFY(near(transform->localScale().x(), 0.75f));
    // The handle's target is the transform the tween was made for. It is fetched from there
    // because the test kept no pointer to the banner.
    engine::Transform* banner = static_cast<engine::Transform*>(back.target());
    QVERIFY(near(banner->localPosition().x(), 100.0f * engine::easeValue(engine::Ease::OutBack, 0.5f)));
    // After 25 of 30 frames OutBack has overshot the end, so the position is beyond 100. The last
    // frame must still land on 100 exactly.
    GameTime::stepFrames(10);
    QVERIFY(banner->localPosition().x() > 100.0f);
    GameTime::stepFrames(5);
    QCOMPARE(banner->localPosition().x(), 100.0f);
}

// Each loop lasts 30 frames: up to 1.2, then back to 1. After 45 frames the way back is half done,
// at 1.1. Both turning points are compared exactly, so time left over from a loop must not leak
// into the value shown there.
void TweensTest::yoyoLoopReturnsToStart() {
    engine::Engine engine;
    engine::Transform* timer = engine::GameObject::create("timertext")->transform();
    engine::Tween pulse = engine::Tweens::scale(timer, 1.2f, 0.5f)
                              .setEase(engine::Ease::Linear)
                              .setLoops(2, engine::LoopType::Yoyo);
    Calls calls;
    calls.watch(pulse);
    GameTime::stepFrames(30);
    QCOMPARE(timer->localScale(), QVector3D(1.2f, 1.2f, 1.2f));
    QCOMPARE(calls.step, 1);
    GameTime::stepFrames(15);
    QVERIFY(near(timer->localScale(), QVector3D(1.1f, 1.1f, 1.1f)));
    GameTime::stepFrames(15);
    QCOMPARE(timer->localScale(), QVector3D(1, 1, 1));
    QCOMPARE(calls.step, 2);
    QCOMPARE(calls.complete, 1);
    QVERIFY(!pulse.isActive());
}

// After 45 of 90 frames one loop is done and the second is half way, so the value is 250 again and
// not 750. When the last loop ends the reel stays at 500 and does not jump back to 0. The start
// callback fires for the first loop only.
void TweensTest::restartLoopsBeginAgain() {
    engine::Engine engine;
    auto* reel =
        engine::GameObject::create("Reel", nullptr, engine::GameObject::TransformKind::Rect)->rectTransform();
    engine::Tween spin =
        engine::Tweens::anchorPosY(reel, 500.0f, 0.5f).setEase(engine::Ease::Linear).setLoops(3);
    Calls calls;
    calls.watch(spin);
    GameTime::stepFrames(45);
    QVERIFY(near(reel->anchoredPosition().y(), 250.0f));
    QCOMPARE(spin.completedLoops(), 1);
    QCOMPARE(calls.step, 1);
    GameTime::stepFrames(45);
    QCOMPARE(reel->anchoredPosition().y(), 500.0f);
    QCOMPARE(calls.step, 3);
    QCOMPARE(calls.complete, 1);
    QCOMPARE(calls.start, 1);
}

void TweensTest::endlessLoopsNeverComplete() {
    engine::Engine engine;
    engine::Transform* glow = engine::GameObject::create("Glow")->transform();
    engine::Tween pulse = engine::Tweens::scale(glow, 0.75f, 0.5f)
                              .setEase(engine::Ease::InOutSine)
                              .setLoops(-1, engine::LoopType::Yoyo);
    Calls calls;
    calls.watch(pulse);
    // 10 s hold 20 loops of 0.5 s. An even number of yoyo loops ends at the start, so the scale is
    // back at 1.
    GameTime::stepSeconds(10.0);
    QVERIFY(pulse.isActive());
    QCOMPARE(calls.complete, 0);
    QCOMPARE(calls.step, 20);
    QCOMPARE(glow->localScale(), QVector3D(1, 1, 1));
    // An endless tween has no end to jump to, so complete() leaves it running. Only kill() stops
    // it, and that does not count as a completion.
    pulse.complete();
    QVERIFY(pulse.isActive());
    pulse.kill();
    QVERIFY(!pulse.isActive());
    QCOMPARE(calls.complete, 0);
}

// A delay of 1 s is 60 frames. Through frame 59 there is neither a start nor an update, and the
// position belongs to whoever sets it.
void TweensTest::delayHoldsAndStartIsReadAfterIt() {
    engine::Engine engine;
    engine::Transform* toast = engine::GameObject::create("Toast")->transform();
    toast->setLocalPosition({0, 0, 0});
    engine::Tween slide =
        engine::Tweens::localMoveX(toast, -1120.0f, 1.75f).setDelay(1.0f).setEase(engine::Ease::InOutBack);
    Calls calls;
    calls.watch(slide);
    GameTime::stepFrames(30);
    // Moved by someone else during the delay: the tween starts from there.
    toast->setLocalPosition({40, 0, 0});
    GameTime::stepFrames(29);
    QCOMPARE(calls.start, 0);
    QCOMPARE(calls.update, 0);
    QCOMPARE(toast->localPosition().x(), 40.0f);
    GameTime::stepFrames(1);
    // Frame 60 uses up the delay, and the start callback fires in it. The move itself then takes
    // the next 1.75 s.
    QCOMPARE(calls.start, 1);
    GameTime::stepSeconds(1.75);
    QCOMPARE(toast->localPosition().x(), -1120.0f);
    QCOMPARE(calls.complete, 1);
    // elapsed() includes the delay: 1 + 1.75 = 2.75.
    QVERIFY(near(float(slide.elapsed()), 2.75f));
}

// The tween is made in a component's update(), part of the way through a frame. That frame must
// not count towards its duration, so 0.2 s ends exactly 12 frames later. If the frame did count,
// the difference would be 11.
void TweensTest::tweenMadeInsideAFrameRunsItsWholeDuration() {
    engine::Engine engine;
    engine::GameObject* panel = engine::GameObject::create("Panel");
    long long madeIn = 0;
    long long doneIn = 0;
    panel->addComponent<Starter>([&] {
        madeIn = engine::Time::frameCount();
        engine::Tweens::scale(panel->transform(), 0.0f, 0.2f).onComplete([&] {
            doneIn = engine::Time::frameCount();
        });
    });
    GameTime::stepFrames(20);
    QVERIFY(madeIn > 0);
    QCOMPARE(doneIn, madeIn + 12);
}

void TweensTest::unscaledTweensRunAtTimeScaleZero() {
    engine::Engine engine;
    engine::Transform* scaled = engine::GameObject::create("Scaled")->transform();
    engine::Transform* popup = engine::GameObject::create("Popup")->transform();
    // Set before the tweens are made and before any frame runs. The scaled tween must therefore
    // not gain any time, which the check for an elapsed time of 0.0 confirms.
    engine::Time::setTimeScale(0.0f);
    engine::Tween held = engine::Tweens::localMoveX(scaled, 10.0f, 0.25f);
    engine::Tween runs = engine::Tweens::scale(popup, 2.0f, 0.25f).setUnscaled();
    bool called = false;
    // The handle is dropped at once. The engine keeps the call running, so a handle is needed only
    // to control a tween later.
    engine::Tweens::delayedCall(0.5f, [&] { called = true; }).setUnscaled();
    QVERIFY(runs.isUnscaled());
    GameTime::stepSeconds(0.5);
    QCOMPARE(scaled->localPosition().x(), 0.0f);
    QVERIFY(held.isActive());
    QCOMPARE(held.elapsed(), 0.0);
    QCOMPARE(popup->localScale(), QVector3D(2, 2, 2));
    QVERIFY(!runs.isActive());
    QVERIFY(called);

    // A time scale of 2 runs a scaled tween in half the frames.
    engine::Time::setTimeScale(2.0f);
    // At double speed 0.25 s of scaled time take 0.125 s, or 7.5 frames, so the held tween is done
    // by the eighth.
    GameTime::stepFrames(8);
    QCOMPARE(scaled->localPosition().x(), 10.0f);
}

void TweensTest::relativeAndFrom() {
    engine::Engine engine;
    engine::Transform* side = engine::GameObject::create("Side")->transform();
    side->setLocalPosition({5, 100, 0});
    // With setRelative() the given vector is an offset from the start: (5, 100, 0) plus (0, 100,
    // 0) ends at (5, 200, 0).
    engine::Tweens::localMove(side, {0, 100, 0}, 0.5f).setRelative();
    engine::Transform* panel = engine::GameObject::create("Panel")->transform();
    panel->setLocalScale({1.5f, 1.5f, 1.5f});
    // from() swaps the ends: the tween runs from the given 0 up to the scale the panel has now,
    // 1.5. That scale must be set before the tween is made, as it becomes the end.
    engine::Tween grow = engine::Tweens::scale(panel, 0.0f, 0.6f).from();
    // The given value shows at once; the present one is the end.
    QCOMPARE(panel->localScale(), QVector3D(0, 0, 0));
    GameTime::stepSeconds(0.6);
    QCOMPARE(side->localPosition(), QVector3D(5, 200, 0));
    QCOMPARE(panel->localScale(), QVector3D(1.5f, 1.5f, 1.5f));
    QVERIFY(grow.isComplete());
}

// A paused tween is still active but not playing. The 60 frames spent paused add neither time nor
// updates, so 30 frames before and 15 after make 45 of 60, and the scale is 1.75.
void TweensTest::pausePlayAndComplete() {
    engine::Engine engine;
    engine::Transform* timer = engine::GameObject::create("Timer")->transform();
    engine::Tween tween = engine::Tweens::scale(timer, 2.0f, 1.0f).setEase(engine::Ease::Linear);
    Calls calls;
    calls.watch(tween);
    GameTime::stepFrames(30);
    tween.pause();
    QVERIFY(tween.isActive());
    QVERIFY(!tween.isPlaying());
    const QVector3D held = timer->localScale();
    GameTime::stepFrames(60);
    QCOMPARE(timer->localScale(), held);
    QCOMPARE(calls.update, 30);
    tween.play();
    GameTime::stepFrames(15);
    QVERIFY(near(timer->localScale().x(), 1.75f));
    // complete() writes the end value and fires the callback during the call, with no frame
    // needed. On the ended tween a second call does nothing, so the count stays at 1.
    tween.complete();
    QCOMPARE(timer->localScale(), QVector3D(2, 2, 2));
    QCOMPARE(calls.complete, 1);
    QVERIFY(!tween.isActive());
    tween.complete();
    QCOMPARE(calls.complete, 1);
}

void TweensTest::restartFromTheBeginning() {
    engine::Engine engine;
    engine::Transform* car = engine::GameObject::create("Car")->transform();
    engine::Tween lap =
        engine::Tweens::localMoveX(car, 8.0f, 1.0f).setEase(engine::Ease::Linear).setDelay(0.5f);
    Calls calls;
    calls.watch(lap);
    // Half of this second is delay and half is movement, so the car has come 4 of its 8 units.
    GameTime::stepSeconds(1.0);
    QVERIFY(near(car->localPosition().x(), 4.0f));
    lap.pause();
    // restart() resumes a paused tween, puts the car back at its start value at once and runs the
    // delay again. The car therefore holds still for another 0.5 s before it sets off.
    lap.restart();
    QVERIFY(lap.isPlaying());
    QCOMPARE(car->localPosition().x(), 0.0f);
    GameTime::stepSeconds(0.5);
    QCOMPARE(car->localPosition().x(), 0.0f);
    GameTime::stepSeconds(1.0);
    QCOMPARE(car->localPosition().x(), 8.0f);
    // The start callback belongs to the tween's first start and is not repeated by a restart.
    QCOMPARE(calls.start, 1);
    QCOMPARE(calls.complete, 1);
}

void TweensTest::killByTargetStopsCallbacks() {
    engine::Engine engine;
    engine::GameObject* chip = engine::GameObject::create("Chip");
    auto* tint = chip->addComponent<Tint>();
    engine::GameObject* other = engine::GameObject::create("Other");
    Calls onTransform;
    Calls onComponent;
    Calls onOther;
    // Three tweens have three different targets: the chip's transform, a component of the chip,
    // and another object. Only the first two belong to the chip.
    engine::Tween move = engine::Tweens::localMove(chip->transform(), {10, 0, 0}, 1.0f);
    engine::Tween fade = engine::Tweens::fade(
        tint, [tint] { return tint->color; }, [tint](const QColor& c) { tint->color = c; }, 0.0f, 1.0f);
    engine::Tween call = engine::Tweens::delayedCall(0.5f, [&] { ++onOther.complete; }).setTarget(other);
    onTransform.watch(move);
    onComponent.watch(fade);
    GameTime::stepFrames(10);
    // Counting by game object includes its transform and components, while counting by the
    // transform finds only the move.
    QCOMPARE(engine::Tweens::count(chip), 2);
    QCOMPARE(engine::Tweens::count(chip->transform()), 1);
    QVERIFY(engine::Tweens::isTweening(tint));

    // The game object stands for its transform and components.
    QCOMPARE(engine::Tweens::kill(chip), 2);
    const QVector3D stopped = chip->transform()->localPosition();
    // Taken after the kill, together with the position, so that later updates or movement would
    // show up against them.
    const int updates = onTransform.update;
    GameTime::stepSeconds(2.0);
    QCOMPARE(chip->transform()->localPosition(), stopped);
    QCOMPARE(onTransform.update, updates);
    QCOMPARE(onTransform.complete, 0);
    QCOMPARE(onComponent.complete, 0);
    QVERIFY(!move.isActive());
    QVERIFY(!fade.isActive());
    // The delayed call targets the other object. It must survive the kill and fire once during the
    // 2 s.
    QCOMPARE(onOther.complete, 1);
    QCOMPARE(engine::Tweens::kill(chip), 0);
}

// Covers both ways to end at the end value: complete() by target, and kill() with its second
// argument true. Both act during the call.
void TweensTest::killWithCompleteLandsOnTheEnd() {
    engine::Engine engine;
    engine::Transform* chip = engine::GameObject::create("Chip")->transform();
    Calls calls;
    engine::Tween scale = engine::Tweens::scale(chip, 1.2f, 0.3f);
    calls.watch(scale);
    GameTime::stepFrames(3);
    QCOMPARE(engine::Tweens::complete(chip), 1);
    QCOMPARE(chip->localScale(), QVector3D(1.2f, 1.2f, 1.2f));
    QCOMPARE(calls.complete, 1);

    // No frame runs between making this tween and killing it. The end value must still be set and
    // the completion reported, although the tween never had an update.
    engine::Tween shrink = engine::Tweens::scale(chip, 1.0f, 0.2f);
    Calls second;
    second.watch(shrink);
    engine::Tweens::kill(chip, true);
    QCOMPARE(chip->localScale(), QVector3D(1, 1, 1));
    QCOMPARE(second.complete, 1);
    QVERIFY(!shrink.isActive());
}

void TweensTest::destroyingTheTargetEndsSilently() {
    engine::Engine engine;
    engine::GameObject* panel = engine::GameObject::create("Panel");
    // The card is a child of the panel, and only the panel is destroyed. Tweens on the child's
    // transform and component have to end with it.
    engine::GameObject* card = engine::GameObject::create("Card", panel);
    auto* tint = card->addComponent<Tint>();
    Calls move;
    Calls fade;
    Calls call;
    Calls sequence;
    engine::Tween moving = engine::Tweens::move(card->transform(), {5, 5, 5}, 1.0f);
    move.watch(moving);
    engine::Tween fading = engine::Tweens::fade(
        tint, [tint] { return tint->color; }, [tint](const QColor& c) { tint->color = c; }, 0.0f, 1.0f);
    fade.watch(fading);
    engine::Tween delayed = engine::Tweens::delayedCall(0.5f, [&] { ++call.complete; }).setTarget(tint);
    engine::Sequence seq = engine::Tweens::sequence();
    // The sequence has no tie to the card except through its second tween, and the first targets
    // an unrelated object. Losing one member's target must end the whole sequence.
    seq.append(engine::Tweens::scale(engine::GameObject::create("Unrelated")->transform(), 2.0f, 0.2f))
        .append(engine::Tweens::scale(card->transform(), 2.0f, 0.2f))
        .appendCallback([&] { ++sequence.step; });
    sequence.watch(seq);
    // Five frames are less than the 12 of the sequence's first tween, so the sequence has not yet
    // come to the card's part when the panel goes.
    GameTime::stepFrames(5);
    const int moveUpdates = move.update;
    const int sequenceUpdates = sequence.update;

    engine::Object::destroy(panel);
    // The handles report the end right after destroy(), before another frame runs.
    QVERIFY(!moving.isActive());
    QVERIFY(!seq.isActive());
    GameTime::stepSeconds(2.0);
    QCOMPARE(move.update, moveUpdates);
    QCOMPARE(move.complete, 0);
    QCOMPARE(fade.complete, 0);
    QCOMPARE(call.complete, 0);
    QCOMPARE(sequence.update, sequenceUpdates);
    QCOMPARE(sequence.step, 0);
    QCOMPARE(sequence.complete, 0);
    QVERIFY(!fading.isActive());
    QVERIFY(!delayed.isActive());
    QCOMPARE(engine::Tweens::count(), 0);
    // Handles of ended tweens stay safe to use.
    moving.kill(true);
    // The tweens have ended, so these calls must change nothing and fire no callback.
    moving.restart();
    seq.complete();
    QCOMPARE(move.complete, 0);
}

// The Starter destroys the coin in its update(), in a frame in which the flight would have
// advanced. The count stays at 2, so components update before tweens advance and the tween is gone
// by then. With the order reversed the count would be 3.
void TweensTest::destroyDuringAFrameEndsBeforeTheTweenStep() {
    engine::Engine engine;
    engine::GameObject* coin = engine::GameObject::create("Coin");
    Calls calls;
    engine::Tween flight = engine::Tweens::localMove(coin->transform(), {0, 100, 0}, 0.5f);
    calls.watch(flight);
    GameTime::stepFrames(2);
    coin->addComponent<Starter>([coin] { engine::Object::destroy(coin); });
    GameTime::stepFrames(3);
    QCOMPARE(calls.update, 2);
    QVERIFY(!flight.isActive());
}

void TweensTest::delayedCallFiresOnceAfterItsTime() {
    engine::Engine engine;
    QList<long long> frames;
    engine::Tween call =
        engine::Tweens::delayedCall(0.2f, [&] { frames.append(engine::Time::frameCount()); });
    GameTime::stepFrames(30);
    // The call fires once, in frame 12, and not again in the 18 frames that follow.
    QCOMPARE(frames, QList<long long>({12}));
    QVERIFY(call.isComplete());

    // Killed after 5 of its 12 frames. If it fired all the same, it would add -1 to the list and
    // the size would be 2.
    engine::Tween cancelled = engine::Tweens::delayedCall(0.2f, [&] { frames.append(-1); });
    GameTime::stepFrames(5);
    cancelled.kill();
    GameTime::stepFrames(30);
    QCOMPARE(frames.size(), 1);
}

void TweensTest::rotateModes() {
    engine::Engine engine;
    engine::Transform* wheel = engine::GameObject::create("Wheel")->transform();
    // FullTurns keeps the 720 degrees as two turns, 12 degrees a frame with linear ease. A tween
    // between orientations alone would not move, since 720 degrees looks the same as 0.
    engine::Tween turns = engine::Tweens::rotate(wheel, {0, 0, 720}, 1.0f, engine::RotateMode::FullTurns)
                              .setEase(engine::Ease::Linear);
    GameTime::stepFrames(15);
    // The comparison goes by component, and a quaternion and its negative stand for the same
    // orientation without comparing equal. The sign has to match too.
    QVERIFY(qFuzzyCompare(wheel->rotation(), QQuaternion::fromAxisAndAngle(0, 0, 1, 180)));
    GameTime::stepFrames(7);
    // 22 frames of 1/60 s are 264 degrees: past one half turn, on its way round.
    QVERIFY(qFuzzyCompare(wheel->rotation(), QQuaternion::fromAxisAndAngle(0, 0, 1, 264)));
    GameTime::stepFrames(38);
    QVERIFY(!turns.isActive());

    engine::Transform* token = engine::GameObject::create("Token")->transform();
    // Without FullTurns the token takes the shorter way: 350 degrees is reached by turning back
    // 10. Half way it stands at -5, not at 175.
    engine::Tweens::localRotate(token, {0, 0, 350}, 1.0f).setEase(engine::Ease::Linear);
    GameTime::stepFrames(30);
    QVERIFY(qFuzzyCompare(token->localRotation(), QQuaternion::fromAxisAndAngle(0, 0, 1, -5)));
    GameTime::stepFrames(30);
    QVERIFY(qFuzzyCompare(token->localRotation(), QQuaternion::fromAxisAndAngle(0, 0, 1, -10)));

    // A card's half turn about its vertical axis.
    engine::Transform* card = engine::GameObject::create("Card")->transform();
    engine::Tweens::rotateQuaternion(card, QQuaternion::fromEulerAngles(0, 90, 0), 0.25f)
        .setEase(engine::Ease::Linear);
    GameTime::stepSeconds(0.25);
    QCOMPARE(card->rotation(), QQuaternion::fromEulerAngles(0, 90, 0));
}

// Two jumps share the 10 units and the one second, 30 frames each. Frame 15 is the top of the
// first, at x = 2.5 and the full height of 2. Frame 30 is the landing between the jumps, at x = 5
// and height 0.
void TweensTest::jumpArcs() {
    engine::Engine engine;
    engine::Transform* ball = engine::GameObject::create("Ball")->transform();
    engine::Tween bounce =
        engine::Tweens::jump(ball, {10, 0, 0}, 2.0f, 2, 1.0f).setEase(engine::Ease::Linear);
    Calls calls;
    calls.watch(bounce);
    GameTime::stepFrames(15);
    QVERIFY(near(ball->position(), {2.5f, 2.0f, 0.0f}));
    GameTime::stepFrames(15);
    QVERIFY(near(ball->position(), {5.0f, 0.0f, 0.0f}));
    // Five frames into the second jump the ball must be clearly off the ground again. A single
    // long arc would have failed at the landing before.
    GameTime::stepFrames(5);
    QVERIFY(ball->position().y() > 0.5f);
    GameTime::stepFrames(25);
    QCOMPARE(ball->position(), QVector3D(10, 0, 0));
    QCOMPARE(calls.complete, 1);
}

void TweensTest::shakeReturnsToItsOrigin() {
    engine::Engine engine;
    engine::SeededRandom random(7);
    // The seeded source makes the shake the same in every run. The engine is given a pointer to a
    // local, so it has to be taken back before this function returns.
    engine::RandomSource::setShared(&random);
    engine::Transform* chip = engine::GameObject::create("Chip")->transform();
    engine::Tween shake = engine::Tweens::shakeScale(chip, 0.3f, 0.2f, 10);
    bool moved = false;
    // Each axis may leave the resting scale of 1 by at most the strength of 0.2, with a little
    // room for rounding. The flag notes that the chip did move, since a tween that did nothing
    // would pass the limit check too.
    shake.onUpdate([&] {
        const QVector3D offset = chip->localScale() - QVector3D(1, 1, 1);
        for (int axis = 0; axis < 3; ++axis)
            QVERIFY(std::abs(offset[axis]) <= 0.2f + 1e-5f);
        moved = moved || offset.length() > 0.01f;
    });
    GameTime::stepFrames(18);
    // The 18 frames of the shake are over, so the local source is no longer needed.
    engine::RandomSource::setShared(nullptr);
    QVERIFY(moved);
    QCOMPARE(chip->localScale(), QVector3D(1, 1, 1));
    QVERIFY(!shake.isActive());
}

void TweensTest::faultyCallbackIsLogged() {
    engine::Engine engine;
    engine::Transform* panel = engine::GameObject::create("Panel")->transform();
    int completed = 0;
    // 0.1 s is six frames, and the update callback throws in each of them. The tween must go on
    // regardless, reach its end and still call the completion callback.
    engine::Tweens::scale(panel, 2.0f, 0.1f)
        .onUpdate([] { throw std::runtime_error("bad update"); })
        .onComplete([&] { ++completed; });
    // An expected message has to be announced before it is logged, and one that never comes fails
    // the test. One here and five below match the six frames. The first also checks that the log
    // names the target, Panel.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("tween callback of Panel failed: bad update"));
    GameTime::stepFrames(1);
    for (int i = 0; i < 5; ++i)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("bad update"));
    GameTime::stepFrames(5);
    QCOMPARE(panel->localScale(), QVector3D(2, 2, 2));
    QCOMPARE(completed, 1);
}

// The opening takes 0.3 s and ends in frame 18. The closing is made in that same frame and takes
// 12 more, to frame 30.
void TweensTest::routinesAwaitTweens() {
    engine::Engine engine;
    engine::GameObject* panel = engine::GameObject::create("Panel");
    panel->transform()->setLocalScale({0, 0, 0});
    auto* popUp = panel->addComponent<PopUp>();
    popUp->startRoutine(popUp->openAndClose(panel->transform()));
    // 40 frames leave the last tween, which runs from frame 30 to 90, part of the way, so exactly
    // one is still counted for the panel.
    GameTime::stepFrames(40);
    // The routine resumes in the frame its tween ends; an ended tween does not hold it.
    QCOMPARE(popUp->log, QStringList({"open@18", "closed@30", "ended@30"}));
    QCOMPARE(engine::Tweens::count(panel), 1);
    // Its object going ends the last tween and the routine with it.
    engine::Object::destroy(panel);
    // Two seconds are more than the last tween would have needed, so a tween or routine that
    // survived the panel would have had time to go on.
    GameTime::stepSeconds(2.0);
    QCOMPARE(engine::Tweens::count(), 0);
}

// The tests work on transforms, colours and numbers, so a core application without a GUI is
// enough.
QTEST_GUILESS_MAIN(TweensTest)
#include "tst_Tweens.moc"
