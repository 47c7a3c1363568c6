#include "PeerProcess.h"
#include "support/ScriptedClient.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using Json = PeerProcess::Json;

// The built client, headless, against the demo peer's poker table: from the home tile through the room
// list to the table and one hand as a player would play it, with a screenshot of the table (kept in
// CLIENT_ARTIFACTS_DIR when it is set).
class TestPokerRoad : public QObject {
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

    // Tile, room list, table, a call, a pack on the flop, the bot's win and the server's balance.
    void playerCallsThenPacks() {
        const QString table = QDir(m_artifacts).filePath("poker-table.png");
        QFile::remove(table);
        const QStringList script =
            support::demoLogin() +
            QStringList{
                "advance 1",
                // The first tap downloads the game, the second opens it.
                "tap Canvas/gamecontent/Content/poker",
                "wait-active Canvas/gamecontent/Content/poker/Overlay 30",
                "wait-inactive Canvas/gamecontent/Content/poker/Overlay 60",
                "tap Canvas/gamecontent/Content/poker",
                "wait-active Canvas/PokerTableListing/List/Content/Room1/Play 30",
                "dump Canvas/PokerTableListing/List/Content/Room2/Bet",
                "tap Canvas/PokerTableListing/List/Content/Room1/Play",
                // The countdown, the deal and the player's first turn: the small blind owes the big one.
                "wait-active Canvas/Table/CallRaisePanel 40",
                "dump Canvas/Table/CallRaisePanel/RaiseButton/Text",
                // The player's turn shows as the ring around his seat once the deal has landed.
                "wait-active Canvas/Table/Seat0/Ring 30",
                "screenshot \"" + table + "\"",
                "tap Canvas/Table/CallRaisePanel/CallButton",
                // The bot checks: the flop opens and the player may check.
                "wait-active Canvas/Table/CheckPanel 30",
                "dump Canvas/Table/Board/Card2",
                "tap Canvas/Table/CheckPanel/PackButton",
                "wait-active Canvas/Table/Seat1/Winner 30",
                "dump Canvas/Table/Seat0/Wallet",
                "quit",
            };

        QString printed;
        const int status = run(script, printed);
        QVERIFY2(status == 0, qPrintable(printed));
        const QStringList lines = printed.trimmed().split('\n');
        QCOMPARE(lines.size(), script.size());
        for (const QString& line : lines)
            QVERIFY2(line.startsWith("ok "), qPrintable(line));
        QCOMPARE(QImage(table).size(), QSize(1280, 720));

        const auto printedFor = [&](const char* command) { return lines[script.indexOf(command)]; };
        const QString secondRoom = printedFor("dump Canvas/PokerTableListing/List/Content/Room2/Bet");
        QVERIFY2(secondRoom.contains(QStringLiteral("Bet starts from \u20B92500.00")),
                 qPrintable(secondRoom));
        // Twice the pot (the small blind 50 and the big one 100).
        const QString raise = printedFor("dump Canvas/Table/CallRaisePanel/RaiseButton/Text");
        QVERIFY2(raise.contains(QStringLiteral("\"RAISE \u20B9300.00\"")), qPrintable(raise));
        // The small blind and the call (50 each) left the balance; the bot took the pot.
        const QString wallet = printedFor("dump Canvas/Table/Seat0/Wallet");
        QVERIFY2(wallet.contains(QStringLiteral("\"\u20B91150.50\"")), qPrintable(wallet));

        QStringList events;
        for (const Json& socket : m_peer.socketRecords())
            if (socket["namespace"] == "/poker")
                for (const Json& emit : socket["emits"])
                    events << QString::fromStdString(emit["event"].get<std::string>());
        QCOMPARE(events, QStringList({"table-users", "start-game", "chaal", "pack-game"}));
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
    QString m_artifacts;
};

QTEST_GUILESS_MAIN(TestPokerRoad)
#include "tst_PokerRoad.moc"
