/*
 * Opens the AddCash scene inside the test, calls the coin order and USDT panels' own methods, and
 * checks the labels, the toasts and the posts the peer received. init gives each test a signed-in
 * player and good default replies, and a test that needs another reply sets it before the call
 * that posts. openCoinOrder and openUsdt both go through openScreen, which also sets m_screen.
 * Replies arrive while the fixture steps, so a test steps until a visible sign appears; where
 * nothing may happen, it settles first and then looks.
 */
#include "WalletScreen.h"
#include "wallet/PaymentManager.h"
#include "wallet/QRCodeHelper.h"
#include "wallet/QRCodeScanner.h"
#include "wallet/USDTManual.h"

#include <QtTest>

#include <array>

using Json = AccountFixture::Json;
using Fields = AccountFixture::Fields;
// QTest's columns and QFETCH carry values as meta types, so Json must be declared as one before
// the data function uses it. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Json)

namespace {

const char* const OrderPath = "/api/Plan/Place_Order_NowPayment";
const char* const HistoryPath = "/api/User/purchase_history";
const char* const Address = "TXcoinOrderAddr91bQ";

// Only the message and the code change with the argument. A refused reply still carries an address
// and an amount, so the panel has to go by the code and not by whether an address is present.
Json coinOrderReply(int code = 200) {
    return {{"order_id", 81},
            {"Total_Amount", ""},
            {"payment_id", "np-81"},
            {"pay_address", Address},
            {"pay_amount", 12.5},
            {"coin_type", "usdttrc20"},
            {"message", code == 200 ? "Order placed" : "Coin not supported"},
            {"code", code}};
}

// Each row gives the UTR, price, date and status in that order, all as text. The id is "1" in
// every entry, so the row numbers on the panel cannot come from it.
Json historyReply(const std::vector<std::array<const char*, 4>>& rows) {
    Json entries = Json::array();
    for (const auto& [utr, price, date, status] : rows)
        entries.push_back(
            {{"id", "1"}, {"utr", utr}, {"price", price}, {"added_date", date}, {"status", status}});
    return {{"message", "Success"}, {"purchase_history", entries}, {"code", 200}};
}

} // namespace

// The add-cash screen's coin order and USDT history against the stand-in admin host: what is sent, what
// the player sees of each reply, and replies that arrive for an earlier opening.
class TestDepositPanels : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY2(m_fx.startPeer(), qPrintable(m_fx.peerError())); }

    // The peer is started once for the class, while the player and the replies are set anew for
    // each test. The plan list is empty, as these tests choose no plan, and the operator's address
    // is what openUsdt waits for.
    void init() {
        m_fx.setUp();
        signInForWallet();
        m_fx.peer.setJsonReply("/api/plan",
                               {{"code", 200}, {"message", "Success"}, {"PlanDetails", Json::array()}});
        m_fx.peer.setJsonReply(OrderPath, coinOrderReply());
        m_fx.peer.setJsonReply("/api/Plan/get_usdt_qr", {{"code", 200}, {"usdt_address", "TXoperator"}});
    }

    void cleanup() { m_fx.tearDown(); }

    void coinOrderShowsTheAddressItsCodeAndTheAmount() {
        wallet::QRCodeScanner* panel = openCoinOrder();
        QVERIFY(panel);
        // The label must be hidden at this point, or the wait for it below would be met before any
        // reply came.
        QVERIFY(!panel->addresstext->gameObject()->activeSelf());
        // The spaces around the name must be gone from the posted form, which is compared below
        // with plain usdttrc20.
        panel->coinsinputfield->setText(" usdttrc20 ");
        panel->placeOrder();
        QVERIFY(m_fx.stepUntil([&] { return panel->addresstext->gameObject()->activeSelf(); }));
        QCOMPARE(AccountFixture::fields(firstPost(m_fx, OrderPath)),
                 (Fields{{"user_id", "1001"}, {"token", "session-1"}, {"coin", "usdttrc20"}}));
        QCOMPARE(panel->addresstext->text(), QString(Address));
        QCOMPARE(panel->paynowtext->text(), QString("Pay now 12.5 usdttrc20"));
        QVERIFY(panel->paynowtext->gameObject()->activeSelf());
        // The sprite's size is the code's module count times 20 pixels, so rendering the same
        // address at 20 gives the size to expect.
        QCOMPARE(panel->qrCodeImage->sprite().size(), wallet::QRCodeHelper::render(Address, 20).size());
        QCOMPARE(panel->paymentdata.order_id, 81);
        QVERIFY(m_fx.toasts().isEmpty());
    }

    // A null reply leaves init's good order in place, so in the first row an order sent by mistake
    // would be answered with an address. The refusal is a code of 400 inside the body and shows
    // the server's own message. The server error is a failing HTTP status, and its message "x"
    // must give way to the general text.
    void coinOrderThatDoesNotGoThroughShowsOnlyAMessage_data() {
        QTest::addColumn<QString>("coin");
        QTest::addColumn<Json>("reply");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("sent");
        QTest::newRow("no coin named") << "  " << Json() << "Please enter the coin name" << false;
        QTest::newRow("refused") << "doge" << Json{{"json", coinOrderReply(400)}} << "Coin not supported"
                                 << true;
        QTest::newRow("server error") << "btc" << Json{{"status", 500}, {"json", {{"message", "x"}}}}
                                      << "Could not reach the server, please try again" << true;
    }
    void coinOrderThatDoesNotGoThroughShowsOnlyAMessage() {
        QFETCH(QString, coin);
        QFETCH(Json, reply);
        QFETCH(QString, toast);
        QFETCH(bool, sent);
        if (!reply.is_null())
            m_fx.peer.setReply("POST", OrderPath, reply);
        wallet::QRCodeScanner* panel = openCoinOrder();
        QVERIFY(panel);
        const engine::Sprite placeholder = panel->qrCodeImage->sprite();
        panel->coinsinputfield->setText(coin);
        panel->placeOrder();
        QVERIFY(m_fx.stepUntil([&] { return !m_fx.toasts().isEmpty(); }));
        // The wait ends at the first toast. Settling afterwards gives a second toast or a late
        // post the time to appear, so that the exact comparisons below would catch it.
        m_fx.settle();
        QCOMPARE(m_fx.toasts(), QStringList{toast});
        QCOMPARE(postCount(m_fx, OrderPath), sent ? 1 : 0);
        QVERIFY(!panel->addresstext->gameObject()->activeSelf());
        // A code drawn for the refused order would have changed the sprite's size, so the size
        // taken before the order must still hold.
        QCOMPARE(panel->qrCodeImage->sprite().size(), placeholder.size());
        // After a failure the player must be able to try again without reopening the panel.
        QVERIFY(panel->placeOrderButton->interactable());
    }

    void secondTapWhileAnOrderIsInFlightPostsOnce() {
        // The delay keeps the first order unanswered while the second call is made.
        m_fx.peer.setReply("POST", OrderPath, {{"json", coinOrderReply()}, {"delayMs", 400}});
        wallet::QRCodeScanner* panel = openCoinOrder();
        QVERIFY(panel);
        panel->coinsinputfield->setText("btc");
        panel->placeOrder();
        QVERIFY(!panel->placeOrderButton->interactable());
        // This calls the method directly, which a disabled button does not prevent, so placeOrder
        // itself has to turn the second order away.
        panel->placeOrder();
        QVERIFY(m_fx.stepUntil([&] { return panel->addresstext->gameObject()->activeSelf(); }));
        m_fx.settle();
        QCOMPARE(postCount(m_fx, OrderPath), 1);
    }

    // The panel is closed and opened again while its order is still unanswered. The late reply
    // belongs to the first opening, so it must leave the second one untouched.
    void orderAnsweredAfterThePanelClosedShowsNothingOnTheNextOpening() {
        m_fx.peer.setReply("POST", OrderPath, {{"json", coinOrderReply()}, {"delayMs", 400}});
        wallet::QRCodeScanner* panel = openCoinOrder();
        QVERIFY(panel);
        panel->coinsinputfield->setText("btc");
        panel->placeOrder();
        panel->gameObject()->setActive(false);
        m_screen->openCoinOrder();
        // The button is free at once on the new opening and does not wait for the old order's
        // answer.
        QVERIFY(panel->placeOrderButton->interactable());
        QVERIFY(m_fx.stepUntil([&] { return postCount(m_fx, OrderPath) == 1; }));
        m_fx.settle(1.5);
        QVERIFY(!panel->addresstext->gameObject()->activeSelf());
        QVERIFY(panel->addresstext->text().isEmpty());

        // The button works again on the new opening.
        panel->placeOrder();
        QVERIFY(m_fx.stepUntil([&] { return panel->addresstext->gameObject()->activeSelf(); }));
        // Nothing was typed again, so the second post also shows that btc stayed in the field
        // across the closing.
        QCOMPARE(postCount(m_fx, OrderPath), 2);
    }

    void usdtHistoryNumbersEachRowWithItsStatusWord() {
        // The statuses 0, 1 and 2 have words, and any other, such as the 3 here, must leave its
        // cell empty. Dates are shown just as they were sent, even in another form or empty, so
        // the last entry becomes "4||75||".
        m_fx.peer.setJsonReply(HistoryPath, historyReply({{"UTR1", "100", "2024-03-05 19:30:00", "0"},
                                                          {"UTR2", "250.5", "2024-03-06 09:05:00", "1"},
                                                          {"UTR3", "40", "06/03/2024", "2"},
                                                          {"", "75", "", "3"}}));
        wallet::USDTManual* panel = openUsdt();
        QVERIFY(panel);
        QVERIFY(!panel->historypanel->activeSelf());
        panel->purchaehistorybutton();
        QVERIFY(m_fx.stepUntil([&] { return panel->historypanel->activeSelf(); }));
        QCOMPARE(AccountFixture::fields(firstPost(m_fx, HistoryPath)), (Fields{{"user_id", "1001"}}));
        QCOMPARE(rows(panel), (QStringList{"1|UTR1|100|2024-03-05 19:30:00|Pending",
                                           "2|UTR2|250.5|2024-03-06 09:05:00|Successfull",
                                           "3|UTR3|40|06/03/2024|Rejected", "4||75||"}));

        // Opening it again lists the server's rows afresh, not after the old ones.
        m_fx.peer.setJsonReply(HistoryPath, historyReply({{"UTR9", "10", "2024-03-07 10:00:00", "1"}}));
        panel->purchaehistorybutton();
        // Four rows are on show from before. Appending the new one would make five, so a count of
        // one is reached only if the old rows are removed.
        QVERIFY(m_fx.stepUntil([&] { return rows(panel).size() == 1; }));
        QCOMPARE(rows(panel), QStringList{"1|UTR9|10|2024-03-07 10:00:00|Successfull"});
    }

    void usdtHistoryThatFailsSaysSoAndOpensNothing() {
        m_fx.peer.setReply("POST", HistoryPath, {{"status", 502}, {"json", {{"message", "x"}}}});
        wallet::USDTManual* panel = openUsdt();
        QVERIFY(panel);
        panel->purchaehistorybutton();
        QVERIFY(m_fx.stepUntil([&] { return !m_fx.toasts().isEmpty(); }));
        QCOMPARE(m_fx.toasts(), QStringList{"Could not reach the server, please try again"});
        QVERIFY(!panel->historypanel->activeSelf());
    }

    // The history is closed before its delayed reply arrives. The test first makes sure that the
    // request reached the peer, since otherwise an empty list would prove nothing.
    void usdtHistoryAnsweredAfterItClosedAppliesToNothing() {
        m_fx.peer.setReply(
            "POST", HistoryPath,
            {{"json", historyReply({{"UTR1", "100", "2024-03-05 19:30:00", "0"}})}, {"delayMs", 400}});
        wallet::USDTManual* panel = openUsdt();
        QVERIFY(panel);
        panel->purchaehistorybutton();
        panel->closeHistory();
        QVERIFY(m_fx.stepUntil([&] { return postCount(m_fx, HistoryPath) == 1; }));
        m_fx.settle(1.5);
        QVERIFY(!panel->historypanel->activeSelf());
        QVERIFY(rows(panel).isEmpty());
    }

private:
    // Gives false both when the scene does not open and when the controller is not found in it, so
    // the callers can return null and fail the test's first check.
    bool openScreen() {
        if (!m_fx.openScene("AddCash"))
            return false;
        m_screen = controllerAt<wallet::PaymentManager>(m_fx, "Canvas/PaymentManager");
        return m_screen != nullptr;
    }

    wallet::QRCodeScanner* openCoinOrder() {
        if (!openScreen())
            return nullptr;
        m_screen->openCoinOrder();
        return m_screen->qrCodeScanner.get();
    }

    wallet::USDTManual* openUsdt() {
        if (!openScreen())
            return nullptr;
        m_screen->openUsdt();
        wallet::USDTManual* panel = m_screen->usdt.get();
        // A filled address means that the reply for the operator's address has been applied, so a
        // test's own request starts after it.
        if (!m_fx.stepUntil([&] { return !panel->UPI_ID_text->text().isEmpty(); }))
            return nullptr;
        return panel;
    }

    // Each live row's five labels, joined.
    static QStringList rows(const wallet::USDTManual* panel) {
        // Rows and labels are read in child order, which gives number, UTR, price, date and
        // status.
        QStringList shown;
        for (const engine::GameObject* row : panel->parent->children()) {
            QStringList cells;
            for (const engine::GameObject* cell : row->children())
                cells << textAt(cell, QString());
            shown << cells.join('|');
        }
        return shown;
    }

    AccountFixture m_fx;
    // Points into the open scene and is not owned here. openScreen sets it anew, so it is used
    // only after that has succeeded.
    wallet::PaymentManager* m_screen = nullptr;
};

QTEST_MAIN(TestDepositPanels)
#include "tst_DepositPanels.moc"
