#include "InstantSlotFixture.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "slots/FreeSpinManager.h"
#include "slots/MainLogic.h"
#include "slots/PayLineEvaluator.h"
#include "slots/SlotSocketIOManager.h"
#include "slots/SymbolValues.h"

#include <QtTest>

#include <numeric>

using Json = InstantSlotFixture::Json;

namespace {

const std::string spinPath = "/api/user/slot_spin";
const std::string payoutPath = "/api/user/slot_payout";

float boardPays(const slots::MainLogic& logic) {
    const slots::PayLineEvaluator evaluator(logic.layout(), logic.slotCalulationHelper.symbols,
                                            slots::SymbolValues(logic.normalSymbolCount),
                                            logic.currentBetPerLine);
    return evaluator.checkWinningLines(logic.board()).total;
}

} // namespace

// The instant slot's spin road against the stand-in admin host: the spin and payout requests, the board
// composed for the server's win, refused spins, the free spins' payout and auto spin.
class TestInstantSlot : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY2(m_fx.startPeer(), qPrintable(m_fx.peer.lastError())); }
    void cleanup() { m_fx.tearDown(); }

    // The replies come late in real time, as on a loaded machine: the spin waits for them.
    void spinShowsABoardForTheServersWinAndPostsItsPayout() {
        QVERIFY(m_fx.open(-1));
        m_fx.replySpin(InstantSlotFixture::accepted(25, 91), 200, 1500);
        m_fx.replyPayout(InstantSlotFixture::accepted(25, 116), 1500);
        QCOMPARE(m_fx.logic->userWalletText->text(), QString("100.00"));
        m_fx.network->PutBet();
        QVERIFY(m_fx.logic->disableTouch->activeSelf());
        QVERIFY(m_fx.stepUntil([&] { return !m_fx.logic->spinInProgress(); }));
        QVERIFY(m_fx.stepUntil([&] { return m_fx.logic->userWalletText->text() == "116.00"; }));

        const std::vector<Json> spins = m_fx.postsTo(spinPath);
        QCOMPARE(spins.size(), std::size_t(1));
        QCOMPARE(spins[0].dump(),
                 Json({{"user_id", "1001"}, {"token", "session-1"}, {"amount", "9"}, {"max_amount", "81"}})
                     .dump());
        const std::vector<Json> payouts = m_fx.postsTo(payoutPath);
        QCOMPARE(payouts.size(), std::size_t(1));
        QCOMPARE(payouts[0].dump(),
                 Json({{"user_id", "1001"}, {"token", "session-1"}, {"payout", "25.00"}, {"slot_id", "S1"}})
                     .dump());
        QCOMPARE(boardPays(*m_fx.logic), 25.0f);
        QCOMPARE(m_fx.logic->FinalPayout, 25.0f);
        QVERIFY(!m_fx.logic->fillLinesIndex.empty());
        QCOMPARE(m_fx.logic->instantiaedLines.size(), m_fx.logic->fillLinesIndex.size());
        QVERIFY(m_fx.logic->reelsHasStopped);
        QVERIFY(m_fx.logic->spinButton->interactable());
        QVERIFY(!m_fx.logic->disableTouch->activeSelf());
        QCOMPARE(engine::Engine::instance()
                     .findPath(QStringLiteral("Canvas/WinBox/mainWintext"))
                     ->getComponent<engine::Text>()
                     ->text(),
                 QString("25.00"));
    }

    // 402 and 406 toast the server's message; any other code, a failed call or a reply that is no record
    // only frees the controls.
    void refusedSpinStopsOnANoWinBoardAndFreesTheControls_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("toasts");
        QTest::newRow("402") << 200 << QByteArray(R"({"message":"Insufficient balance","code":402})")
                             << QStringList{"Insufficient balance"};
        QTest::newRow("406") << 200 << QByteArray(R"({"message":"Invalid amount","code":406})")
                             << QStringList{"Invalid amount"};
        QTest::newRow("405") << 200 << QByteArray(R"({"message":"Not allowed","code":405})") << QStringList{};
        QTest::newRow("403") << 200 << QByteArray(R"({"message":"Invalid user","code":403})")
                             << QStringList{};
        QTest::newRow("HTTP 500") << 500 << QByteArray(R"({"message":"oops","code":500})") << QStringList{};
        QTest::newRow("HTTP 405 with code 402")
            << 405 << QByteArray(R"({"message":"Insufficient balance","code":402})") << QStringList{};
        QTest::newRow("not json") << 200 << QByteArray(R"("busy")") << QStringList{};
    }

    void refusedSpinStopsOnANoWinBoardAndFreesTheControls() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QVERIFY(m_fx.open(-1));
        m_fx.replySpin(Json::parse(body.toStdString()), status);
        m_fx.replyPayout(InstantSlotFixture::accepted(0, 100));
        m_fx.network->PutBet();
        QVERIFY(m_fx.stepUntil([&] { return !m_fx.logic->spinInProgress(); }));
        QTEST(m_fx.toasts(), "toasts");
        QVERIFY(m_fx.logic->reelsHasStopped);
        QCOMPARE(boardPays(*m_fx.logic), 0.0f);
        QVERIFY(m_fx.logic->spinButton->interactable());
        QVERIFY(!m_fx.logic->disableTouch->activeSelf());
        QCOMPARE(m_fx.logic->userWalletText->text(), QString("100.00"));

        // The next spin runs alone: one board and one payout.
        m_fx.replySpin(InstantSlotFixture::accepted(10, 91, "S2"));
        m_fx.replyPayout(InstantSlotFixture::accepted(10, 101));
        m_fx.network->PutBet();
        m_fx.network->PutBet();
        QVERIFY(m_fx.stepUntil([&] { return !m_fx.logic->spinInProgress(); }));
        QVERIFY(m_fx.stepUntil([&] { return m_fx.logic->userWalletText->text() == "101.00"; }));
        m_fx.settle(3.0);
        QCOMPARE(m_fx.postsTo(spinPath).size(), std::size_t(2));
        const std::vector<Json> payouts = m_fx.postsTo(payoutPath);
        QCOMPARE(payouts.size(), std::size_t(1));
        QCOMPARE(payouts[0]["payout"], "10.00");
        QCOMPARE(payouts[0]["slot_id"], "S2");
    }

    void theReturnFieldNeverTouchesTheWin() {
        QVERIFY(m_fx.open(-1));
        engine::InputField* field = m_fx.logic->moneyReturnField.get();
        field->setText("100");
        m_fx.logic->moneyRangeAdjust(field->text());
        QCOMPARE(field->text(), QString("45"));
        QCOMPARE(m_fx.logic->moneyToGive, 0.0f);

        m_fx.replySpin(InstantSlotFixture::accepted(15, 91));
        m_fx.replyPayout(InstantSlotFixture::accepted(15, 106));
        m_fx.network->PutBet();
        QVERIFY(m_fx.stepUntil([&] { return m_fx.logic->boardFound && m_fx.logic->reelsHasStopped; }));
        m_fx.logic->moneyRangeAdjust("30");
        QVERIFY(m_fx.stepUntil([&] { return m_fx.postsTo(payoutPath).size() == 1; }));
        QCOMPARE(m_fx.postsTo(payoutPath)[0]["payout"], "15.00");
        QCOMPARE(m_fx.logic->moneyToGive, 15.0f);
    }

    // Every spin triggers free spins. The base payout is a line win not above the server's win (none for a
    // win below every line win); the rest is carved into free spins that add up to it, and the whole win is
    // posted once, whatever the boards pay. The balance ends as the server's.
    void freeSpinsPostTheWholeWinAndEndOnTheServersBalance_data() {
        QTest::addColumn<float>("win");
        QTest::newRow("below every line win") << 3.0f;
        QTest::newRow("several line wins") << 100.0f;
        QTest::newRow("not a sum of line wins") << 57.5f;
    }

    void freeSpinsPostTheWholeWinAndEndOnTheServersBalance() {
        QFETCH(float, win);
        QVERIFY(m_fx.open(29));
        m_fx.replySpin(InstantSlotFixture::accepted(win, 91));
        m_fx.replyPayout(InstantSlotFixture::accepted(win, 91 + win));
        m_fx.network->PutBet();
        QVERIFY(m_fx.stepUntil([&] { return m_fx.postsTo(payoutPath).size() == 1; }));
        QCOMPARE(m_fx.postsTo(payoutPath)[0]["payout"], QString::number(win, 'f', 2).toStdString());
        QVERIFY(m_fx.logic->basePayout <= win);
        const std::vector<float>& amounts = m_fx.freeSpins->freeSpinMoneyToGiveList;
        QVERIFY(amounts.size() >= 2 && amounts.size() <= 8);
        QCOMPARE(std::accumulate(amounts.begin(), amounts.end(), 0.0f), win - m_fx.logic->basePayout);
        QVERIFY(m_fx.logic->spinInProgress());

        QVERIFY(m_fx.stepUntil([&] { return m_fx.freeSpins->seriesRunning(); }));
        // Up to eight free spins, each a board search of its own.
        QVERIFY(m_fx.stepUntil([&] { return !m_fx.freeSpins->seriesRunning(); }, 600.0));
        QCOMPARE(m_fx.freeSpins->FreeSpinCount, 0);
        QVERIFY(!m_fx.logic->spinInProgress());
        QVERIFY(m_fx.logic->spinButton->interactable());
        QCOMPARE(m_fx.logic->userWalletText->text(), QString::number(91 + win, 'f', 2));
        QCOMPARE(m_fx.postsTo(payoutPath).size(), std::size_t(1));
        QCOMPARE(m_fx.postsTo(spinPath).size(), std::size_t(1));
    }

    void autoSpinPlaysUntilStopped() {
        QVERIFY(m_fx.open(-1));
        m_fx.replySpin(InstantSlotFixture::accepted(0, 91));
        m_fx.replyPayout(InstantSlotFixture::accepted(0, 91));
        m_fx.logic->startAutoSpin();
        QVERIFY(m_fx.logic->stopAutoButton->gameObject()->activeSelf());
        QVERIFY(m_fx.stepUntil([&] { return m_fx.postsTo(spinPath).size() >= 3; }));
        m_fx.logic->stopAutoSpin();
        QVERIFY(m_fx.stepUntil([&] { return !m_fx.logic->spinInProgress(); }));
        const std::size_t spins = m_fx.postsTo(spinPath).size();
        m_fx.settle(5.0);
        QCOMPARE(m_fx.postsTo(spinPath).size(), spins);
        QVERIFY(m_fx.logic->spinButton->interactable());
        QVERIFY(!m_fx.logic->disableTouch->activeSelf());
        QVERIFY(!m_fx.logic->stopAutoButton->gameObject()->activeSelf());
    }

    void aNegativeBalanceShowsTheLowBalancePopUpInsteadOfSpinning() {
        QVERIFY(m_fx.open(-1));
        m_fx.logic->SetMainBalance(-1);
        m_fx.network->PutBet();
        m_fx.settle(0.5);
        QVERIFY(m_fx.postsTo(spinPath).empty());
        QVERIFY(engine::Engine::instance().findPath(QStringLiteral("Canvas/LowBalancePopUp"))->activeSelf());
        QVERIFY(m_fx.logic->spinButton->interactable());
    }

    void betStepsWrapAndMaxBetKeepsTheStep() {
        QVERIFY(m_fx.open(-1));
        m_fx.logic->betsData = {10, 20, 50};
        m_fx.logic->setBetsData(0);
        QCOMPARE(m_fx.logic->currentBet, 50);
        m_fx.logic->setBetsData(1);
        QCOMPARE(m_fx.logic->currentBet, 10);
        m_fx.logic->setMaxBet();
        QCOMPARE(m_fx.logic->currentBet, 50);
        m_fx.logic->setBetsData(1);
        QCOMPARE(m_fx.logic->currentBet, 20);
        QCOMPARE(m_fx.logic->betPerLineText->text(), QString("2.22"));
        m_fx.logic->nextLayout();
        QCOMPARE(m_fx.logic->LinesCount, 10);
        QCOMPARE(int(m_fx.logic->reels.size()), 4);
    }

private:
    InstantSlotFixture m_fx;
};

QTEST_GUILESS_MAIN(TestInstantSlot)
#include "tst_InstantSlot.moc"
