/*
 * Plays spins of the instant slot and compares what the peer was sent, what MainLogic holds and
 * what the screen shows. The peer starts once for all tests, while each test or data row opens a
 * new scene and tears it down afterwards. The usual order is to open, set the replies, start a
 * spin and step game time until the state of interest; setting replies earlier would lose them, as
 * open resets the peer. Money is compared exactly, as Money values or as text.
 */
#include "InstantSlotFixture.h"
#include "MoneyText.h"

#include "core/ui/CommonUtil.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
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
using engine::Money;

namespace {

const std::string spinPath = "/api/user/slot_spin";
const std::string payoutPath = "/api/user/slot_payout";

// Works out the payout again from the board on show, as a check on FinalPayout that does not read
// it. It uses the current line bet, so call it before the bet changes.
Money boardPays(const slots::MainLogic& logic) {
    const slots::PayLineEvaluator evaluator(logic.layout(), logic.slotCalulationHelper.symbols,
                                            slots::SymbolValues(logic.normalSymbolCount),
                                            logic.currentBetPerLine);
    return evaluator.checkWinningLines(logic.board()).total;
}

// The path has to exist and carry a Text; a wrong path crashes instead of failing the test.
QString text(const char* path) {
    return engine::Engine::instance()
        .findPath(QString::fromLatin1(path))
        ->getComponent<engine::Text>()
        ->text();
}

// Kept as the text that was sent, so the two decimals are checked along with the amount.
QStringList payoutsPosted(InstantSlotFixture& fx) {
    QStringList payouts;
    for (const Json& form : fx.postsTo("/api/user/slot_payout"))
        payouts << QString::fromStdString(form["payout"].get<std::string>());
    return payouts;
}

} // namespace

// The instant slot's spin road against the stand-in admin host: the spin and payout requests, the board
// composed for the server's win, refused spins, the free spins' payout and auto spin.
class TestInstantSlot : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY2(m_fx.startPeer(), qPrintable(m_fx.peer.lastError())); }
    // Qt Test calls this after each test and each data row, also after a failed one, so the next
    // open starts from nothing.
    void cleanup() { m_fx.tearDown(); }

    // The replies come late in real time, as on a loaded machine: the spin waits for them.
    void spinShowsABoardForTheServersWinAndPostsItsPayout() {
        // A trigger of -1 is used for the spins without free spins; the free spin test opens with
        // 29.
        QVERIFY(m_fx.open(-1));
        // The first balance is after the bet, 100 - 9 = 91; the payout's reply adds the win, 91 +
        // 25 = 116.
        m_fx.replySpin(InstantSlotFixture::accepted(25, 91), 200, 1500);
        m_fx.replyPayout(InstantSlotFixture::accepted(25, 116), 1500);
        QCOMPARE(m_fx.logic->userWalletText->text(), QString("₹100.00"));
        m_fx.network->PutBet();
        // Checked before any game time has passed: the touch block has to be there at once, not
        // when the reply comes.
        QVERIFY(m_fx.logic->disableTouch->activeSelf());
        QVERIFY(m_fx.stepUntil([&] { return !m_fx.logic->spinInProgress(); }));
        // Waited for apart from the spin's end, because the balance of 116 comes with the payout's
        // own reply.
        QVERIFY(m_fx.stepUntil([&] { return m_fx.logic->userWalletText->text() == "₹116.00"; }));

        const std::vector<Json> spins = m_fx.postsTo(spinPath);
        QCOMPARE(spins.size(), std::size_t(1));
        // The whole form is compared, so an extra field, a missing one or a number sent in place
        // of text fails too.
        QCOMPARE(spins[0].dump(),
                 Json({{"user_id", "1001"}, {"token", "session-1"}, {"amount", "9"}, {"max_amount", "81"}})
                     .dump());
        const std::vector<Json> payouts = m_fx.postsTo(payoutPath);
        QCOMPARE(payouts.size(), std::size_t(1));
        QCOMPARE(payouts[0].dump(),
                 Json({{"user_id", "1001"}, {"token", "session-1"}, {"payout", "25.00"}, {"slot_id", "S1"}})
                     .dump());
        // At 1 a line the multipliers of the winning lines add up to 25.
        QCOMPARE(boardPays(*m_fx.logic), amount("25"));
        QCOMPARE(m_fx.logic->FinalPayout, amount("25"));
        QVERIFY(!m_fx.logic->fillLinesIndex.empty());
        // One line is drawn for each winning line.
        QCOMPARE(m_fx.logic->instantiaedLines.size(), m_fx.logic->fillLinesIndex.size());
        QVERIFY(m_fx.logic->reelsHasStopped);
        QVERIFY(m_fx.logic->spinButton->interactable());
        QVERIFY(!m_fx.logic->disableTouch->activeSelf());
        QCOMPARE(text("Canvas/WinBox/mainWintext"), QString("₹25.00"));
    }

    // The server decides the win: every accepted spin with a win posts it to the cent, whatever board the
    // pay table allows, and the pop-up shows it; a win of 0 posts nothing.
    void thePayoutIsTheServersWin_data() {
        QTest::addColumn<int>("bet");
        QTest::addColumn<double>("win");
        QTest::addColumn<QStringList>("payouts");
        // Says whether some board can pay the win exactly. Where it is false, the board may pay
        // less than what is posted.
        QTest::addColumn<bool>("boardPaysTheWin");
        // 10 over 9 lines: 45 line multipliers are 50 exactly, 10 are 11.11 and 1000 are 1111.11.
        QTest::newRow("exact at 10 over 9 lines") << 10 << 50.0 << QStringList{"50.00"} << true;
        QTest::newRow("cents at 10 over 9 lines") << 10 << 11.11 << QStringList{"11.11"} << true;
        QTest::newRow("a big win at 10 over 9 lines") << 10 << 1111.11 << QStringList{"1111.11"} << true;
        // 9 x 100 x 9 cuts the board at 8100, not the win.
        QTest::newRow("above the cut") << 9 << 20000.0 << QStringList{"20000.00"} << false;
        // No line pays under 5: the board wins nothing.
        QTest::newRow("below every line win") << 9 << 0.5 << QStringList{"0.50"} << false;
        // At 1 a line each board pays a whole amount, so none can pay 57.35.
        QTest::newRow("not a sum of line wins") << 9 << 57.35 << QStringList{"57.35"} << false;
        QTest::newRow("no win") << 9 << 0.0 << QStringList{} << true;
        // 0.004 rounds to 0 cents and is then treated like no win at all.
        QTest::newRow("under half a cent") << 9 << 0.004 << QStringList{} << true;
    }

    void thePayoutIsTheServersWin() {
        QFETCH(int, bet);
        QFETCH(double, win);
        QFETCH(bool, boardPaysTheWin);
        QVERIFY(m_fx.open(-1, bet));
        // The player starts with 100, so the balance after the bet is 91 or 90.
        m_fx.replySpin(InstantSlotFixture::accepted(win, 100 - bet));
        m_fx.replyPayout(InstantSlotFixture::accepted(win, 100 - bet + win));
        m_fx.network->PutBet();
        QVERIFY(m_fx.stepUntil([&] { return !m_fx.logic->spinInProgress(); }));
        // Lets the payout's reply reach the balance, and gives a second payout time to show up if
        // one were sent.
        m_fx.settle(3.0);

        QTEST(payoutsPosted(m_fx), "payouts");
        // The expected win is rounded to the cent, the form in which the game has to keep and post
        // it.
        const Money server = Money::fromCents(Money::fromDouble(win)->roundedCents());
        QCOMPARE(m_fx.logic->moneyToGive, server);
        // 8100 for a bet of 9 and 9000 for a bet of 10; among the rows just the win of 20000 is
        // above it.
        const Money cut = Money::fromWhole(bet * 100 * 9);
        // The payout the game believes in has to be the one its visible board really gives.
        QCOMPARE(boardPays(*m_fx.logic), m_fx.logic->FinalPayout);
        // A board may fall short of the win but not exceed it: for 57.35 it can pay 57 at most.
        QVERIFY(m_fx.logic->FinalPayout <= std::min(server, cut));
        if (boardPaysTheWin)
            QCOMPARE(m_fx.logic->FinalPayout, server);
        // With no win the box stays empty and does not show a zero amount.
        const QString shown = server.isPositive() ? core::CommonUtil::money(server) : QString();
        QCOMPARE(text("Canvas/WinBox/mainWintext"), shown);
        // The balance follows the server's win and not the board: 100 - 9 + 20000 is 20091,
        // although the board is cut at 8100.
        QCOMPARE(m_fx.logic->userWalletText->text(),
                 core::CommonUtil::money(Money::fromWhole(100 - bet) + server));
    }

    // 402 and 406 toast the server's message; any other code, a failed call or a reply that is no record
    // only frees the controls.
    void refusedSpinStopsOnANoWinBoardAndFreesTheControls_data() {
        // The HTTP status of the reply; the code the game also looks at is inside the body.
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
        // The body alone would raise a toast, as in the first row, but the HTTP status makes it a
        // failed call.
        QTest::newRow("HTTP 405 with code 402")
            << 405 << QByteArray(R"({"message":"Insufficient balance","code":402})") << QStringList{};
        // Valid JSON, but a plain string without fields to read.
        QTest::newRow("not json") << 200 << QByteArray(R"("busy")") << QStringList{};
    }

    void refusedSpinStopsOnANoWinBoardAndFreesTheControls() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QVERIFY(m_fx.open(-1));
        m_fx.replySpin(Json::parse(body.toStdString()), status);
        // Lets a payout succeed if one were posted for the refused spin; the count of payouts at
        // the end would then be 2.
        m_fx.replyPayout(InstantSlotFixture::accepted(0, 100));
        m_fx.network->PutBet();
        QVERIFY(m_fx.stepUntil([&] { return !m_fx.logic->spinInProgress(); }));
        QTEST(m_fx.toasts(), "toasts");
        QVERIFY(m_fx.logic->reelsHasStopped);
        // The reels still have to stop somewhere, and a board with a winning line would promise
        // money that was not won.
        QCOMPARE(boardPays(*m_fx.logic), Money());
        QVERIFY(m_fx.logic->spinButton->interactable());
        QVERIFY(!m_fx.logic->disableTouch->activeSelf());
        // A refused spin costs nothing: the bet is not taken off.
        QCOMPARE(m_fx.logic->userWalletText->text(), QString("₹100.00"));

        // The next spin runs alone: one board and one payout.
        m_fx.replySpin(InstantSlotFixture::accepted(10, 91, "S2"));
        m_fx.replyPayout(InstantSlotFixture::accepted(10, 101));
        m_fx.network->PutBet();
        // The second call comes while the first spin is running and must be ignored. The count of
        // 2 below is the refused spin and this one.
        m_fx.network->PutBet();
        QVERIFY(m_fx.stepUntil([&] { return !m_fx.logic->spinInProgress(); }));
        QVERIFY(m_fx.stepUntil([&] { return m_fx.logic->userWalletText->text() == "₹101.00"; }));
        // Gives a leftover of the refused spin time to post, so that the counts below would catch
        // it.
        m_fx.settle(3.0);
        QCOMPARE(m_fx.postsTo(spinPath).size(), std::size_t(2));
        const std::vector<Json> payouts = m_fx.postsTo(payoutPath);
        QCOMPARE(payouts.size(), std::size_t(1));
        QCOMPARE(payouts[0]["payout"], "10.00");
        // The payout belongs to the new spin, so it carries that spin's id.
        QCOMPARE(payouts[0]["slot_id"], "S2");
    }

    void theReturnFieldNeverTouchesTheWin() {
        QVERIFY(m_fx.open(-1));
        engine::InputField* field = m_fx.logic->moneyReturnField.get();
        field->setText("100");
        m_fx.logic->moneyRangeAdjust(field->text());
        // The entry is limited to 45 at this bet, and that changes the field alone, not the money
        // to give.
        QCOMPARE(field->text(), QString("45"));
        QCOMPARE(m_fx.logic->moneyToGive, Money());

        m_fx.replySpin(InstantSlotFixture::accepted(15, 91));
        m_fx.replyPayout(InstantSlotFixture::accepted(15, 106));
        m_fx.network->PutBet();
        // The moment between the stopped reels and the posted payout, when the win is fixed but
        // not yet sent. A field that still reached the win would turn the 15 into 30.
        QVERIFY(m_fx.stepUntil([&] { return m_fx.logic->boardFound && m_fx.logic->reelsHasStopped; }));
        m_fx.logic->moneyRangeAdjust("30");
        QVERIFY(m_fx.stepUntil([&] { return m_fx.postsTo(payoutPath).size() == 1; }));
        QCOMPARE(m_fx.postsTo(payoutPath)[0]["payout"], "15.00");
        QCOMPARE(m_fx.logic->moneyToGive, amount("15"));
    }

    // Every spin triggers free spins. The base payout is a line win not above the server's win (none for a
    // win below every line win); the rest is carved into free spins, and the parts add up to the win
    // exactly. The whole win is posted once, whatever the boards pay; a win of 0 posts nothing. The
    // balance ends as the server's.
    void freeSpinsPostTheWholeWinAndEndOnTheServersBalance_data() {
        QTest::addColumn<int>("bet");
        QTest::addColumn<double>("win");
        QTest::newRow("below every line win") << 9 << 3.0;
        QTest::newRow("several line wins") << 9 << 100.0;
        QTest::newRow("not a sum of line wins") << 9 << 57.5;
        QTest::newRow("cents at 10 over 9 lines") << 10 << 11.11;
        QTest::newRow("a big win at 10 over 9 lines") << 10 << 1111.11;
        QTest::newRow("no win") << 9 << 0.0;
    }

    void freeSpinsPostTheWholeWinAndEndOnTheServersBalance() {
        QFETCH(int, bet);
        QFETCH(double, win);
        // Not rounded to the cent as in the payout test, since the wins in this table have no more
        // than two decimals.
        const Money server = Money::fromDouble(win).value();
        const double wallet = 100 - bet;
        QVERIFY(m_fx.open(29, bet));
        m_fx.replySpin(InstantSlotFixture::accepted(win, wallet));
        m_fx.replyPayout(InstantSlotFixture::accepted(win, wallet + win));
        m_fx.network->PutBet();
        // The series is caught at its start, while the base payout and the full list of amounts
        // can still be read.
        QVERIFY(m_fx.stepUntil([&] { return m_fx.freeSpins->seriesRunning(); }));
        QVERIFY(m_fx.logic->basePayout <= server);
        const std::vector<Money>& amounts = m_fx.freeSpins->freeSpinMoneyToGiveList;
        // Two to eight free spins, also for a win of 0, whose parts then add up to 0.
        QVERIFY(amounts.size() >= 2 && amounts.size() <= 8);
        // The sum starts from the base payout. A win of 3 is below every line win, so its base is
        // 0 and the free spins share the whole 3.
        QCOMPARE(std::accumulate(amounts.begin(), amounts.end(), m_fx.logic->basePayout), server);
        // The free spins belong to the same spin, so it must not count as finished before the
        // series ends.
        QVERIFY(m_fx.logic->spinInProgress());

        // Up to eight free spins, each a board search of its own.
        QVERIFY(m_fx.stepUntil([&] { return !m_fx.freeSpins->seriesRunning(); }, 600.0));
        // Time for the payout's reply, and for a wrong extra payout from one of the free spins.
        m_fx.settle(3.0);
        QCOMPARE(m_fx.freeSpins->FreeSpinCount, 0);
        QVERIFY(!m_fx.logic->spinInProgress());
        QVERIFY(m_fx.logic->spinButton->interactable());
        // One payout for the base board and the free spins together: 57.5 is posted once, as
        // 57.50.
        QCOMPARE(payoutsPosted(m_fx),
                 server.isPositive() ? QStringList{server.twoDecimals()} : QStringList{});
        // With a bet of 9 and a win of 100 this is 191. Without a win no payout is posted, and the
        // balance is the one from the spin's reply.
        QCOMPARE(m_fx.logic->userWalletText->text(),
                 core::CommonUtil::money(server.isPositive() ? Money::fromDouble(wallet + win).value()
                                                             : Money::fromDouble(wallet).value()));
        // The free spins are played from the first reply and send no spin requests of their own.
        QCOMPARE(m_fx.postsTo(spinPath).size(), std::size_t(1));
    }

    void autoSpinPlaysUntilStopped() {
        QVERIFY(m_fx.open(-1));
        // Each reply has a win of 0, so the spins follow one another without payouts in between.
        m_fx.replySpin(InstantSlotFixture::accepted(0, 91));
        m_fx.replyPayout(InstantSlotFixture::accepted(0, 91));
        m_fx.logic->startAutoSpin();
        QVERIFY(m_fx.logic->stopAutoButton->gameObject()->activeSelf());
        // A single spin would also pass a test for one post; three show that it keeps going by
        // itself.
        QVERIFY(m_fx.stepUntil([&] { return m_fx.postsTo(spinPath).size() >= 3; }));
        m_fx.logic->stopAutoSpin();
        // Stopping does not cut off the spin under way, so its end is awaited before the posts are
        // counted.
        QVERIFY(m_fx.stepUntil([&] { return !m_fx.logic->spinInProgress(); }));
        const std::size_t spins = m_fx.postsTo(spinPath).size();
        // Long enough for another spin to begin if auto spin were still on.
        m_fx.settle(5.0);
        QCOMPARE(m_fx.postsTo(spinPath).size(), spins);
        QVERIFY(m_fx.logic->spinButton->interactable());
        QVERIFY(!m_fx.logic->disableTouch->activeSelf());
        QVERIFY(!m_fx.logic->stopAutoButton->gameObject()->activeSelf());
    }

    void aNegativeBalanceShowsTheLowBalancePopUpInsteadOfSpinning() {
        QVERIFY(m_fx.open(-1));
        // Set after open, which signs the player in with a balance of 100.
        m_fx.logic->SetMainBalance(amount("-1"));
        m_fx.network->PutBet();
        // Ten frames in which a request would have gone out.
        m_fx.settle(0.5);
        QVERIFY(m_fx.postsTo(spinPath).empty());
        QVERIFY(engine::Engine::instance().findPath(QStringLiteral("Canvas/LowBalancePopUp"))->activeSelf());
        // The refusal happens before a spin starts, so the controls must not stay locked.
        QVERIFY(m_fx.logic->spinButton->interactable());
    }

    void betStepsWrapAndMaxBetKeepsTheStep() {
        QVERIFY(m_fx.open(-1));
        QCOMPARE(engine::Time::targetFrameRate(), 60);
        m_fx.logic->betsData = {10, 20, 50};
        // 0 steps down and 1 steps up. From the first step, down wraps to the last, 50, and up
        // from there wraps to 10.
        m_fx.logic->setBetsData(0);
        QCOMPARE(m_fx.logic->currentBet, 50);
        m_fx.logic->setBetsData(1);
        QCOMPARE(m_fx.logic->currentBet, 10);
        // Bets the highest step but leaves the counter on the first, so the next step up is 20 and
        // not a wrap to 10.
        m_fx.logic->setMaxBet();
        QCOMPARE(m_fx.logic->currentBet, 50);
        m_fx.logic->setBetsData(1);
        QCOMPARE(m_fx.logic->currentBet, 20);
        QCOMPARE(m_fx.logic->betText->text(), QString("₹20.00"));
        // 20 over 9 lines is 2.222..., shown to the cent.
        QCOMPARE(m_fx.logic->betPerLineText->text(), QString("₹2.22"));
        // The change of layout also changes the number of lines, from 9 to 10, and rebuilds the
        // reels, so code must not hold on to either count.
        m_fx.logic->nextLayout();
        QCOMPARE(m_fx.logic->LinesCount, 10);
        QCOMPARE(int(m_fx.logic->reels.size()), 4);
    }

private:
    // One fixture for the whole class, because it owns the peer process that all the tests talk
    // to.
    InstantSlotFixture m_fx;
};

// Gives the tests a QCoreApplication without a display; the fixture needs its events to receive
// the peer's replies.
QTEST_GUILESS_MAIN(TestInstantSlot)
#include "tst_InstantSlot.moc"
