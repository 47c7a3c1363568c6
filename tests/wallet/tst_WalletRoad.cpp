#include "PeerProcess.h"
#include "support/EventWait.h"
#include "support/ScriptedClient.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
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
        m_client = support::builtClient();
        if (m_client.isEmpty())
            QSKIP("the built client (CLIENT_BINARY_DIR/app/client) is there when run by CTest");
        QVERIFY2(m_peer.start({"--demo"}), qPrintable(m_peer.lastError()));
        QVERIFY(m_folder.isValid());
        m_artifacts = qEnvironmentVariable("CLIENT_ARTIFACTS_DIR", m_folder.filePath("artifacts"));
        QVERIFY(QDir().mkpath(m_artifacts));
    }

    void init() { m_peer.control("/reset", {{"demo", true}}); }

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
               << "screenshot \"" + shot("add-cash-plan-chosen.png") + "\""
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
               << "screenshot \"" + shot("add-cash-manual-upi.png") + "\""
               << "dump Canvas/manual_panel/UpiText"
               << "quit";
        const Run run = start(script);
        QVERIFY2(run.status == 0, qPrintable(run.out + run.err));
        const QStringList lines = run.out.trimmed().split('\n');
        QVERIFY2(lines.value(lines.size() - 17).contains("\"₹100.00\""), qPrintable(run.out));
        // The cheapest demo plan pays 100 for 100: no bonus.
        QVERIFY2(lines.value(lines.size() - 12).contains("\"₹0.00\""), qPrintable(run.out));
        QVERIFY2(lines.value(lines.size() - 2).contains("\"demo@upi\""), qPrintable(run.out));

        const Json order = lastPost("/api/Plan/Place_Order_Upi_Gateway");
        QVERIFY2(!order.is_null(), "no gateway order reached the server");
        QCOMPARE(fields(order),
                 (std::vector<std::pair<std::string, std::string>>{
                     {"user_id", "1001"}, {"token", token()}, {"plan_id", "1"}, {"amount", "100"}}));
        // The server's payment link went to the system's handler.
        QVERIFY2(run.err.contains("Opening payment link: upi://pay?pa=demo@upi&pn=Demo&am=100&tr=8001"),
                 qPrintable(run.err));
    }

    void customWithdrawalShowsTheServersMessageAndBalance() {
        QStringList script = login();
        script << "tap Canvas/TopBar/WithdrawButton"
               << "wait-active Canvas/WithdrawManager 30"
               << "advance 0.5"
               << "type Canvas/withdraw/custominput 120.50"
               << "advance 3"
               << "screenshot \"" + shot("withdraw-custom-amount.png") + "\""
               << "tap Canvas/withdraw/CustomButton"
               // The reply closes the pop-up for the home screen, which then shows the server's balance.
               << "wait-active Canvas/HomePage 30"
               << "wait-dump Canvas/TopBar/wallet 1130.00 30"
               << "dump Canvas/TopBar/wallet"
               << "quit";
        const Run run = start(script);
        QVERIFY2(run.status == 0, qPrintable(run.out + run.err));

        const Json withdrawal = lastPost("/api/Redeem/Withdraw_custom");
        QVERIFY2(!withdrawal.is_null(), "no withdrawal reached the server");
        QCOMPARE(fields(withdrawal),
                 (std::vector<std::pair<std::string, std::string>>{
                     {"user_id", "1001"}, {"token", token()}, {"amount", "120.50"}, {"type", "0"}}));
        QVERIFY2(run.err.contains("Withdrawal request placed successfully"), qPrintable(run.err));
        // The demo user had 1250.50 in all; the home screen shows what the server now says.
        const QStringList lines = run.out.trimmed().split('\n');
        QVERIFY2(lines.value(lines.size() - 2).contains("\"1130.00\""), qPrintable(run.out));
    }

    void gameHistoryTabIsTitledAsSuch() {
        QStringList script = login();
        script << "tap Canvas/TopBar/StatementButton"
               << "wait-active Canvas/StatementPanel 30"
               << "tap Canvas/TopBar/HistoryTab"
               << "wait-active Canvas/GameHistoryPanel 30"
               << "advance 3"
               << "screenshot \"" + shot("game-history.png") + "\""
               << "dump Canvas/TopBar/Title"
               << "quit";
        const Run run = start(script);
        QVERIFY2(run.status == 0, qPrintable(run.out + run.err));
        const QStringList lines = run.out.trimmed().split('\n');
        QVERIFY2(lines.value(lines.size() - 2).contains("\"GAME HISTORY\""), qPrintable(run.out));
    }

private:
    struct Run {
        int status = -1;
        QString out;
        QString err;
    };

    // Where a screenshot for a person to look at goes.
    QString shot(const QString& name) const { return QDir(m_artifacts).filePath(name); }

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
        for (const Json& record : m_peer.httpRecords())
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

    QString demoApiToken() const {
        QFile demo(qEnvironmentVariable("CLIENT_SOURCE_DIR") + "/tests/peer/demo/demo.json");
        if (!demo.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(demo.readAll()).object().value("apiToken").toString();
    }

    Run start(const QStringList& script) {
        Run run;
        QTemporaryDir data;
        const QString settings = m_folder.filePath("client.ini");
        QFile ini(settings);
        if (!ini.open(QIODevice::WriteOnly))
            return run;
        ini.write(
            QString("[deployment]\nadmin_host=%1/\nsocket_host=%1\ncontent_host=%1/content\napi_token=%2\n"
                    "app_version=1\n")
                .arg(m_peer.baseUrl(), demoApiToken())
                .toUtf8());
        ini.close();
        const QString scriptFile = m_folder.filePath("script.txt");
        QFile commands(scriptFile);
        if (!commands.open(QIODevice::WriteOnly))
            return run;
        commands.write(script.join('\n').toUtf8() + '\n');
        commands.close();

        QProcess client;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        // Whatever handles links on this machine, a test opens none.
        environment.insert("BROWSER", "true");
        environment.remove("DISPLAY");
        environment.remove("WAYLAND_DISPLAY");
        client.setProcessEnvironment(environment);
        client.start(m_client,
                     {"--headless", "--script", scriptFile, "--settings", settings, "--data", data.path()});
        if (!client.waitForStarted(support::EventWaitMs) || !client.waitForFinished(120000))
            return run;
        run.out = QString::fromUtf8(client.readAllStandardOutput());
        run.err = QString::fromUtf8(client.readAllStandardError());
        run.status = client.exitStatus() == QProcess::NormalExit ? client.exitCode() : -4;
        return run;
    }

    PeerProcess m_peer;
    QTemporaryDir m_folder;
    QString m_artifacts;
    QString m_client;
};

QTEST_GUILESS_MAIN(TestWalletRoad)
#include "tst_WalletRoad.moc"
