#include "PeerProcess.h"
#include "support/RoadFixture.h"

#include <QFile>
#include <QtTest>

using Json = PeerProcess::Json;

// The wallet's roads through the built client, headless, against the demo peer, as a player takes them:
// from the home screen's ADD button to a plan's gateway order, its payment link and the manual transfer's
// address; from the withdraw button to a custom withdrawal, the server's message and, back home, the
// balance the server then reports; and from the statement to the game history. Each leaves screenshots.
class TestWalletRoad : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        if (!m_road.findClient())
            QSKIP(support::RoadFixture::NoClient);
        QVERIFY2(m_road.start(), qPrintable(m_road.error()));
    }

    void init() { m_road.peer().control("/reset", {{"demo", true}}); }

    void planOrderOpensThePaymentLink() {
        QStringList script = login();
        script << "tap Canvas/TopBar/AddChipButton"
               << "wait-active Canvas/PaymentManager 30"
               // The cheapest plan comes first.
               << "wait-active Canvas/Plans/content/Content/Chip 30"
               << "dump Canvas/Plans/content/Content/Chip/coinText"
               << "tap Canvas/Plans/content/Content/Chip"
               << "wait-active Canvas/finalpanel 30"
               // The scene loader's window closes a moment after the scene shows.
               << "advance 3"
               << "screenshot \"" + m_road.shot("add-cash-plan-chosen.png") + "\""
               << "dump Canvas/finalpanel/bonus"
               << "tap Canvas/finalpanel/PayButton"
               << "wait-active Canvas/dialogue/automatic_button 30"
               << "advance 0.5"
               << "tap Canvas/dialogue/automatic_button"
               // The button waits for the order's reply, which opens the link.
               << "wait-dump Canvas/dialogue/automatic_button \"\\\"interactable\\\":true\" 30"
               // The manual transfer shows the address of the operator's QR.
               << "tap Canvas/dialogue/ManualButton"
               << "wait-active Canvas/manual_panel 30"
               << "advance 0.5"
               << "screenshot \"" + m_road.shot("add-cash-manual-upi.png") + "\""
               << "dump Canvas/manual_panel/UpiText"
               << "quit";
        const support::RoadRun run = m_road.runAfresh(script, 120000);
        QVERIFY2(run.passed(), qPrintable(run.printed() + run.log()));
        const QStringList& lines = run.lines();
        QVERIFY2(lines.value(lines.size() - 17).contains("\"₹100.00\""), qPrintable(run.printed()));
        // The cheapest demo plan pays 100 for 100: no bonus.
        QVERIFY2(lines.value(lines.size() - 12).contains("\"₹0.00\""), qPrintable(run.printed()));
        QVERIFY2(lines.value(lines.size() - 2).contains("\"demo@upi\""), qPrintable(run.printed()));

        const Json order = lastPost("/api/Plan/Place_Order_Upi_Gateway");
        QVERIFY2(!order.is_null(), "no gateway order reached the server");
        QCOMPARE(fields(order),
                 (std::vector<std::pair<std::string, std::string>>{
                     {"user_id", "1001"}, {"token", token()}, {"plan_id", "1"}, {"amount", "100"}}));
        // The server's payment link went to the system's handler.
        QVERIFY2(run.log().contains("Opening payment link: upi://pay?pa=demo@upi&pn=Demo&am=100&tr=8001"),
                 qPrintable(run.log()));
    }

    void customWithdrawalShowsTheServersMessageAndBalance() {
        QStringList script = login();
        script << "tap Canvas/TopBar/WithdrawButton"
               << "wait-active Canvas/WithdrawManager 30"
               << "advance 0.5"
               << "type Canvas/withdraw/custominput 120.50"
               << "advance 3"
               << "screenshot \"" + m_road.shot("withdraw-custom-amount.png") + "\""
               << "tap Canvas/withdraw/CustomButton"
               // The reply closes the pop-up for the home screen, which then shows the server's balance.
               << "wait-active Canvas/HomePage 30"
               << "wait-dump Canvas/TopBar/wallet 1130.00 30"
               << "dump Canvas/TopBar/wallet"
               << "quit";
        const support::RoadRun run = m_road.runAfresh(script, 120000);
        QVERIFY2(run.passed(), qPrintable(run.printed() + run.log()));

        const Json withdrawal = lastPost("/api/Redeem/Withdraw_custom");
        QVERIFY2(!withdrawal.is_null(), "no withdrawal reached the server");
        QCOMPARE(fields(withdrawal),
                 (std::vector<std::pair<std::string, std::string>>{
                     {"user_id", "1001"}, {"token", token()}, {"amount", "120.50"}, {"type", "0"}}));
        QVERIFY2(run.log().contains("Withdrawal request placed successfully"), qPrintable(run.log()));
        // The demo user had 1250.50 in all; the home screen shows what the server now says.
        const QStringList& lines = run.lines();
        QVERIFY2(lines.value(lines.size() - 2).contains("\"1130.00\""), qPrintable(run.printed()));
    }

    void gameHistoryTabIsTitledAsSuch() {
        QStringList script = login();
        script << "tap Canvas/TopBar/StatementButton"
               << "wait-active Canvas/StatementPanel 30"
               << "tap Canvas/TopBar/HistoryTab"
               << "wait-active Canvas/GameHistoryPanel 30"
               << "advance 3"
               << "screenshot \"" + m_road.shot("game-history.png") + "\""
               << "dump Canvas/TopBar/Title"
               << "quit";
        const support::RoadRun run = m_road.runAfresh(script, 120000);
        QVERIFY2(run.passed(), qPrintable(run.printed() + run.log()));
        const QStringList& lines = run.lines();
        QVERIFY2(lines.value(lines.size() - 2).contains("\"GAME HISTORY\""), qPrintable(run.printed()));
    }

private:
    static QStringList login() { return support::demoLogin() + QStringList{"advance 1"}; }

    // The demo user's session token, as the login gives it.
    std::string token() const {
        QFile demo(qEnvironmentVariable("CLIENT_SOURCE_DIR") + "/tests/peer/demo/demo.json");
        if (!demo.open(QIODevice::ReadOnly))
            return {};
        const Json data = Json::parse(demo.readAll().toStdString());
        return data["users"][0]["token"].get<std::string>();
    }

    Json lastPost(const std::string& path) {
        Json found;
        for (const Json& record : m_road.peer().httpRecords())
            if (record["method"] == "POST" && record["path"] == path)
                found = record;
        return found;
    }

    static std::vector<std::pair<std::string, std::string>> fields(const Json& record) {
        std::vector<std::pair<std::string, std::string>> out;
        for (const Json& part : record["multipart"])
            out.emplace_back(part["name"].get<std::string>(), part.value("value", std::string()));
        return out;
    }

    support::RoadFixture m_road;
};

QTEST_GUILESS_MAIN(TestWalletRoad)
#include "tst_WalletRoad.moc"
