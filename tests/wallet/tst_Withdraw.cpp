/*
 * Runs WithdrawManager in its own scene while a local peer plays the server with canned replies.
 * Every test begins from the same signed-in account and stored balances, replaces a reply if it
 * needs another, opens the scene, and then acts through the controller's methods or the buttons'
 * click events. What follows is awaited with stepUntil and checked in up to four places: the
 * toasts, the active scene, the requests the peer recorded and the balances in PreferenceStore. A
 * test that needs a special reply sets it before open(), since the scene may ask for it from then
 * on.
 */
#include "WalletScreen.h"
#include "engine/ui/Toggle.h"
#include "wallet/WithdrawManager.h"
#include "wallet/WithdrawtransactionsUI.h"

#include <QtTest>

using Json = AccountFixture::Json;
using Fields = AccountFixture::Fields;

namespace {

// The two figures a test cares about are parameters; the other balances stay fixed at the values
// init() stores, so a refresh changes only the total and the winnings.
Json walletReply(const char* total, const char* winning) {
    return {{"message", "Success"},          {"wallet", total},         {"winning_wallet", winning},
            {"unutilized_wallet", "900.50"}, {"bonus_wallet", "50.00"}, {"code", 200}};
}

// Three options in ascending order, ids 1 to 3. The count matters: open() waits for exactly three
// rows, so adding an option here means changing it there too.
Json redeemReply() {
    Json options = Json::array();
    // Only the first pair names its type; the other braces are converted to it, because a braced
    // list alone gives the loop nothing to deduce from.
    for (const auto& [id, amount] : {std::pair{"1", "100"}, {"2", "500"}, {"3", "1000"}})
        options.push_back({{"id", id}, {"amount", amount}, {"coin", amount}});
    return {{"List", options}, {"message", "ok"}, {"code", 200}};
}

} // namespace

// The withdraw pop-up against the stand-in admin host: the redeem options and the wallet kind, the custom
// amount the player types, one withdrawal in flight, the reply's toast and the close to the home screen with
// the server's refreshed balances stored, and the withdrawal log.
class TestWithdraw : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // One peer serves the whole class. If it can't start, Qt Test runs none of the test functions,
    // and the peer's own error is the message.
    void initTestCase() { QVERIFY2(m_fx.startPeer(), qPrintable(m_fx.peerError())); }

    // Runs before each test function and again before each data row, so no row sees replies or
    // balances left by the one before.
    void init() {
        m_fx.setUp();
        signInForWallet();
        // The stored figures add up: 300.00 winning, 50.00 bonus and 900.50 unutilized make
        // 1250.50. They differ from what the wallet reply reports, so a test can tell from the
        // store whether a refresh took place.
        engine::PreferenceStore::setString("wallet", "1250.50");
        engine::PreferenceStore::setString("winning", "300.00");
        engine::PreferenceStore::setString("bonus", "50.00");
        engine::PreferenceStore::setString("unutilized", "900.50");
        m_fx.peer.setJsonReply("/api/Redeem/list", redeemReply());
        m_fx.peer.setJsonReply("/api/Redeem/Withdraw", {{"message", "Withdrawal placed"}, {"code", 200}});
        m_fx.peer.setJsonReply("/api/Redeem/Withdraw_custom",
                               {{"message", "Withdrawal placed"}, {"code", 200}});
        // The balances as they stand after a withdrawal of 121: 1250.50 becomes 1129.50 and 300.00
        // becomes 179.00.
        m_fx.peer.setJsonReply("/api/User/wallet", walletReply("1129.50", "179.00"));
    }

    void cleanup() { m_fx.tearDown(); }

    void customWithdrawalToastsThenClosesAndTheRefreshStoresTheBalances() {
        // The delay leaves the refresh unanswered for a while as the pop-up closes, so the
        // balances must be stored even when the reply comes after the screen is gone.
        m_fx.peer.setReply("POST", "/api/User/wallet",
                           {{"json", walletReply("1129.50", "179.00")}, {"delayMs", 300}});
        // A Ref instead of a plain pointer, because the scene change destroys the controller and
        // the test then checks that the Ref has become null.
        const engine::Ref<wallet::WithdrawManager> screen(open());
        QVERIFY(screen);
        screen->custominput->setText("121");
        screen->applyCustomWithdraw();
        QVERIFY(m_fx.stepUntil([&] { return !m_fx.toasts().isEmpty(); }));
        QCOMPARE(m_fx.toasts(), QStringList{"Withdrawal placed"});
        QCOMPARE(AccountFixture::fields(firstPost(m_fx, "/api/Redeem/Withdraw_custom")),
                 (Fields{{"user_id", "1001"}, {"token", "session-1"}, {"amount", "121"}, {"type", "0"}}));
        QVERIFY(m_fx.stepUntil([&] { return m_fx.activeScene() == "HomePage"; }));
        QVERIFY(!screen);
        QVERIFY(m_fx.stepUntil([&] { return engine::PreferenceStore::getString("winning") == "179.00"; }));
        QCOMPARE(engine::PreferenceStore::getString("wallet"), QString("1129.50"));
        // Checked a second time after the balances arrive: the refresh must not add a toast of its
        // own.
        QCOMPARE(m_fx.toasts(), QStringList{"Withdrawal placed"});
    }

    // Qt Test pairs this with the test of the same name by the _data suffix. Each row is built to
    // fail one rule: 150.123 lies within the balance, so only its third decimal can refuse it,
    // while 300.01 is well formed and one hundredth over the winnings, though far below the total
    // of 1250.50.
    void customAmountIsWholeOrTwoDecimalsAboveZeroAndWithinTheWinningBalance_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("toast");
        QTest::newRow("empty") << ""
                               << "Please enter a valid amount";
        QTest::newRow("dot") << "."
                             << "Please enter a valid amount";
        QTest::newRow("three decimals") << "150.123"
                                        << "Please enter an amount with at most two decimals";
        QTest::newRow("zero") << "0"
                              << "Please enter a number greater than 0";
        QTest::newRow("negative") << "-3"
                                  << "Please enter a number greater than 0";
        QTest::newRow("above the balance") << "300.01"
                                           << "Amount cannot be more than your winning balance of ₹300.00";
    }
    void customAmountIsWholeOrTwoDecimalsAboveZeroAndWithinTheWinningBalance() {
        QFETCH(QString, typed);
        QFETCH(QString, toast);
        wallet::WithdrawManager* screen = open();
        QVERIFY(screen);
        screen->custominput->setText(typed);
        screen->applyCustomWithdraw();
        // Compared straight after the call with no stepping between, so the refusal has to come
        // from the client itself and not from a reply.
        QCOMPARE(m_fx.toasts(), QStringList{toast});
        // Settling first gives a wrongly sent request time to reach the peer; without it a count
        // of zero would prove little.
        m_fx.settle();
        QCOMPARE(postCount(m_fx, "/api/Redeem/Withdraw_custom"), 0);
        QCOMPARE(m_fx.activeScene(), QString("Withdraw"));
        QVERIFY(screen->customButton->interactable());
    }

    void secondTapWhileAWithdrawalIsInFlightPostsOnce() {
        // Holds the first withdrawal open for 400 ms, long enough for the further attempts below
        // to fall inside it.
        m_fx.peer.setReply("POST", "/api/Redeem/Withdraw",
                           {{"json", {{"message", "Withdrawal placed"}, {"code", 200}}}, {"delayMs", 400}});
        const engine::Ref<wallet::WithdrawManager> screen(open());
        QVERIFY(screen);
        screen->applyWithdraw("2");
        QVERIFY(screen->withdrawing());
        for (const auto& [id, row] : screen->instantiatedredeemLogs)
            QVERIFY(!row->interactable());
        // Calling the methods directly goes past the disabled buttons, so this tests the guard
        // inside them. The custom amount of 10 is valid and within the balance, which leaves the
        // withdrawal in flight as the only ground for refusing it.
        screen->applyWithdraw("2");
        screen->custominput->setText("10");
        screen->applyCustomWithdraw();
        QVERIFY(m_fx.stepUntil([&] { return m_fx.activeScene() == "HomePage"; }));
        m_fx.settle();
        QCOMPARE(postCount(m_fx, "/api/Redeem/Withdraw"), 1);
        QCOMPARE(postCount(m_fx, "/api/Redeem/Withdraw_custom"), 0);
        QCOMPARE(postCount(m_fx, "/api/User/wallet"), 1);
    }

    // The refusal is in the reply's code, 406, and not in the HTTP status. The pop-up still closes
    // with the server's message, but no wallet request follows and the stored winnings stay at
    // 300.00.
    void refusedWithdrawalToastsAndClosesWithoutARefresh() {
        m_fx.peer.setJsonReply("/api/Redeem/Withdraw",
                               {{"message", "Complete your KYC first"}, {"code", 406}});
        wallet::WithdrawManager* screen = open();
        QVERIFY(screen);
        // Clicks a real row, so the link from the row's button to the withdrawal is tested as
        // well.
        screen->redeem_parent->children().front()->getComponent<engine::Button>()->onClick.invoke();
        QVERIFY(m_fx.stepUntil([&] { return m_fx.activeScene() == "HomePage"; }));
        m_fx.settle();
        QCOMPARE(m_fx.toasts(), QStringList{"Complete your KYC first"});
        QCOMPARE(postCount(m_fx, "/api/User/wallet"), 0);
        QCOMPARE(engine::PreferenceStore::getString("winning"), QString("300.00"));
    }

    // Here the HTTP status itself is 500. The player gets no toast, stays on the pop-up and can
    // try again, since the button is enabled once more.
    void failedWithdrawalKeepsThePopUpWithoutAToast() {
        m_fx.peer.setReply("POST", "/api/Redeem/Withdraw_custom",
                           {{"status", 500}, {"json", {{"message", "down"}, {"code", 500}}}});
        wallet::WithdrawManager* screen = open();
        QVERIFY(screen);
        screen->custominput->setText("25.50");
        screen->applyCustomWithdraw();
        // Two waits in order: first the request has reached the peer, then the controller has
        // stopped withdrawing. Only after both is it meaningful that no toast was shown.
        QVERIFY(m_fx.stepUntil([&] { return postCount(m_fx, "/api/Redeem/Withdraw_custom") == 1; }));
        QVERIFY(m_fx.stepUntil([&] { return !screen->withdrawing(); }));
        m_fx.settle();
        QVERIFY(m_fx.toasts().isEmpty());
        QCOMPARE(m_fx.activeScene(), QString("Withdraw"));
        QVERIFY(screen->customButton->interactable());
        // The form's parts keep their order of user_id, token, amount and type, so index 2 is the
        // amount. It goes out as typed, with both decimals.
        QCOMPARE(AccountFixture::fields(firstPost(m_fx, "/api/Redeem/Withdraw_custom"))[2],
                 (std::pair<std::string, std::string>{"amount", "25.50"}));
    }

    // The reply lists 100, 500, 1000 and the rows show 1000, 500, 100, so the top row carries
    // redeem id 3, which the request at the end confirms.
    void optionsShowNewestOnTopAndWithdrawFromTheChosenWallet() {
        wallet::WithdrawManager* screen = open();
        QVERIFY(screen);
        QStringList amounts;
        for (engine::GameObject* row : screen->redeem_parent->children())
            amounts << textAt(row, "Text");
        QCOMPARE(amounts, (QStringList{"₹1000.00", "₹500.00", "₹100.00"}));
        QVERIFY(!screen->no_redeem_data->activeSelf());
        QCOMPARE(
            screen->NoteText->text(),
            QString("Note: Withdrawals will be processed to your Winning Wallet. 0% fee will be applied."));

        // Stored after the scene has opened, so the 5% in the note shows that the fee is looked up
        // again when the wallet is switched.
        engine::PreferenceStore::setString("unutilize_withdraw_percentage", "5");
        // The toggle is found by its object's name, and that same name becomes wallet_type and is
        // sent to the server. Renaming the object would change the request.
        screen->toggleGroup->gameObject()
            ->findPath("unutilized_wallet")
            ->getComponent<engine::Toggle>()
            ->setIsOn(true);
        QCOMPARE(screen->wallet_type, QString("unutilized_wallet"));
        QCOMPARE(
            screen->NoteText->text(),
            QString(
                "Note: Withdrawals will be processed to your Unutilized Wallet. 5% fee will be applied."));
        screen->redeem_parent->children().front()->getComponent<engine::Button>()->onClick.invoke();
        QVERIFY(m_fx.stepUntil([&] { return postCount(m_fx, "/api/Redeem/Withdraw") == 1; }));
        QCOMPARE(AccountFixture::fields(firstPost(m_fx, "/api/Redeem/Withdraw")),
                 (Fields{{"user_id", "1001"},
                         {"token", "session-1"},
                         {"mobile", ""},
                         {"redeem_id", "3"},
                         {"wallet_type", "unutilized_wallet"},
                         {"type", "1"}}));
    }

    // The serial numbers 1 to 3 come from the position in the reply, not from the ids 7 to 9.
    // Status 0 reads Pending, 1 Approve and 3 Reject, and 19:30:00 becomes 07:30 PM on a second
    // line.
    void logListsWithdrawalsInReplyOrder() {
        Json entries = Json::array();
        for (const auto& [id, coin, status, date] : {std::tuple{"7", "100", "0", "2024-03-05 19:30:00"},
                                                     {"8", "250", "1", "2024-03-06 08:00:00"},
                                                     {"9", "40", "3", "2024-03-07 13:15:00"}})
            entries.push_back({{"id", id}, {"coin", coin}, {"status", status}, {"created_date", date}});
        m_fx.peer.setJsonReply("/api/User/withdrawal_log",
                               {{"message", "ok"}, {"data", entries}, {"code", 200}});
        wallet::WithdrawManager* screen = open();
        QVERIFY(screen);
        screen->showTransactions();
        QVERIFY(m_fx.stepUntil([&] { return screen->instantiatedLogs.size() == 3; }));
        QStringList rows;
        for (engine::GameObject* object : screen->transaction_parent->children()) {
            const auto* row = object->getComponent<wallet::WithdrawtransactionsUI>();
            rows << row->sr_no->text() + "|" + row->coin->text() + "|" + row->status->text() + "|" +
                        row->added_date->text();
        }
        QCOMPARE(rows, (QStringList{"1|₹100.00|Pending|05-Mar-24\n07:30 PM",
                                    "2|₹250.00|Approve|06-Mar-24\n08:00 AM",
                                    "3|₹40.00|Reject|07-Mar-24\n01:15 PM"}));
        QVERIFY(!screen->no_data->activeSelf());
        QVERIFY(!screen->withdraw->activeSelf());
    }

private:
    // Returns the controller once the three redeem rows exist, so tests may use them at once. If
    // the scene, the controller or the rows fail to appear it returns null, which is why every
    // caller verifies the result first.
    wallet::WithdrawManager* open() {
        if (!m_fx.openScene("Withdraw"))
            return nullptr;
        auto* screen = controllerAt<wallet::WithdrawManager>(m_fx, "Canvas/WithdrawManager");
        if (!screen || !m_fx.stepUntil([&] { return screen->instantiatedredeemLogs.size() == 3; }))
            return nullptr;
        return screen;
    }

    AccountFixture m_fx;
};

// Runs on a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestWithdraw)
#include "tst_Withdraw.moc"
