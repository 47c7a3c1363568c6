#include "roulette/BetPool.h"
#include "roulette/BetSpace.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

#include <QtTest>

using namespace roulette;
using engine::Money;

// The chips of the cloth's spaces: each bet's chip is its own, so a refusal takes back only what its tap
// laid.
class TestBetSpace : public QObject {
    Q_OBJECT

private:
    BetSpace* makeSpace(const QString& name, std::vector<int> numbers) {
        engine::GameObject* object = engine::GameObject::create(name);
        auto* space = object->addComponent<BetSpace>();
        space->winningNumbers = std::move(numbers);
        space->betType = space->winningNumbers.size() == 1 ? BetType::Straight : BetType::Split;
        space->stack = engine::GameObject::create("ChipStack", object)->addComponent<ChipStack>();
        return space;
    }

private Q_SLOTS:
    void init() { BetSpace::BetsEnabled = true; }

    void aLaterBetRaisesTheStakeWithoutASecondChip() {
        engine::Engine engine;
        BetSpace* space = makeSpace("high17", {17});
        QVERIFY(space->ApplyBet(10) != 0);
        QCOMPARE(space->ApplyBet(50), 0);
        QCOMPARE(space->total_bet, Money::fromWhole(60));
        QCOMPARE(space->stack->chips().size(), std::size_t(1));
        QCOMPARE(space->stack->stake, Money::fromWhole(60));
    }

    void aRefusalTakesBackOnlyItsOwnChip() {
        engine::Engine engine;
        BetSpace* first = makeSpace("high17", {17});
        BetSpace* next = makeSpace("high18", {18});
        const int firstChip = first->ApplyBet(10);
        const int nextChip = next->ApplyBet(10);
        // The refusal of the first tap arrives late, after the next space was tapped.
        first->RefuseBet(firstChip, 10);
        QVERIFY(first->stack->chips().empty());
        QCOMPARE(first->total_bet, Money());
        QCOMPARE(first->betnum, 0);
        QCOMPARE(next->stack->chips().size(), std::size_t(1));
        QCOMPARE(next->stack->chips().front().id, nextChip);
        QCOMPARE(next->total_bet, Money::fromWhole(10));
    }

    void aRefusedRaiseKeepsTheAcceptedChip() {
        engine::Engine engine;
        BetSpace* space = makeSpace("high17", {17});
        space->ApplyBet(10);
        const int raise = space->ApplyBet(50);
        space->RefuseBet(raise, 50);
        QCOMPARE(space->stack->chips().size(), std::size_t(1));
        QCOMPARE(space->total_bet, Money::fromWhole(10));
        // The space stays taken for this round: a new bet raises it again.
        QCOMPARE(space->ApplyBet(5), 0);
        QCOMPARE(space->total_bet, Money::fromWhole(15));
    }

    // The server returns one row per earlier bet; a space keeps one chip however many rows name it.
    void repeatedBetsLayOneChipPerSpace() {
        engine::Engine engine;
        BetSpace* space = makeSpace("high17", {17});
        QVERIFY(space->ApplyPreviousBet(Money::fromWhole(10)) != 0);
        QCOMPARE(space->ApplyPreviousBet(Money::fromWhole(20)), 0);
        QCOMPARE(space->stack->chips().size(), std::size_t(1));
        QCOMPARE(space->total_bet, Money::fromWhole(30));
        // A tapped bet already lying there is raised the same way.
        BetSpace* tapped = makeSpace("high18", {18});
        tapped->ApplyBet(5);
        QCOMPARE(tapped->ApplyPreviousBet(Money::fromWhole(10)), 0);
        QCOMPARE(tapped->stack->chips().size(), std::size_t(1));
        QCOMPARE(tapped->total_bet, Money::fromWhole(15));
    }

    // A 204 or 226 leaves the chip lying; only the stake the server did not take goes.
    void aRefusedStakeLeavesTheChip() {
        engine::Engine engine;
        BetSpace* space = makeSpace("high17", {17});
        space->ApplyBet(10);
        space->RefuseStake(10);
        QCOMPARE(space->stack->chips().size(), std::size_t(1));
        QCOMPARE(space->total_bet, Money());
        QCOMPARE(space->stack->stake, Money());
        QCOMPARE(space->ApplyBet(5), 0);
    }

    // Undo takes the newest booked bet off its space; the chip goes with the space's last stake.
    void thePoolUndoesNewestFirstAndClearsAll() {
        engine::Engine engine;
        BetSpace* first = makeSpace("high17", {17});
        BetSpace* second = makeSpace("red", {1, 3, 5});
        auto* pool = engine::GameObject::create("Pool")->addComponent<BetPool>();
        for (auto [space, code, value] : {std::tuple{first, 17, 10}, {second, 44, 50}, {first, 17, 5}}) {
            space->ApplyBet(value);
            pool->Add(space, code, value);
        }
        pool->Undo();
        QCOMPARE(first->total_bet, Money::fromWhole(10));
        QCOMPARE(first->stack->chips().size(), std::size_t(1));
        pool->Undo();
        QVERIFY(second->stack->chips().empty());
        QCOMPARE(second->betnum, 0);
        QCOMPARE(int(pool->footprints().size()), 1);
        QCOMPARE(pool->footprints().front().code, 17);
        second->ApplyBet(50);
        pool->Add(second, 44, 50);
        pool->Clear();
        QVERIFY(pool->empty());
        QVERIFY(first->stack->chips().empty());
        QVERIFY(second->stack->chips().empty());
        QCOMPARE(first->total_bet + second->total_bet, Money());
        // With nothing left, undo does nothing.
        pool->Undo();
        QVERIFY(pool->empty());
    }

    void theLocalEstimatePaysByTheNumbersCovered() {
        engine::Engine engine;
        BetSpace::numLenght = 36;
        BetSpace* straight = makeSpace("high10", {10});
        BetSpace* corner = makeSpace("7810n11", {7, 8, 10, 11});
        BetSpace* loser = makeSpace("high5", {5});
        straight->ApplyBet(10);
        corner->ApplyBet(10);
        loser->ApplyBet(10);
        QCOMPARE(straight->ResolveBet(10), Money::fromWhole(360));
        QCOMPARE(corner->ResolveBet(10), Money::fromWhole(90));
        QCOMPARE(loser->ResolveBet(10), Money());
        QVERIFY(loser->stack->chips().empty());
        QVERIFY(straight->highlighted);
        QVERIFY(!corner->highlighted);
        BetSpace::numLenght = 37;
        BetSpace* american = makeSpace("high3", {3});
        american->ApplyBet(10);
        QCOMPARE(american->ResolveBet(3), Money::fromWhole(370));
    }
};

QTEST_GUILESS_MAIN(TestBetSpace)
#include "tst_BetSpace.moc"
