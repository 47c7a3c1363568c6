/*
 * Checks that a board search spread over frames uses the number of frames its attempts call for,
 * and ends on the same board as a search run in one go. Spinner holds the search with everything
 * it works on; its routine awaits composeBoardOnGameTime and then notes the frame it finished on.
 * The tests start that routine, step game time and compare the noted frame and the outcome.
 */
#include "MoneyText.h"

#include "engine/platform/RandomSource.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "slots/BoardSearchRoutine.h"
#include "slots/InstantSlotPayTable.h"
#include "slots/SlotBoardSearch.h"
#include "slots/SlotLayoutTable.h"
#include "support/GameTime.h"

#include <QtTest>

namespace {

// The spin's owner: a search of its own and a routine that composes on game time.
class Spinner : public engine::Cloneable<Spinner> {
public:
    // The symbols and lines are filled in after search has been constructed with calculation, but
    // before a search can run.
    explicit Spinner(std::uint32_t seed)
        : layout(slots::SlotLayoutTable::builtIn().layout(slots::BoardLayout::Layout3x5)), random(seed),
          search(layout, calculation, slots::InstantSlotPayTable::builtIn().symbolCount, cache, random) {
        calculation.symbols = slots::InstantSlotPayTable::builtIn().symbols;
        calculation.maxLines = slots::InstantSlotPayTable::builtIn().maxLines;
    }
    // Carries nothing over from the other: the copy is a new Spinner with seed 0 and its own
    // cache, random source and search.
    Spinner(const Spinner& other) : Spinner(0) { (void)other; }

    // The request is taken by value, so the coroutine keeps its own copy while suspended; the
    // tests pass temporaries.
    engine::Routine spin(slots::BoardRequest request) {
        co_await slots::composeBoardOnGameTime(search, request);
        doneOnFrame = engine::Time::frameCount();
    }

    // The order of these members matters: they are initialised as declared, and search is
    // constructed from the ones above it.
    const slots::SlotLayout& layout;
    slots::SlotCombinationCalculation calculation;
    slots::RtpBoardCache cache;
    engine::SeededRandom random;
    slots::SlotBoardSearch search;
    // Stays -1 until the routine has run to its end.
    long long doneOnFrame = -1;
};

// At 1 a line on the 9 lines.
slots::BoardRequest request(engine::Money target) {
    slots::BoardRequest r;
    r.currentBetPerLine = slots::BetPerLine(engine::Money::fromWhole(9), 9);
    r.moneyToGiveRound = target;
    // The same target over the same bet of 9, so a target of 18 is an rtp of 2.
    r.rtp = slots::Rtp(target, engine::Money::fromWhole(9));
    return r;
}

} // namespace

class BoardSearchRoutineTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void spreadsAttemptsOverFrames() {
        engine::Engine engine;
        auto* spinner = engine::GameObject::create("Spin")->addComponent<Spinner>(5);
        // No board pays this much: every attempt runs, twenty a frame.
        const long long startFrame = engine::Time::frameCount();
        spinner->startRoutine(spinner->spin(request(amount("1000000"))));
        // One frame covers twenty attempts, far from the 3000 or more expected below, so the
        // routine must still be waiting.
        GameTime::stepFrames(1, 1.0f / 60);
        QCOMPARE(spinner->doneOnFrame, -1);
        // Room for 20000 attempts; the frames left over after the search do not change
        // doneOnFrame.
        GameTime::stepFrames(1000, 1.0f / 60);
        QVERIFY(spinner->doneOnFrame > 0);

        const int attempts = spinner->search.outcome().attempts;
        QVERIFY(attempts >= 3000);
        // Attempts are divided by the frame's share and rounded up, because a part-filled last
        // frame counts as a whole one: 3001 attempts would take 151 frames.
        QCOMPARE(spinner->doneOnFrame - startFrame,
                 (attempts + slots::SlotBoardSearch::attemptsPerFrame - 1) /
                     slots::SlotBoardSearch::attemptsPerFrame);

        // The same seed at once gives the same board.
        Spinner atOnce(5);
        // Splitting the search must not change the order of its draws, or the board and the
        // attempt count would differ here.
        const slots::BoardOutcome& direct = atOnce.search.run(request(amount("1000000")));
        QCOMPARE(direct.board, spinner->search.outcome().board);
        QCOMPARE(direct.attempts, attempts);
    }

    void zeroTargetFinishesWithoutWaiting() {
        engine::Engine engine;
        auto* spinner = engine::GameObject::create("Spin")->addComponent<Spinner>(1);
        spinner->startRoutine(spinner->spin(request(engine::Money())));
        // No frame has been stepped: startRoutine ran the coroutine to its end, so a zero target
        // never suspends it.
        QCOMPARE(spinner->doneOnFrame, engine::Time::frameCount());
        QCOMPARE(spinner->search.outcome().finalPayout, engine::Money());
    }
};

QTEST_GUILESS_MAIN(BoardSearchRoutineTest)
#include "tst_BoardSearchRoutine.moc"
