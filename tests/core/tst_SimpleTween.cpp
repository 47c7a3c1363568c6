/*
 * Starts tweens through the static SimpleTween and TweenExt calls, steps frames of 0.125 s by
 * hand, and checks what the callbacks reported and when. That frame length and most of the values
 * are exact in binary, so floats can be compared directly. The tweens live in a pool held by a
 * manager that appears on first use; a finished or cancelled tween becomes free and is handed out
 * again under a new id. References and ids returned by Value are therefore good for one run of a
 * tween, which several tests here rely on.
 */
#include "FrameStep.h"
#include "core/SimpleTween.h"
#include "core/TweenExt.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"

#include <QTest>

#include <memory>

using namespace Torvik;

// Lets the enum travel through QVariant as a test data column. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(Torvik::CancelCondition)

// The kit's tween manager and its pooled tweens, on hand-stepped game time.
class TestSimpleTween : public QObject {
    Q_OBJECT

private slots:
    // A new engine per test means no manager and an empty pool at the start; the checks on pool
    // sizes and root counts depend on that.
    void init() { m_engine = std::make_unique<Engine>(); }
    void cleanup() { m_engine.reset(); }

    // The first Value call creates the manager's object and a second one finds it again, so the
    // number of roots stays at one.
    void managerIsMadeOnFirstUse() {
        QVERIFY(!m_engine->find("SimpleTween"));
        SimpleTween::Value(nullptr, 0.0f, 1.0f, 1.0f);
        GameObject* object = m_engine->find("SimpleTween");
        QVERIFY(object);
        QCOMPARE(object->getComponent<SimpleTween>(), SimpleTween::Instance());
        SimpleTween::Value(nullptr, 0.0f, 1.0f, 1.0f);
        QCOMPARE(int(m_engine->roots().size()), 1);
    }

    // The manager must not go with the scene that was current when it was made. Three frames give
    // three reports, so the running tween misses none during the switch either.
    void managerAndItsTweensSurviveASceneLoad() {
        m_engine->scenes().registerScene("Next", [] { GameObject::create("NextRoot"); });
        GameObject::create("OldRoot");
        std::vector<float> reported;
        SimpleTween::Value(nullptr, 0.0f, 1.0f, 1.0f).SetOnUpdate([&](float v) { reported.push_back(v); });
        SimpleTween* manager = SimpleTween::Instance();
        m_engine->scenes().loadSceneAsync("Next");
        step(3);
        QVERIFY(!m_engine->find("OldRoot"));
        QVERIFY(m_engine->find("NextRoot"));
        QCOMPARE(SimpleTween::Instance(), manager);
        QCOMPARE(reported.size(), std::size_t(3));
    }

    void valueRunsOnGameTimeAndEndsOnTheEndValue() {
        std::vector<float> reported;
        int completed = 0;
        SimpleTween::Value(nullptr, 10.0f, 20.0f, 0.5f)
            .SetEase(EaseAnim::EaseInQuad)
            .SetOnUpdate([&](float v) { reported.push_back(v); })
            .AddCompleteCallBack([&] { ++completed; });
        step(3);
        // Each frame is a quarter of the 0.5 s, and the easing squares it: 0.25 becomes 0.0625,
        // which over a range of 10 gives 10.625; then 0.25 gives 12.5 and 0.5625 gives 15.625.
        QCOMPARE(reported, (std::vector<float>{10.625f, 12.5f, 15.625f}));
        QCOMPARE(completed, 0);
        step();
        QCOMPARE(reported.back(), 20.0f);
        QCOMPARE(completed, 1);
        // Once it has ended, the tween reports neither a value nor a completion again.
        step(3);
        QCOMPARE(reported.size(), std::size_t(4));
        QCOMPARE(completed, 1);
    }

    void timeScaleSlowsTweens() {
        std::vector<float> reported;
        SimpleTween::Value(nullptr, 0.0f, 1.0f, 1.0f).SetOnUpdate([&](float v) { reported.push_back(v); });
        Time::setTimeScale(0.5f);
        step(2);
        // At half speed a frame counts for 0.0625 s of the one-second tween.
        QCOMPARE(reported, (std::vector<float>{0.0625f, 0.125f}));
        // The scale is set through a static call, so it is put back rather than left to whatever
        // runs next.
        Time::setTimeScale(1.0f);
    }

    void delayEatsWholeFrames() {
        // 0.3 s of delay takes three frames of 0.125 s; the overshoot is not carried into the tween.
        std::vector<std::pair<long long, float>> reported;
        SimpleTween::Value(nullptr, 0.0f, 1.0f, 0.5f).SetDelay(0.3f).SetOnUpdate([&](float v) {
            reported.emplace_back(Time::frameCount(), v);
        });
        step(3);
        QVERIFY(reported.empty());
        step(4);
        // Frames 1 to 3 add up to 0.375 s and use up the delay. Frame 4 then starts from zero:
        // 0.125 of 0.5 s is 0.25. With the spare 0.075 s carried over, the first value would be
        // 0.4.
        const std::vector<std::pair<long long, float>> expected{{4, 0.25f}, {5, 0.5f}, {6, 0.75f}, {7, 1.0f}};
        QCOMPARE(reported, expected);
    }

    // The first tween lasts one frame and creates the second from its completion, while the
    // manager is still updating. The second must not be advanced in that same pass, so its reports
    // begin in frame 2.
    void tweenMadeDuringAFrameStartsInTheNext() {
        std::vector<long long> frames;
        SimpleTween::Value(nullptr, 0.0f, 1.0f, Dt).AddCompleteCallBack([&] {
            SimpleTween::Value(nullptr, 0.0f, 1.0f, 1.0f).SetOnUpdate([&](float) {
                frames.push_back(Time::frameCount());
            });
        });
        step(3);
        QCOMPARE(frames, (std::vector<long long>{2, 3}));
    }

    void vectorTweenEasesEachComponent() {
        std::vector<QVector3D> reported;
        SimpleTween::Value(nullptr, QVector3D(0, 10, -4), QVector3D(4, 10, 4), 0.25f)
            .SetEase(EaseAnim::EaseOutQuad)
            .SetOnUpdate([&](QVector3D v) { reported.push_back(v); });
        step(2);
        // Halfway, the easing gives 1 - 0.5 * 0.5 = 0.75: x goes from 0 to 3, z from -4 to 2, and
        // y stays at 10 because its ends are equal.
        QCOMPARE(reported, (std::vector<QVector3D>{QVector3D(3, 10, 2), QVector3D(4, 10, 4)}));
    }

    void moveSetsTheWorldPosition() {
        GameObject* parent = GameObject::create("Parent");
        parent->transform()->setLocalPosition(QVector3D(100, 0, 0));
        GameObject* coin = GameObject::create("Coin", parent);
        SimpleTween::Move(coin, QVector3D(0, 0, 0), QVector3D(8, 0, 0), 0.5f);
        step(2);
        QCOMPARE(coin->transform()->position(), QVector3D(4, 0, 0));
        // World x is 4 halfway through; below a parent at 100 that makes a local x of -96.
        QCOMPARE(coin->transform()->localPosition(), QVector3D(-96, 0, 0));
    }

    // A tween may outlive the object it moves. It then has to leave the transform alone but still
    // run to its end, so that whoever waits for the completion gets it: one report before the
    // destruction and three after.
    void destroyedObjectStillGetsCallbacksButStopsMoving() {
        GameObject* coin = GameObject::create("Coin");
        std::vector<QVector3D> reported;
        int completed = 0;
        SimpleTween::Move(coin, QVector3D(0, 0, 0), QVector3D(4, 0, 0), 0.5f)
            .SetOnUpdate([&](QVector3D v) { reported.push_back(v); })
            .AddCompleteCallBack([&] { ++completed; });
        step();
        Object::destroy(coin);
        step(3);
        QVERIFY(!m_engine->find("Coin"));
        QCOMPARE(reported.size(), std::size_t(4));
        QCOMPARE(reported.back(), QVector3D(4, 0, 0));
        QCOMPARE(completed, 1);
    }

    // Each 0.25 s cycle takes two frames, so six frames complete three times. A cycle starts again
    // from the start value instead of running backwards, and the tween is not free until it is
    // cancelled.
    void cycledTweenCompletesEveryCycle() {
        int completed = 0;
        std::vector<float> reported;
        SimpleTweenObject& tween = SimpleTween::Value(nullptr, 0.0f, 1.0f, 0.25f)
                                       .SetCycled()
                                       .SetOnUpdate([&](float v) { reported.push_back(v); })
                                       .AddCompleteCallBack([&] { ++completed; });
        step(6);
        QCOMPARE(completed, 3);
        QCOMPARE(reported, (std::vector<float>{0.5f, 1.0f, 0.5f, 1.0f, 0.5f, 1.0f}));
        QVERIFY(!tween.IsFree());
        tween.Cancel(false);
        step(2);
        QCOMPARE(completed, 3);
        QVERIFY(tween.IsFree());
    }

    // The test cancels after two frames, a quarter of the way from 2 to 10, so the value as it
    // stands is 2 + 8 * 0.25 = 4. The other conditions make the cancel report the start value or
    // the end value instead.
    void cancelReportsByCondition_data() {
        QTest::addColumn<CancelCondition>("condition");
        QTest::addColumn<bool>("onComplete");
        QTest::addColumn<float>("reported");
        QTest::newRow("as is") << CancelCondition::AsIs << false << 4.0f;
        QTest::newRow("start value") << CancelCondition::SetStartValue << false << 2.0f;
        QTest::newRow("end value, completing") << CancelCondition::SetEndValue << true << 10.0f;
        QTest::newRow("as is, completing") << CancelCondition::AsIs << true << 4.0f;
    }
    void cancelReportsByCondition() {
        QFETCH(CancelCondition, condition);
        QFETCH(bool, onComplete);
        QFETCH(float, reported);
        std::vector<float> values;
        int completed = 0;
        SimpleTweenObject& tween = SimpleTween::Value(nullptr, 2.0f, 10.0f, 1.0f)
                                       .SetOnUpdate([&](float v) { values.push_back(v); })
                                       .AddCompleteCallBack([&] { ++completed; });
        step(2);
        // The flag decides whether completion callbacks run, independently of which value is
        // reported last.
        tween.Cancel(onComplete, condition);
        QCOMPARE(values.back(), reported);
        QCOMPARE(completed, onComplete ? 1 : 0);
        QVERIFY(tween.IsFree());

        // A second cancel and later frames change nothing.
        const std::size_t count = values.size();
        tween.Cancel(true, CancelCondition::SetEndValue);
        // Ten frames are 1.25 s, longer than the tween would have run, so a tween that was still
        // alive would show itself.
        step(10);
        QCOMPARE(values.size(), count);
        QCOMPARE(completed, onComplete ? 1 : 0);
    }

    // This form of Cancel takes the value itself, which need not be one the tween had reached; it
    // is reported and also remains as the current value.
    void cancelToValueReportsThatValue() {
        std::vector<float> values;
        SimpleTweenObject& tween =
            SimpleTween::Value(nullptr, 0.0f, 1.0f, 1.0f).SetOnUpdate([&](float v) { values.push_back(v); });
        step();
        tween.Cancel(false, 0.75f);
        QCOMPARE(values.back(), 0.75f);
        QCOMPARE(tween.currValue(), 0.75f);
    }

    // Cancelling by object reaches all tweens started for that object and no others, while an id
    // reaches a single one.
    void cancelByObjectAndById() {
        GameObject* a = GameObject::create("A");
        GameObject* b = GameObject::create("B");
        int aDone = 0, bDone = 0;
        SimpleTween::Value(a, 0.0f, 1.0f, 1.0f).AddCompleteCallBack([&] { ++aDone; });
        SimpleTween::Value(a, 0.0f, 1.0f, 1.0f).AddCompleteCallBack([&] { ++aDone; });
        const int bId = SimpleTween::Value(b, 0.0f, 1.0f, 1.0f).AddCompleteCallBack([&] { ++bDone; }).ID();
        step();
        SimpleTween::Cancel(a, true);
        QCOMPARE(aDone, 2);
        QCOMPARE(bDone, 0);
        // Null does not mean every tween: the one that belongs to b keeps running.
        SimpleTween::Cancel(nullptr, true);
        QCOMPARE(bDone, 0);
        SimpleTween::Cancel(bId, true);
        QCOMPARE(bDone, 1);
    }

    // Unlike Cancel with its flag set, this drops the tweens without any callback; the 1.25 s
    // stepped afterwards would have seen the one-second tween to its end.
    void forceCancelAllReportsNothing() {
        int calls = 0;
        SimpleTween::Value(nullptr, 0.0f, 1.0f, 1.0f)
            .SetOnUpdate([&](float) { ++calls; })
            .AddCompleteCallBack([&] { ++calls; });
        SimpleTween::ForceCancelAll();
        step(10);
        QCOMPARE(calls, 0);
    }

    void freeTweensAreReusedWithNewIds() {
        const int first = SimpleTween::Value(nullptr, 0.0f, 1.0f, Dt).ID();
        // One frame is the whole length of the first tween, so it is free when the second is
        // requested.
        step();
        SimpleTweenObject& second = SimpleTween::Value(nullptr, 5.0f, 6.0f, 1.0f);
        // Still one entry, so the second tween took over the finished one. The larger id is what
        // tells the two uses apart, and why an id kept from the first cannot cancel the second.
        QCOMPARE(SimpleTween::tweenObjects().size(), std::size_t(1));
        QVERIFY(second.ID() > first);
        QCOMPARE(second.easeAnim(), EaseAnim::EaseLinear);
        QCOMPARE(second.delay(), 0.0f);
        QVERIFY(!second.IsCycled());
        // The old id no longer reaches the reused tween.
        SimpleTween::Cancel(first, false);
        QVERIFY(!second.IsFree());
    }

    void poolShrinksByOneFreeTweenPerFrameFrom51() {
        // 55 tweens end in the first frame and five run far beyond the test, so the pool holds
        // both free and busy entries while it shrinks.
        for (int i = 0; i < 60; ++i)
            SimpleTween::Value(nullptr, 0.0f, 1.0f, i < 55 ? Dt : 100.0f);
        QCOMPARE(SimpleTween::tweenObjects().size(), std::size_t(60));
        std::vector<std::size_t> sizes;
        for (int frame = 0; frame < 12; ++frame) {
            step();
            sizes.push_back(SimpleTween::tweenObjects().size());
        }
        // The first drop comes in the same frame in which the tweens end. After ten frames the
        // pool is at 50 and stays there, with 45 free tweens kept for reuse.
        const std::vector<std::size_t> expected{59, 58, 57, 56, 55, 54, 53, 52, 51, 50, 50, 50};
        QCOMPARE(sizes, expected);
        // The long tweens are still running.
        int running = 0;
        for (const auto& tween : SimpleTween::tweenObjects())
            running += tween->IsFree() ? 0 : 1;
        QCOMPARE(running, 5);
    }

    // Remove takes the tween out of the pool altogether, where Cancel leaves it there as free, and
    // it calls neither callback.
    void removedTweenStopsAndLeavesThePool() {
        int calls = 0;
        const int id = SimpleTween::Value(nullptr, 0.0f, 1.0f, 1.0f)
                           .SetOnUpdate([&](float) { ++calls; })
                           .AddCompleteCallBack([&] { ++calls; })
                           .ID();
        step();
        QCOMPARE(calls, 1);
        SimpleTween::Remove(id);
        step(10);
        QCOMPARE(calls, 1);
        QVERIFY(SimpleTween::tweenObjects().empty());
    }

    void completionMayReuseItsOwnTween() {
        // The finished tween cancels itself from its completion and a new tween takes its place in the pool.
        std::vector<float> second;
        SimpleTweenObject* first = &SimpleTween::Value(nullptr, 0.0f, 1.0f, Dt);
        // By the time this callback returns, the finished object may already be running the new
        // tween. The manager must not free it afterwards, or the new tween would be lost. Frames 2
        // and 3 report 1 and 2, half and all of its 0.25 s.
        first->AddCompleteCallBack([&] {
            first->Cancel(false);
            SimpleTween::Value(nullptr, 0.0f, 2.0f, 0.25f).SetOnUpdate([&](float v) { second.push_back(v); });
        });
        step(3);
        QCOMPARE(second, (std::vector<float>{1.0f, 2.0f}));
    }

    void delayActionAndColour() {
        int fired = 0;
        TweenExt::DelayAction(nullptr, 0.25f, [&] { ++fired; });
        std::vector<QColor> colours;
        int done = 0;
        // The last two numbers are duration and delay: 0.1 s of delay uses up frame 1, and the
        // 0.25 s then take frames 2 and 3, giving two colours.
        TweenExt::TweenColor(
            nullptr, QColor(0, 0, 0, 0), QColor(255, 255, 255, 255), 0.25f, 0.1f,
            [&](QColor c) { colours.push_back(c); }, [&] { ++done; });
        step();
        QCOMPARE(fired, 0);
        step();
        QCOMPARE(fired, 1);
        step();
        QCOMPARE(colours.size(), std::size_t(2));
        // QColor keeps its channels as integers, so half opacity is only nearly 0.5 and needs a
        // tolerance.
        QVERIFY(std::abs(colours[0].alphaF() - 0.5f) < 1e-3f);
        QCOMPARE(colours[1], QColor(255, 255, 255, 255));
        QCOMPARE(done, 1);
    }

private:
    std::unique_ptr<Engine> m_engine;
};

QTEST_GUILESS_MAIN(TestSimpleTween)
#include "tst_SimpleTween.moc"
