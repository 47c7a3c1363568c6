/*
 * Starts tweens through the kit's static calls and checks what their callbacks report. A call
 * hands back a pooled tween that can be chained with ease, delay and callbacks, and the tests then
 * run frames of 0.125 s with step(), which makes most expected values exact fractions. The
 * callbacks write into locals of the running test, so no frame may be stepped after that test
 * returns. Each test gets its own engine, because frame numbers, root objects and pool sizes are
 * compared as absolute counts.
 */
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "slotkit/SimpleTween.h"
#include "slotkit/TweenExt.h"
#include "support/FrameStep.h"

#include <QTest>

#include <memory>

// Lets the enum travel through a QTest data column, which stores and fetches its cells by meta
// type.
Q_DECLARE_METATYPE(slotkit::CancelCondition)

// The kit's tween manager and its pooled tweens, on hand-stepped game time.
class TestSimpleTween : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { m_engine = std::make_unique<engine::Engine>(); }
    // Destroys the engine before the next init(). Assigning a new one over it would build the
    // second engine while the first was still alive.
    void cleanup() { m_engine.reset(); }

    void managerIsMadeOnFirstUse() {
        QVERIFY(!m_engine->find("SimpleTween"));
        slotkit::SimpleTween::value(nullptr, 0.0f, 1.0f, 1.0f);
        engine::GameObject* object = m_engine->find("SimpleTween");
        QVERIFY(object);
        QCOMPARE(object->getComponent<slotkit::SimpleTween>(), slotkit::SimpleTween::instance());
        slotkit::SimpleTween::value(nullptr, 0.0f, 1.0f, 1.0f);
        // The second call must find the existing manager; a duplicate would show up as a second
        // root object.
        QCOMPARE(int(m_engine->roots().size()), 1);
    }

    void managerAndItsTweensSurviveASceneLoad() {
        m_engine->scenes().registerScene("Next", [] { engine::GameObject::create("NextRoot"); });
        engine::GameObject::create("OldRoot");
        std::vector<float> reported;
        slotkit::SimpleTween::value(nullptr, 0.0f, 1.0f, 1.0f).setOnUpdate([&](float v) {
            reported.push_back(v);
        });
        slotkit::SimpleTween* manager = slotkit::SimpleTween::instance();
        m_engine->scenes().loadSceneAsync("Next");
        step(3);
        QVERIFY(!m_engine->find("OldRoot"));
        QVERIFY(m_engine->find("NextRoot"));
        QCOMPARE(slotkit::SimpleTween::instance(), manager);
        // One report for each of the three frames, so the tween neither pauses nor restarts while
        // the scene is replaced.
        QCOMPARE(reported.size(), std::size_t(3));
    }

    void valueRunsOnGameTimeAndEndsOnTheEndValue() {
        std::vector<float> reported;
        int completed = 0;
        slotkit::SimpleTween::value(nullptr, 10.0f, 20.0f, 0.5f)
            .setEase(slotkit::EaseAnim::EaseInQuad)
            .setOnUpdate([&](float v) { reported.push_back(v); })
            .addCompleteCallBack([&] { ++completed; });
        step(3);
        // The 0.5 s take four frames. EaseInQuad squares the elapsed fraction: 0.25, 0.5 and 0.75
        // become 0.0625, 0.25 and 0.5625, each scaled by the range of 10 and added to 10.
        QCOMPARE(reported, (std::vector<float>{10.625f, 12.5f, 15.625f}));
        QCOMPARE(completed, 0);
        step();
        QCOMPARE(reported.back(), 20.0f);
        QCOMPARE(completed, 1);
        step(3);
        // Frames after the end add neither a report nor a completion.
        QCOMPARE(reported.size(), std::size_t(4));
        QCOMPARE(completed, 1);
    }

    void timeScaleSlowsTweens() {
        std::vector<float> reported;
        slotkit::SimpleTween::value(nullptr, 0.0f, 1.0f, 1.0f).setOnUpdate([&](float v) {
            reported.push_back(v);
        });
        engine::Time::setTimeScale(0.5f);
        step(2);
        // At half speed a frame counts as 0.0625 s, which is also the fraction of this one-second
        // tween.
        QCOMPARE(reported, (std::vector<float>{0.0625f, 0.125f}));
        engine::Time::setTimeScale(1.0f);
    }

    void delayEatsWholeFrames() {
        // 0.3 s of delay takes three frames of 0.125 s; the overshoot is not carried into the tween.
        std::vector<std::pair<long long, float>> reported;
        slotkit::SimpleTween::value(nullptr, 0.0f, 1.0f, 0.5f).setDelay(0.3f).setOnUpdate([&](float v) {
            reported.emplace_back(engine::Time::frameCount(), v);
        });
        step(3);
        QVERIFY(reported.empty());
        step(4);
        // The delay ends in frame 3 after 0.375 s. Frame 4 reports 0.125 / 0.5 = 0.25; carrying
        // over the spare 0.075 s would give 0.4 instead.
        const std::vector<std::pair<long long, float>> expected{{4, 0.25f}, {5, 0.5f}, {6, 0.75f}, {7, 1.0f}};
        QCOMPARE(reported, expected);
    }

    void tweenMadeDuringAFrameStartsInTheNext() {
        std::vector<long long> frames;
        slotkit::SimpleTween::value(nullptr, 0.0f, 1.0f, Dt).addCompleteCallBack([&] {
            slotkit::SimpleTween::value(nullptr, 0.0f, 1.0f, 1.0f).setOnUpdate([&](float) {
                frames.push_back(engine::Time::frameCount());
            });
        });
        step(3);
        // The first tween completes in frame 1 and its callback makes the second. A 1 in this list
        // would mean that the new tween had already advanced in the frame that made it.
        QCOMPARE(frames, (std::vector<long long>{2, 3}));
    }

    void vectorTweenEasesEachComponent() {
        std::vector<QVector3D> reported;
        slotkit::SimpleTween::value(nullptr, QVector3D(0, 10, -4), QVector3D(4, 10, 4), 0.25f)
            .setEase(slotkit::EaseAnim::EaseOutQuad)
            .setOnUpdate([&](QVector3D v) { reported.push_back(v); });
        step(2);
        // Halfway, EaseOutQuad gives 1 - 0.5 * 0.5 = 0.75, so x is 4 * 0.75 = 3 and z is -4 + 8 *
        // 0.75 = 2. The y component has equal ends and must stay at 10.
        QCOMPARE(reported, (std::vector<QVector3D>{QVector3D(3, 10, 2), QVector3D(4, 10, 4)}));
    }

    void moveSetsTheWorldPosition() {
        engine::GameObject* parent = engine::GameObject::create("Parent");
        parent->transform()->setLocalPosition(QVector3D(100, 0, 0));
        engine::GameObject* coin = engine::GameObject::create("Coin", parent);
        slotkit::SimpleTween::move(coin, QVector3D(0, 0, 0), QVector3D(8, 0, 0), 0.5f);
        step(2);
        QCOMPARE(coin->transform()->position(), QVector3D(4, 0, 0));
        // The tween writes world coordinates, so the parent's offset shows up in the local
        // position: 4 - 100 = -96.
        QCOMPARE(coin->transform()->localPosition(), QVector3D(-96, 0, 0));
    }

    void destroyedObjectStillGetsCallbacksButStopsMoving() {
        engine::GameObject* coin = engine::GameObject::create("Coin");
        std::vector<QVector3D> reported;
        int completed = 0;
        slotkit::SimpleTween::move(coin, QVector3D(0, 0, 0), QVector3D(4, 0, 0), 0.5f)
            .setOnUpdate([&](QVector3D v) { reported.push_back(v); })
            .addCompleteCallBack([&] { ++completed; });
        step();
        // From here on coin must not be dereferenced; the later checks look the object up by name
        // and rely on the collected reports.
        engine::Object::destroy(coin);
        step(3);
        QVERIFY(!m_engine->find("Coin"));
        // One report before the destruction and three after it, so the tween runs its full four
        // frames and completes without its object.
        QCOMPARE(reported.size(), std::size_t(4));
        QCOMPARE(reported.back(), QVector3D(4, 0, 0));
        QCOMPARE(completed, 1);
    }

    void cycledTweenCompletesEveryCycle() {
        int completed = 0;
        std::vector<float> reported;
        // Keeping this reference past the completions works because the manager holds the tween in
        // its pool, and a cycled tween does not become free when a cycle ends.
        slotkit::SimpleTweenObject& tween = slotkit::SimpleTween::value(nullptr, 0.0f, 1.0f, 0.25f)
                                                .setCycled()
                                                .setOnUpdate([&](float v) { reported.push_back(v); })
                                                .addCompleteCallBack([&] { ++completed; });
        step(6);
        QCOMPARE(completed, 3);
        // A cycle lasts two frames and the next one starts again from 0, so the start value itself
        // is not reported.
        QCOMPARE(reported, (std::vector<float>{0.5f, 1.0f, 0.5f, 1.0f, 0.5f, 1.0f}));
        QVERIFY(!tween.isFree());
        tween.cancel(false);
        step(2);
        // Cancelling with false ends the cycling without counting as one more completion.
        QCOMPARE(completed, 3);
        QVERIFY(tween.isFree());
    }

    void cancelReportsByCondition_data() {
        QTest::addColumn<slotkit::CancelCondition>("condition");
        QTest::addColumn<bool>("onComplete");
        QTest::addColumn<float>("reported");
        // The column holds the last value reported once the cancel is done. Two of eight frames
        // have run by then, so the value as it stands is 2 + 8 * 0.25 = 4.
        QTest::newRow("as is") << slotkit::CancelCondition::AsIs << false << 4.0f;
        QTest::newRow("start value") << slotkit::CancelCondition::SetStartValue << false << 2.0f;
        QTest::newRow("end value, completing") << slotkit::CancelCondition::SetEndValue << true << 10.0f;
        QTest::newRow("as is, completing") << slotkit::CancelCondition::AsIs << true << 4.0f;
    }
    void cancelReportsByCondition() {
        QFETCH(slotkit::CancelCondition, condition);
        QFETCH(bool, onComplete);
        QFETCH(float, reported);
        std::vector<float> values;
        int completed = 0;
        slotkit::SimpleTweenObject& tween = slotkit::SimpleTween::value(nullptr, 2.0f, 10.0f, 1.0f)
                                                .setOnUpdate([&](float v) { values.push_back(v); })
                                                .addCompleteCallBack([&] { ++completed; });
        step(2);
        tween.cancel(onComplete, condition);
        QCOMPARE(values.back(), reported);
        QCOMPARE(completed, onComplete ? 1 : 0);
        QVERIFY(tween.isFree());

        // A second cancel and later frames change nothing.
        const std::size_t count = values.size();
        // The tween is already free, so even a cancel that asks for the end value and completion
        // must be ignored. The ten frames that follow are more than the whole second the tween
        // would have lasted.
        tween.cancel(true, slotkit::CancelCondition::SetEndValue);
        step(10);
        QCOMPARE(values.size(), count);
        QCOMPARE(completed, onComplete ? 1 : 0);
    }

    void cancelToValueReportsThatValue() {
        std::vector<float> values;
        slotkit::SimpleTweenObject& tween =
            slotkit::SimpleTween::value(nullptr, 0.0f, 1.0f, 1.0f).setOnUpdate([&](float v) {
                values.push_back(v);
            });
        step();
        // The float argument picks the overload that takes a value, which is both reported and
        // kept as the current value. It need not be a value the tween has reached: one frame gave
        // only 0.125.
        tween.cancel(false, 0.75f);
        QCOMPARE(values.back(), 0.75f);
        QCOMPARE(tween.currValue(), 0.75f);
    }

    void cancelByObjectAndById() {
        engine::GameObject* a = engine::GameObject::create("A");
        engine::GameObject* b = engine::GameObject::create("B");
        int aDone = 0, bDone = 0;
        slotkit::SimpleTween::value(a, 0.0f, 1.0f, 1.0f).addCompleteCallBack([&] { ++aDone; });
        slotkit::SimpleTween::value(a, 0.0f, 1.0f, 1.0f).addCompleteCallBack([&] { ++aDone; });
        const int bId =
            slotkit::SimpleTween::value(b, 0.0f, 1.0f, 1.0f).addCompleteCallBack([&] { ++bDone; }).id();
        step();
        slotkit::SimpleTween::cancel(a, true);
        // Cancelling by object reaches both tweens of a and leaves b's alone.
        QCOMPARE(aDone, 2);
        QCOMPARE(bDone, 0);
        // A null object does not stand for every tween; b's keeps running until it is cancelled by
        // id.
        slotkit::SimpleTween::cancel(nullptr, true);
        QCOMPARE(bDone, 0);
        slotkit::SimpleTween::cancel(bId, true);
        QCOMPARE(bDone, 1);
    }

    void forceCancelAllReportsNothing() {
        int calls = 0;
        slotkit::SimpleTween::value(nullptr, 0.0f, 1.0f, 1.0f)
            .setOnUpdate([&](float) { ++calls; })
            .addCompleteCallBack([&] { ++calls; });
        slotkit::SimpleTween::forceCancelAll();
        // Ten frames outlast the eight that the tween needed, so a late completion would be
        // counted too.
        step(10);
        QCOMPARE(calls, 0);
    }

    void freeTweensAreReusedWithNewIds() {
        const int first = slotkit::SimpleTween::value(nullptr, 0.0f, 1.0f, Dt).id();
        step();
        slotkit::SimpleTweenObject& second = slotkit::SimpleTween::value(nullptr, 5.0f, 6.0f, 1.0f);
        // The first tween ended after one frame and became free, so the second call takes it over
        // and the pool does not grow.
        QCOMPARE(slotkit::SimpleTween::tweenObjects().size(), std::size_t(1));
        // Ids rise with each use even though the object is the same, which is how a kept id can be
        // told to be out of date.
        QVERIFY(second.id() > first);
        QCOMPARE(second.easeAnim(), slotkit::EaseAnim::EaseLinear);
        QCOMPARE(second.delay(), 0.0f);
        QVERIFY(!second.isCycled());
        // The old id no longer reaches the reused tween.
        slotkit::SimpleTween::cancel(first, false);
        QVERIFY(!second.isFree());
    }

    void poolShrinksByOneFreeTweenPerFrameFrom51() {
        // 55 tweens finish in the first frame and 5 run for 100 s, far longer than the 12 frames
        // stepped here.
        for (int i = 0; i < 60; ++i)
            slotkit::SimpleTween::value(nullptr, 0.0f, 1.0f, i < 55 ? Dt : 100.0f);
        QCOMPARE(slotkit::SimpleTween::tweenObjects().size(), std::size_t(60));
        std::vector<std::size_t> sizes;
        for (int frame = 0; frame < 12; ++frame) {
            step();
            sizes.push_back(slotkit::SimpleTween::tweenObjects().size());
        }
        // The first removal falls in the same frame in which the short tweens finish, giving 59.
        // The tenth frame goes from 51 to 50, and there the shrinking stops although 45 free
        // tweens remain.
        const std::vector<std::size_t> expected{59, 58, 57, 56, 55, 54, 53, 52, 51, 50, 50, 50};
        QCOMPARE(sizes, expected);
        // The long tweens are still running.
        int running = 0;
        for (const auto& tween : slotkit::SimpleTween::tweenObjects())
            running += tween->isFree() ? 0 : 1;
        QCOMPARE(running, 5);
    }

    void removedTweenStopsAndLeavesThePool() {
        int calls = 0;
        const int id = slotkit::SimpleTween::value(nullptr, 0.0f, 1.0f, 1.0f)
                           .setOnUpdate([&](float) { ++calls; })
                           .addCompleteCallBack([&] { ++calls; })
                           .id();
        step();
        QCOMPARE(calls, 1);
        slotkit::SimpleTween::remove(id);
        step(10);
        // Removal is silent: the count stays at the single update from the first frame, with no
        // completion added.
        QCOMPARE(calls, 1);
        QVERIFY(slotkit::SimpleTween::tweenObjects().empty());
    }

    void completionMayReuseItsOwnTween() {
        // The finished tween cancels itself from its completion and a new tween takes its place in the pool.
        std::vector<float> second;
        slotkit::SimpleTweenObject* first = &slotkit::SimpleTween::value(nullptr, 0.0f, 1.0f, Dt);
        first->addCompleteCallBack([&] {
            // Cancelling inside the completion frees the tween while the manager is still
            // finishing it. If the manager reset it after the callback returned, the new tween
            // would be lost and second would stay empty.
            first->cancel(false);
            slotkit::SimpleTween::value(nullptr, 0.0f, 2.0f, 0.25f).setOnUpdate([&](float v) {
                second.push_back(v);
            });
        });
        step(3);
        QCOMPARE(second, (std::vector<float>{1.0f, 2.0f}));
    }

    void delayActionAndColour() {
        int fired = 0;
        slotkit::TweenExt::delayAction(nullptr, 0.25f, [&] { ++fired; });
        std::vector<QColor> colours;
        int done = 0;
        slotkit::TweenExt::tweenColor(
            nullptr, QColor(0, 0, 0, 0), QColor(255, 255, 255, 255), 0.25f, 0.1f,
            [&](QColor c) { colours.push_back(c); }, [&] { ++done; });
        // The action is due after 0.25 s, in the second frame. The colour's 0.1 s delay uses up
        // the first frame, so its two-frame run reports in frames 2 and 3.
        step();
        QCOMPARE(fired, 0);
        step();
        QCOMPARE(fired, 1);
        step();
        QCOMPARE(colours.size(), std::size_t(2));
        // Colour channels are stored as integers, so one half is not exact. The tolerance is still
        // too tight for 8-bit steps, where 128 / 255 is about 0.502.
        QVERIFY(std::abs(colours[0].alphaF() - 0.5f) < 1e-3f);
        QCOMPARE(colours[1], QColor(255, 255, 255, 255));
        QCOMPARE(done, 1);
    }

private:
    std::unique_ptr<engine::Engine> m_engine;
};

QTEST_GUILESS_MAIN(TestSimpleTween)
#include "tst_SimpleTween.moc"
