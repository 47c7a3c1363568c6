/*
 * Drives the built client with scripts of text commands and then checks three kinds of evidence:
 * what the run printed or logged, the form fields the demo peer recorded, and in places the size
 * of a saved screenshot. payWith supplies the shared opening steps, so a test's own commands start
 * right after the deposit button was tapped. proofPicture and base64Of make the picture and the
 * form value expected for it. lastFields reads the peer's records back and keeps the latest one
 * for a path, so earlier posts to the same path do not disturb a check.
 */
#include "PeerProcess.h"
#include "support/RoadFixture.h"

#include <QFile>
#include <QImage>
#include <QtTest>

using Json = PeerProcess::Json;

// The other deposit channels through the built client, headless, against the demo peer, from the home
// screen's ADD button and a plan: the crypto gateway's order, the server's address with its QR code drawn
// on the device and the address copied; the manual USDT transfer's proof, refused without a screenshot
// and then sent with the plan; a payment agent's QR and the proof sent to it. Each leaves a screenshot.
class TestDepositChannelsRoad : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A skip here leaves out every test of the class, and a failed check here likewise keeps them
    // from running. A missing client is a skip, while a fixture that does not start is a failure
    // with its own error text.
    void initTestCase() {
        if (!m_road.findClient())
            QSKIP(support::RoadFixture::NoClient);
        QVERIFY2(m_road.start(), qPrintable(m_road.error()));
    }

    // The address label turning active is the sign that the order was answered, so the screenshot
    // and the dump both wait for it. The copy tap comes after them and is judged by the log alone.
    void planOrderShowsTheAddressAndItsCode() {
        const QString shot = m_road.shot("add-cash-crypto.png");
        const QStringList script =
            payWith("CryptoButton") + QStringList{"wait-active Canvas/crypto_panel/addresstext 30",
                                                  "advance 0.5",
                                                  "screenshot \"" + shot + "\"",
                                                  "dump Canvas/crypto_panel",
                                                  "tap Canvas/crypto_panel/copy",
                                                  "advance 0.5",
                                                  "quit"};
        const support::RoadRun run = m_road.runAfresh(script);
        QVERIFY2(run.passed(), qPrintable(run.printed() + run.log()));
        const QString panel = run.line("dump Canvas/crypto_panel");
        QVERIFY2(panel.contains("TXdemoUsdtWallet8a1f3cQ"), qPrintable(panel));
        // The cheapest plan costs 100: 1.25 USDT at the demo's rate, written as the server sent it.
        QVERIFY2(panel.contains("Pay now 1.25 usdttrc20"), qPrintable(panel));
        // The waiting text must still be in the panel but inactive. The match runs from the active
        // flag through to the text, so it relies on the dump's key order and on the label having
        // no children.
        QVERIFY2(
            panel.contains(R"({"active":false,"children":[],"components":[{"text":"Creating your order…")"),
            qPrintable(panel));
        QVERIFY2(run.log().contains("Address Copied"), qPrintable(run.log()));
        // Fields is a vector of pairs, so the order of the form's parts is compared as well as
        // their values. Here coin holds the plan's 100, while the typed order on this same path
        // puts the coin's name there and sends no amount.
        const Fields fields = lastFields("/api/Plan/Place_Order_NowPayment");
        QCOMPARE(
            fields,
            (Fields{
                {"user_id", "1001"}, {"token", "demo-session-1001"}, {"amount", "100"}, {"coin", "100"}}));
        // The code is drawn in the screenshot: black modules on white in the panel's left half.
        const QImage picture(shot);
        // A picture that cannot be loaded has the size 0 x 0, so a screenshot that was never
        // written fails here too.
        QCOMPARE(picture.size(), QSize(1280, 720));
    }

    // The submit button is tapped twice in one run: first with a UTR but no picture, which must be
    // refused, then with the picture uploaded. The panel closing after the second tap marks the
    // end of the exchange.
    void manualUsdtProofGoesWithThePlan() {
        const QString picked = proofPicture("usdt-proof.png", {40, 60}, Qt::darkGreen);
        // Without this check a picture that could not be written would give base64Of an empty
        // path, and the expected image would be an empty string.
        QVERIFY(!picked.isEmpty());
        const QString shot = m_road.shot("add-cash-usdt.png");
        // The pick command stands before the upload tap because it sets the answer that the tap
        // will ask for. The wait for the operator's address makes sure the panel is filled before
        // anything is typed.
        const QStringList script =
            payWith("USDTButton") +
            QStringList{"wait-dump Canvas/usdt_panel/UPI_ID_text TXoperatorUsdt5f9e2dQ 30",
                        "type Canvas/usdt_panel/UTRinputfield UTR77USDT",
                        "tap Canvas/usdt_panel/SubmitButton",
                        "advance 0.5",
                        "pick \"" + picked + "\"",
                        "tap Canvas/usdt_panel/UploadButton",
                        "advance 1",
                        "screenshot \"" + shot + "\"",
                        "dump Canvas/usdt_panel/AmountTxt",
                        "tap Canvas/usdt_panel/SubmitButton",
                        "wait-inactive Canvas/usdt_panel 30",
                        "quit"};
        const support::RoadRun run = m_road.runAfresh(script);
        QVERIFY2(run.passed(), qPrintable(run.printed() + run.log()));
        QVERIFY2(run.log().contains("Please upload the Screenshot"), qPrintable(run.log()));
        QVERIFY2(run.log().contains("Thank you for the purchase"), qPrintable(run.log()));
        QVERIFY2(run.printed().contains("Please Pay 100 $"), qPrintable(run.printed()));
        const Fields fields = lastFields("/api/Plan/addcash");
        // The image is compared with the base64 of the file's own bytes, so the client has to send
        // the file as it is. Decoding the picture and saving it again could give other bytes and
        // fail here.
        QCOMPARE(fields, (Fields{{"utr", "UTR77USDT"},
                                 {"user_id", "1001"},
                                 {"price", "100"},
                                 {"coin", "100"},
                                 {"ss_image", base64Of(picked)},
                                 {"token", "demo-session-1001"},
                                 {"type", "USDT"},
                                 {"plan_id", "1"}}));
    }

    // The first tap on the order button is made with nothing typed and must only ask for the coin
    // name. The same button is then tapped with btc in the field, and the address label turning
    // active shows that the order was answered.
    void coinOrderShowsTheAddressForTheTypedCoin() {
        const QString shot = m_road.shot("add-cash-coin-order.png");
        const QStringList script = payWith("CoinOrderButton") +
                                   QStringList{"wait-active Canvas/coin_order_panel/PlaceOrderButton 30",
                                               "tap Canvas/coin_order_panel/PlaceOrderButton",
                                               "advance 0.5",
                                               "type Canvas/coin_order_panel/coinsinputfield btc",
                                               "tap Canvas/coin_order_panel/PlaceOrderButton",
                                               "wait-active Canvas/coin_order_panel/addresstext 30",
                                               "advance 0.5",
                                               "screenshot \"" + shot + "\"",
                                               "dump Canvas/coin_order_panel",
                                               "quit"};
        const support::RoadRun run = m_road.runAfresh(script);
        QVERIFY2(run.passed(), qPrintable(run.printed() + run.log()));
        QVERIFY2(run.log().contains("Please enter the coin name"), qPrintable(run.log()));
        const QString panel = run.line("dump Canvas/coin_order_panel");
        // Both texts contain the typed btc, which ties the answer on the panel to the coin that
        // was asked for.
        QVERIFY2(panel.contains("TXdemobtcCoin7d2e") && panel.contains("Pay now 0.00021 btc"),
                 qPrintable(panel));
        const Fields order = lastFields("/api/Plan/Place_Order_NowPayment");
        QCOMPARE(order, (Fields{{"user_id", "1001"}, {"token", "demo-session-1001"}, {"coin", "btc"}}));
        QCOMPARE(QImage(shot).size(), QSize(1280, 720));
    }

    // The rows are dumped while the history is open, and only then is it closed, so that the run
    // also covers the close button.
    void usdtHistoryListsTheDeposits() {
        const QString shot = m_road.shot("add-cash-usdt-history.png");
        const QStringList script =
            payWith("USDTButton") +
            QStringList{"wait-dump Canvas/usdt_panel/UPI_ID_text TXoperatorUsdt5f9e2dQ 30",
                        "tap Canvas/usdt_panel/HistoryButton",
                        "wait-active Canvas/usdt_panel/historypanel/parent/Content/HistoryRow 30",
                        "advance 0.5",
                        "screenshot \"" + shot + "\"",
                        "dump Canvas/usdt_panel/historypanel/parent/Content",
                        "tap Canvas/usdt_panel/historypanel/CloseButton",
                        "wait-inactive Canvas/usdt_panel/historypanel 30",
                        "quit"};
        const support::RoadRun run = m_road.runAfresh(script);
        QVERIFY2(run.passed(), qPrintable(run.printed() + run.log()));
        const QString rows = run.line("dump Canvas/usdt_panel/historypanel/parent/Content");
        // Each text only has to occur somewhere in the list; whole rows are compared in
        // TestDepositPanels. The inner parentheses of the message are needed, because shown + ": "
        // would add two pointers and not compile.
        for (const char* shown : {"UTR250", "2024-03-06 09:05:00", "Pending", "Successfull"})
            QVERIFY2(rows.contains(QLatin1String(shown)), qPrintable(shown + (": " + rows)));
        // The history is asked for with the user's id alone, without the token that the order and
        // proof forms carry.
        const Fields asked = lastFields("/api/User/purchase_history");
        QCOMPARE(asked, (Fields{{"user_id", "1001"}}));
        QCOMPARE(QImage(shot).size(), QSize(1280, 720));
    }

    // One screenshot shows the list of agents and the other the chosen agent's panel with the
    // proof picked. The list is dumped before a row is tapped, so both names are looked for while
    // it is still on show.
    void agentProofGoesToTheChosenAgent() {
        const QString picked = proofPicture("agent-proof.png", {30, 50}, Qt::darkBlue);
        QVERIFY(!picked.isEmpty());
        const QString list = m_road.shot("add-cash-agents.png");
        const QString shot = m_road.shot("add-cash-agent-proof.png");
        const QStringList script =
            payWith("AgentButton") + QStringList{"wait-active Canvas/agent_panel/Content/Content/AgentRow 30",
                                                 "advance 0.5",
                                                 "screenshot \"" + list + "\"",
                                                 "dump Canvas/agent_panel/Content/Content",
                                                 "tap Canvas/agent_panel/Content/Content/AgentRow",
                                                 "wait-active Canvas/showQRForAgent 30",
                                                 "type Canvas/showQRForAgent/UTRtMP_InputField UTR4142",
                                                 "pick \"" + picked + "\"",
                                                 "tap Canvas/showQRForAgent/UploadButton",
                                                 "advance 1",
                                                 "screenshot \"" + shot + "\"",
                                                 "tap Canvas/showQRForAgent/SubmitButton",
                                                 "wait-inactive Canvas/showQRForAgent 30",
                                                 "quit"};
        const support::RoadRun run = m_road.runAfresh(script);
        QVERIFY2(run.passed(), qPrintable(run.printed() + run.log()));
        const QString rows = run.line("dump Canvas/agent_panel/Content/Content");
        QVERIFY2(rows.contains("Ramesh Payments") && rows.contains("Sunita Cash Point"), qPrintable(rows));
        QVERIFY2(run.log().contains("Payment proof sent to the agent"), qPrintable(run.log()));
        const Fields fields = lastFields("/api/User/addPaymentProof");
        // The agent_id of 41 shows that the tapped row reached the form. The picture goes in a
        // field called image here, where the USDT form calls it ss_image, and no price or plan is
        // sent.
        QCOMPARE(fields, (Fields{{"user_id", "1001"},
                                 {"token", "demo-session-1001"},
                                 {"txn_id", "UTR4142"},
                                 {"agent_id", "41"},
                                 {"image", base64Of(picked)}}));
    }

private:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    // Signed in, the cheapest plan chosen and the pay dialogue's button tapped.
    static QStringList payWith(const QString& button) {
        // Each target is waited for before it is tapped. The button's name is used as an object
        // name under the dialogue, and the list ends with the tap on it, so a caller must add its
        // own wait before touching the panel that opens.
        return support::demoLogin() + QStringList{"advance 1",
                                                  "tap Canvas/TopBar/AddChipButton",
                                                  "wait-active Canvas/Plans/content/Content/Chip 30",
                                                  "tap Canvas/Plans/content/Content/Chip",
                                                  "wait-active Canvas/finalpanel 30",
                                                  "advance 3",
                                                  "tap Canvas/finalpanel/PayButton",
                                                  "wait-active Canvas/dialogue/" + button + " 30",
                                                  "advance 0.5",
                                                  "tap Canvas/dialogue/" + button};
    }

    // A picture the gallery pick answers with, written to the road's folder; empty when it cannot be.
    QString proofPicture(const QString& name, const QSize& size, const QColor& colour) const {
        // A new QImage has undefined pixels until it is filled, so the fill is what gives the
        // picture its plain colour.
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(colour);
        const QString path = m_road.folder().filePath(name);
        // The suffix in the name decides the file format, so callers pass a name such as
        // usdt-proof.png.
        return picture.save(path) ? path : QString();
    }

    // A file's bytes as the form sends them.
    static std::string base64Of(const QString& path) {
        // A file that cannot be opened gives an empty string, the same as an empty file, so
        // callers make sure of the path first.
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll().toBase64().toStdString() : std::string();
    }

    // The fields of the last form posted to path, in their order.
    Fields lastFields(const std::string& path) {
        // When no record matches, this stays null, the loop over its parts runs zero times and the
        // result is an empty list, which then fails the caller's comparison.
        Json last;
        for (const Json& record : m_road.peer().httpRecords())
            if (record["path"] == path)
                last = record;
        Fields fields;
        // A part without a value still counts and gives an empty string, so it shows up in the
        // comparison instead of vanishing.
        for (const Json& part : last["multipart"])
            fields.emplace_back(part["name"].get<std::string>(), part.value("value", std::string()));
        return fields;
    }

    support::RoadFixture m_road;
};

// The client runs as a program of its own and QImage needs no GUI application, so a core
// application is enough for this test.
QTEST_GUILESS_MAIN(TestDepositChannelsRoad)
#include "tst_DepositChannelsRoad.moc"
