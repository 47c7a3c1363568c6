#include "engine/Cloneable.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RandomSource.h"
#include "slots/BoardSearchRoutine.h"
#include "slots/InstantSlotPayTable.h"
#include "slots/SlotBoardSearch.h"
#include "slots/SlotLayoutTable.h"
#include "support/GameTime.h"

#include <QtTest>

namespace {

// The spin's owner: a search of its own and a routine that composes on game time.
class Spinner : public Cloneable<Spinner> {
public:
    explicit Spinner(std::uint32_t seed)
        : layout(SlotLayoutTable::builtIn().layout(BoardLayout::Layout3x5)), random(seed),
          search(layout, calculation, InstantSlotPayTable::builtIn().symbolCount, cache, random) {
        calculation.symbols = InstantSlotPayTable::builtIn().symbols;
        calculation.maxLines = InstantSlotPayTable::builtIn().maxLines;
    }
    Spinner(const Spinner& other) : Spinner(0) { (void)other; }

    Routine spin(BoardRequest request) {
        co_await composeBoardOnGameTime(search, request);
        doneOnFrame = Time::frameCount();
    }

    const SlotLayout& layout;
    SlotCombinationCalculation calculation;
    RtpBoardCache cache;
    SeededRandom random;
    SlotBoardSearch search;
    long long doneOnFrame = -1;
};

BoardRequest request(float target) {
    BoardRequest r;
    r.currentBetPerLine = 1;
    r.moneyToGiveRound = target;
    r.rtp = target / 9;
    return r;
}

} // namespace

class BoardSearchRoutineTest : public QObject {
    Q_OBJECT
private slots:
    void spreadsAttemptsOverFrames() {
        Engine engine;
        auto* spinner = GameObject::create("Spin")->addComponent<Spinner>(5);
        // No board pays this much: every attempt runs, twenty a frame.
        const long long startFrame = Time::frameCount();
        spinner->startRoutine(spinner->spin(request(1e6f)));
        GameTime::stepFrames(1, 1.0f / 60);
        QCOMPARE(spinner->doneOnFrame, -1);
        GameTime::stepFrames(1000, 1.0f / 60);
        QVERIFY(spinner->doneOnFrame > 0);

        const int attempts = spinner->search.outcome().attempts;
        QVERIFY(attempts >= 3000);
        QCOMPARE(spinner->doneOnFrame - startFrame,
                 (attempts + SlotBoardSearch::attemptsPerFrame - 1) / SlotBoardSearch::attemptsPerFrame);

        // The same seed at once gives the same board.
        Spinner atOnce(5);
        const BoardOutcome& direct = atOnce.search.run(request(1e6f));
        QCOMPARE(direct.board, spinner->search.outcome().board);
        QCOMPARE(direct.attempts, attempts);
    }

    void zeroTargetFinishesWithoutWaiting() {
        Engine engine;
        auto* spinner = GameObject::create("Spin")->addComponent<Spinner>(1);
        spinner->startRoutine(spinner->spin(request(0)));
        QCOMPARE(spinner->doneOnFrame, Time::frameCount());
        QCOMPARE(spinner->search.outcome().FinalPayout, 0.0f);
    }
};

QTEST_GUILESS_MAIN(BoardSearchRoutineTest)
#include "tst_BoardSearchRoutine.moc"
