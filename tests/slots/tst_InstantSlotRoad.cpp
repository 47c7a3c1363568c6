#include "PeerProcess.h"
#include "engine/format/Money.h"
#include "support/ScriptedClient.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// The built client, headless, against the stand-in servers in demo mode: from the home screen's tile into
// the instant slot, one spin, and the balance the demo server holds after the payout.
class TestInstantSlotRoad : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        m_client = support::builtClient();
        if (m_client.isEmpty())
            QSKIP("the built client (CLIENT_BINARY_DIR/app/client) is there when run by CTest");
        QVERIFY2(m_peer.start({"--demo"}), qPrintable(m_peer.lastError()));
        QVERIFY(m_folder.isValid());
    }

    void playerSpinsFromTheHomeTileAndIsPaidOut() {
        const QString artifacts =
            qEnvironmentVariable("CLIENT_ARTIFACTS_DIR", m_folder.filePath("artifacts"));
        QVERIFY(QDir().mkpath(artifacts));
        const QString shot = QDir(artifacts).filePath("instant-slot.png");
        const QString winShot = QDir(artifacts).filePath("instant-slot-win.png");
        const QString infoShot = QDir(artifacts).filePath("instant-slot-info.png");
        const QStringList script =
            support::demoLogin() +
            QStringList{
                "tap Canvas/Tabs/Tab5",
                "wait-active Canvas/gamecontent/Content/instant_slot 10",
                // The first tap downloads the game, the second opens it.
                "tap Canvas/gamecontent/Content/instant_slot",
                "advance 1",
                "tap Canvas/gamecontent/Content/instant_slot",
                "wait-active Canvas/InstantSlot 30",
                "dump Canvas/TopBar/userWalletText",
                "tap Canvas/BottomBar/SpinButton",
                "wait-active Canvas/DisableTouch 5",
                // The demo's first spin wins: the reels stop, the win shows and the payout is booked.
                "wait-active Canvas/WinPopUp 30",
                "dump Canvas/WinBox/mainWintext",
                "advance 0.5",
                "screenshot \"" + winShot + "\"",
                // Behind the win, the rays turn and change colour.
                "dump Canvas/WinPopUp/Rays",
                "advance 2.5",
                "dump Canvas/TopBar/userWalletText",
                "screenshot \"" + shot + "\"",
                // The spin's summary is read in the info panel.
                "tap Canvas/InfoButton",
                "wait-active Canvas/PayoutPanel 5",
                "screenshot \"" + infoShot + "\"",
                "dump Canvas/PayoutPanel/resultSummary",
                "quit",
            };
        QString printed;
        const int status = run(script, printed);
        QVERIFY2(status == 0, qPrintable(printed));
        const QStringList lines = printed.trimmed().split('\n');
        QCOMPARE(lines.size(), script.size());
        const QRegularExpression text(R"re("text":"₹([0-9.]+)")re");
        QVERIFY2(text.match(lines[12]).captured(1) == "1250.50", qPrintable(lines[12]));
        const QRegularExpressionMatch win = text.match(lines[16]);
        QVERIFY2(win.hasMatch() && win.captured(1).toDouble() > 0, qPrintable(lines[16]));
        const QString rays = lines[script.indexOf("dump Canvas/WinPopUp/Rays")];
        QVERIFY2(rays.contains("\"animating\":true") && rays.contains("RotateMe"), qPrintable(rays));
        QCOMPARE(QImage(winShot).size(), QSize(1280, 720));
        const QString summary = lines[script.indexOf("dump Canvas/PayoutPanel/resultSummary")];
        QVERIFY2(summary.contains("\"text\":\"Return to Player Rs: "), qPrintable(summary));

        // The balance is the demo server's: the bet of 10 taken, the win it gave, shown and paid, added.
        const engine::Money balance = engine::Money::fromWhole(1240) + engine::Money::parse(u"0.50").value() +
                                      engine::Money::parse(win.captured(1)).value();
        const QString wallet = lines[script.lastIndexOf("dump Canvas/TopBar/userWalletText")];
        QVERIFY2(text.match(wallet).captured(1) == balance.twoDecimals(),
                 qPrintable(wallet + " " + balance.twoDecimals()));
        int spins = 0;
        int payouts = 0;
        for (const PeerProcess::Json& record : m_peer.httpRecords()) {
            spins += record["path"] == "/api/user/slot_spin";
            payouts += record["path"] == "/api/user/slot_payout";
        }
        QCOMPARE(spins, 1);
        QCOMPARE(payouts, 1);
    }

private:
    int run(const QStringList& script, QString& printed) {
        const support::ClientRun result =
            support::runScriptedClient(m_client, m_peer.baseUrl(), m_folder, script, 120000);
        printed = result.printed;
        return result.status;
    }

    PeerProcess m_peer;
    QTemporaryDir m_folder;
    QString m_client;
};

QTEST_GUILESS_MAIN(TestInstantSlotRoad)
#include "tst_InstantSlotRoad.moc"
