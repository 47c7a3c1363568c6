#include "PeerProcess.h"
#include "support/ScriptedClient.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

using Json = PeerProcess::Json;

// The hand after the two drags, as the table's "hand" field shows it.
const QString RegroupedHand =
    QStringLiteral(R"([{\"card_group\":\"0\",\"cards\":[\"RP2\",\"RSA\",\"RP6\"]},)"
                   R"({\"card_group\":\"0\",\"cards\":[\"BL2\",\"BL3\",\"BL5\",\"BL9\",\"BLQ\"]},)"
                   R"({\"card_group\":\"0\",\"cards\":[\"BPA\",\"BP2\",\"BP9\",\"BP10\"]},)"
                   R"({\"card_group\":\"0\",\"cards\":[\"BL2\"]}])");

// The built client, headless, against the stand-in servers in demo mode: from the home screen's rummy
// tile through the points lobby to a table, where the player is dealt 13 cards, drags two of them into
// other groups, draws, discards, drops and sees the result before the next game deals again; and the
// six-seat table with a card raised. The screenshots show the table at 1280 x 720 with nothing covering the
// hand's labels, the seats or the header; they are kept in CLIENT_ARTIFACTS_DIR when it is set.
class TestClientRummy : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        m_client = support::builtClient();
        if (m_client.isEmpty())
            QSKIP("the built client (CLIENT_BINARY_DIR/app/client) is there when run by CTest");
    }

    // Each road on a fresh demo server, so each first game deals from the same shuffle.
    void init() {
        if (m_client.isEmpty())
            return;
        QVERIFY2(m_peer.start({"--demo"}), qPrintable(m_peer.lastError()));
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
        m_artifacts = qEnvironmentVariable("CLIENT_ARTIFACTS_DIR", m_folder->filePath("artifacts"));
        QVERIFY(QDir().mkpath(m_artifacts));
    }

    void cleanup() { m_peer.stop(); }

    void playerPlaysAPointsGameToItsResult() {
        QStringList script = toTheTable("TwoPlayers", "rummy-lobby.png");
        script
            << shot("rummy-table.png")
            // The fixed shuffle deals RP2 RP6 | BL2 BL2 BL3 BL5 BL9 BLQ | RSA | BPA BP2 BP9 BP10: the ace of
            // diamonds goes between the hearts, the second two of spades to a group of its own.
            << "drag Canvas/Table/Hand/rsa Canvas/Table/Hand/rp6"
            << "drag Canvas/Table/Hand/bl2[1] Canvas/Table/New_Group"
            << "dump Canvas/GameManager"
            << "tap Canvas/Table/placeholderCard"
            // The demo's first game comes from a fixed shuffle whose next deck card is the queen of hearts.
            << "wait-exists Canvas/Table/Hand/rpq 30"
            << "advance 0.6" << shot("rummy-drawn.png") << "tap Canvas/Table/Hand/rpq"
            << "advance 0.5" << shot("rummy-raised.png") << "tap Canvas/Table/DiscardButton"
            << "tap Canvas/Table/DiscardButton"
            << "advance 1"
            // The bot draws and throws; the turn comes back.
            << "wait-active Canvas/Table/placeholderCard/Glow 30"
            << "tap Canvas/Table/DropButton"
            << "tap Canvas/DropPopup/Confirm"
            << "wait-active Canvas/ResultPanel 30"
            << "advance 0.5" << shot("rummy-result.png") << "dump Canvas/ResultPanel/Rows/Content"
            << "dump Canvas/ResultPanel/Header"
            // The next game deals after the 5-second countdown.
            << "wait-active Canvas/Table/placeholderCard/Glow 30"
            << "advance 1.5" << shot("rummy-next-game.png") << "dump Canvas/GameManager"
            << "quit";

        QStringList lines;
        run(script, lines);
        if (QTest::currentTestFailed())
            return;
        const QString rows = lines[script.indexOf("dump Canvas/ResultPanel/Rows/Content")];
        QCOMPARE(rows.count("RESULT_PENAL"), 2);
        for (const char* text : {"Asha Verma", "Dropped", "Ravi", "Winner"})
            QVERIFY2(rows.contains(text), text);
        const QString regrouped = lines[script.indexOf("dump Canvas/GameManager")];
        QVERIFY2(regrouped.contains(RegroupedHand), qPrintable(regrouped));
        // The columns carry their titles.
        const QString titles = lines[script.indexOf("dump Canvas/ResultPanel/Header")];
        for (const char* text : {"Player", "Result", "Cards", "Score", "Won", "Total"})
            QVERIFY2(titles.contains(QStringLiteral("\"%1\"").arg(text)), text);
        const QString hand = lines[script.lastIndexOf("dump Canvas/GameManager")];
        QVERIFY2(hand.contains("\"cards\":13"), qPrintable(hand));

        // Every group label shows whole, a card raised and the discard button up.
        for (const char* screen : {"rummy-drawn.png", "rummy-raised.png"}) {
            const QStringList covered = coveredLabels(QImage(artifact(screen)));
            QVERIFY2(covered.isEmpty(), qPrintable(QString(screen) + ": " + covered.join("; ")));
        }
        // The result panel leaves the header's table and game ids as they were.
        const QRect ids(0, 0, 400, 64);
        QCOMPARE(QImage(artifact("rummy-result.png")).copy(ids),
                 QImage(artifact("rummy-table.png")).copy(ids));

        // The lobby's choice reached the table through the store.
        QSettings prefs(QDir(m_folder->filePath("data")).filePath("prefs.ini"), QSettings::IniFormat);
        QCOMPARE(prefs.value("Getpointboot").toString(), QStringLiteral("80"));
        QCOMPARE(prefs.value("Getpointplayer").toString(), QStringLiteral("2"));

        checkEmits();
        checkStatusCalls();
    }

    // The six-seat table with a card raised: the group and discard buttons leave the seats and the labels
    // free (a tap on the bottom-right seat's name and balance reaches them).
    void theSixSeatTableKeepsItsSeatsFree() {
        QStringList script = toTheTable("SixPlayers", "rummy-six-lobby.png");
        script << "tap Canvas/Table/placeholderCard"
               << "wait-exists Canvas/Table/Hand/rpq 30"
               << "advance 0.6"
               << "tap Canvas/Table/Hand/rpq"
               << "advance 0.5" << shot("rummy-six-raised.png") << "tap Canvas/Table/Seat5/Name"
               << "tap Canvas/Table/Seat5/Wallet"
               << "tap Canvas/Table/Seat4/Name"
               << "tap Canvas/Table/DiscardButton"
               << "quit";
        QStringList lines;
        run(script, lines);
        if (QTest::currentTestFailed())
            return;
        const QStringList covered = coveredLabels(QImage(artifact("rummy-six-raised.png")));
        QVERIFY2(covered.isEmpty(), qPrintable(covered.join("; ")));
        QSettings prefs(QDir(m_folder->filePath("data")).filePath("prefs.ini"), QSettings::IniFormat);
        QCOMPARE(prefs.value("Getpointplayer").toString(), QStringLiteral("6"));
    }

    // A private table: created from the home screen's private tile at a typed boot, its code shown and
    // shared on the table; left, then joined again by that code from the points lobby's private button.
    void playerCreatesAPrivateTableAndJoinsItByCode() {
        QStringList script = toHome();
        script << openTile("private_rummy")
               << "wait-active Canvas/Panel/Create/CreateButton 30"
               // The loading window closes after its paced progress.
               << "advance 2.5" << shot("rummy-private.png") << "type Canvas/Panel/Create/BootInput 2000"
               << "tap Canvas/Panel/Create/CreateButton"
               << "wait-dump Toasts \"You cannot enter an amount greater than your wallet\" 30"
               << "advance 0.5" << shot("rummy-private-refused.png") << "type Canvas/Panel/Create/BootInput"
               << "key backspace"
               << "key backspace"
               << "key backspace"
               << "key backspace"
               << "type Canvas/Panel/Create/BootInput 250"
               << "tap Canvas/Panel/Create/CreateButton"
               << "wait-active Canvas/Table/placeholderCard/Glow 30"
               << "advance 1" << shot("rummy-private-table.png") << "dump Canvas/Table/InviteCode"
               << "tap Canvas/Table/Invite/InviteButton"
               << "wait-dump Toasts \"Invitation copied\" 30"
               << "advance 0.3" << shot("rummy-private-invite.png") << "tap Canvas/Table/LeaveButton"
               << "wait-active Canvas/HomePage 30"
               << "advance 1.5"
               << "tap Canvas/gamecontent/Content/point_rummy"
               << "wait-active Canvas/Panel/PrivateButton 30"
               << "tap Canvas/Panel/PrivateButton"
               << "wait-active Canvas/Panel/Join/JoinButton 30"
               << "type Canvas/Panel/Join/JoinCode 7001"
               << "tap Canvas/Panel/Join/JoinButton"
               << "wait-active Canvas/Table/placeholderCard/Glow 30"
               << "dump Canvas/Table/InviteCode"
               << "quit";
        QStringList lines;
        run(script, lines);
        if (QTest::currentTestFailed())
            return;
        for (int at : {script.indexOf("dump Canvas/Table/InviteCode"),
                       script.lastIndexOf("dump Canvas/Table/InviteCode")})
            QVERIFY2(lines[at].contains("Table Code: 7001"), qPrintable(lines[at]));
        // One create at the boot typed (the one above the wallet never left), one join by the code, and
        // both seats asked for at the private table's boot.
        QStringList creates;
        for (const Json& record : m_peer.httpRecords())
            if (record["path"] == "/api/rummy/get_private_table")
                creates << QString::fromStdString(record["urlencoded"][2]["value"].get<std::string>());
        QCOMPARE(creates, QStringList({"250"}));
        int joins = 0;
        for (const Json& record : m_peer.httpRecords())
            joins += record["path"] == "/api/rummy/join_table" && record["urlencoded"][2]["value"] == "7001";
        QCOMPARE(joins, 1);
        QStringList boots;
        for (const Json& emit : emitsOn("/rummy"))
            if (emit["event"] == "get-table")
                boots << QString::fromStdString(emit["args"][0]["boot_value"].get<std::string>());
        QCOMPARE(boots, QStringList({"250", "250"}));
    }

    // A pool from the home screen's pool tile and the pool list: the player draws and drops three games
    // running (40 points each in the demo pool), the totals add up on the result panel, and the third
    // takes him past 100: out of the pool, no next game.
    void playerIsEliminatedFromAPool() {
        QStringList script = toHome();
        script << openTile("pool_rummy") << "wait-active Canvas/Panel/List/Content/Row 30"
               << "advance 2.5" << shot("pool-lobby.png") << "tap Canvas/Panel/List/Content/Row/Play"
               << "wait-active Canvas/Table/placeholderCard/Glow 30"
               << "advance 1" << shot("pool-table.png");
        for (int game = 1; game <= 3; ++game) {
            if (game > 1)
                script << nextGame();
            if (game == 3)
                script << "tap Canvas/Table/PointsButton"
                       << "wait-active Canvas/PointsPanel 10"
                       << "advance 0.3" << shot("pool-points.png") << "dump Canvas/PointsPanel/Rows/Content"
                       << "tap Canvas/PointsPanel/CloseButton";
            script << drawAndDrop("dump Canvas/ResultPanel");
        }
        script << shot("pool-eliminated.png")
               // No countdown follows: the panel stays.
               << "advance 16"
               << "dump Canvas/ResultPanel/Countdown"
               << "quit";
        QStringList lines;
        run(script, lines);
        if (QTest::currentTestFailed())
            return;
        QStringList results;
        for (int i = 0; i < script.size(); ++i)
            if (script[i] == "dump Canvas/ResultPanel")
                results << lines[i];
        QCOMPARE(results.size(), 3);
        // The user's total (the last column) runs 40, 80, 120; the bot's stays 0.
        for (int game = 0; game < 3; ++game)
            QVERIFY2(results[game].contains(QStringLiteral("\"text\":\"%1\"").arg(40 * (game + 1))),
                     qPrintable(results[game]));
        QVERIFY(!results[0].contains("Exceeded"));
        // Before the third game the points table holds the two rounds played.
        const QString sheet = lines[script.indexOf("dump Canvas/PointsPanel/Rows/Content")];
        QVERIFY2(sheet.contains("40 ( + 40)") && sheet.contains("80 ( + 40)"), qPrintable(sheet));
        QVERIFY(results[2].contains("Better Luck Next Time!! You Exceeded 100 points"));
        QVERIFY(lines[script.indexOf("dump Canvas/ResultPanel/Countdown")].contains("Exceeded 100 points"));
        // The pool's seat was asked for with its table id, and no fourth game was asked for.
        const std::vector<Json> emits = emitsOn("/rummy_pool");
        const QStringList events = eventsOf(emits);
        Json getTable = lastEmit(emits, "get-table")["args"][0];
        QCOMPARE(getTable["Id"], Json("21"));
        QCOMPARE(getTable["boot_value"], Json("50"));
        QCOMPARE(events.count("pack-game"), 3);
        QCOMPARE(events.count("start-game"), 2);
        int statusCalls = 0;
        for (const Json& record : m_peer.httpRecords())
            statusCalls += record["path"] == "/api/RummyPool/status";
        QVERIFY(statusCalls > 3);
    }

    // A series of deals from the home screen's deals tile and the deals list: the player draws and drops
    // both deals (40 points each in the demo), the next deal deals itself after the first one's countdown,
    // and the second ends the series with the bot as the table's winner.
    void playerPlaysADealsSeriesToTheTablesWinner() {
        QStringList script = toHome();
        script << openTile("deal_rummy") << "wait-active Canvas/Panel/List/Content/Row 30"
               << "advance 2.5" << shot("deals-lobby.png") << "tap Canvas/Panel/List/Content/Row/Play"
               << "wait-active Canvas/Table/placeholderCard/Glow 30"
               << "advance 1" << shot("deals-table.png");
        for (int deal = 1; deal <= 2; ++deal) {
            if (deal > 1)
                script << nextGame() << "tap Canvas/Table/PointsButton"
                       << "wait-active Canvas/PointsPanel 10"
                       << "advance 0.3" << shot("deals-points.png") << "dump Canvas/PointsPanel/Rows/Content"
                       << "tap Canvas/PointsPanel/CloseButton";
            script << drawAndDrop("dump Canvas/ResultPanel/Countdown");
            if (deal == 1)
                script << shot("deals-result.png");
        }
        script << shot("deals-series-over.png") << "advance 16"
               << "dump Canvas/ResultPanel/Countdown"
               << "quit";
        QStringList lines;
        run(script, lines);
        if (QTest::currentTestFailed())
            return;
        const QString first = lines[script.indexOf("dump Canvas/ResultPanel/Countdown")];
        QVERIFY2(first.contains("New game starts in"), qPrintable(first));
        const QString sheet = lines[script.indexOf("dump Canvas/PointsPanel/Rows/Content")];
        QVERIFY2(sheet.contains("40 (40)") && sheet.contains("0 (0)"), qPrintable(sheet));
        const QString last = lines[script.lastIndexOf("dump Canvas/ResultPanel/Countdown")];
        QVERIFY2(last.contains("Better Luck Next Time!! You Lost"), qPrintable(last));
        const std::vector<Json> emits = emitsOn("/rummy_deal");
        const QStringList events = eventsOf(emits);
        Json getTable = lastEmit(emits, "get-table")["args"][0];
        QCOMPARE(getTable["Id"], Json("31"));
        QCOMPARE(events.count("pack-game"), 2);
        QCOMPARE(events.count("start-game"), 1);
    }

    // The tournament lobby from the home screen's first tournament-type tile: the rows of that type, a
    // registration the server accepts ("Joined") and one it refuses (its message, the row unchanged), the
    // information panel's rounds and prizes; then a take-seat, the round's two deals (the player drops
    // both) and, at the round's end, the way back to the lobby.
    void playerRegistersForATournamentAndTakesASeat() {
        QStringList script = toHome();
        script << toTournaments() << "wait-active Canvas/Panel/List/Content/Row 60"
               << "advance 2.5" << shot("tournament-lobby.png") << "dump Canvas/Panel/List/Content"
               << "tap Canvas/Panel/List/Content/Row/Join"
               << "advance 1.5"
               << "dump Canvas/Panel/List/Content"
               << "tap Canvas/Panel/List/Content/Row[2]/Join"
               << "wait-exists Toasts/Toast 30"
               << "dump Toasts"
               << "dump Canvas/Panel/List/Content/Row[2]"
               << "tap Canvas/Panel/List/Content/Row[1]/Info"
               << "wait-active Canvas/InfoPanel 30"
               << "advance 1" << shot("tournament-info.png") << "dump Canvas/InfoPanel"
               << "tap Canvas/InfoPanel/PrizeTab"
               << "advance 0.5" << shot("tournament-prizes.png") << "dump Canvas/InfoPanel/Prizes/Content"
               << "tap Canvas/InfoPanel/CloseButton"
               << "tap Canvas/Panel/List/Content/Row[1]/Join"
               << "wait-active Canvas/Table/placeholderCard/Glow 60"
               << "advance 1" << shot("tournament-table.png") << "dump Canvas/Table/Info";
        for (int deal = 1; deal <= 2; ++deal) {
            if (deal > 1)
                script << nextGame();
            script << drawAndDrop("dump Canvas/ResultPanel/Countdown");
        }
        script << shot("tournament-round-over.png") << "dump Canvas/Table/RoundText"
               << "wait-active Canvas/Panel/List/Content/Row 30"
               << "advance 1" << shot("tournament-back.png") << "quit";
        QStringList lines;
        run(script, lines);
        if (QTest::currentTestFailed())
            return;
        const auto at = [&](const QString& command, int from = 0) {
            return lines[script.indexOf(command, from)];
        };
        const QString rows = at("dump Canvas/Panel/List/Content");
        for (const char* shown : {"Daily Freeroll", "Start In: 05:0", "Take Seat", "Expired", "12 / 50"})
            QVERIFY2(rows.contains(shown), shown);
        const int joined = script.indexOf("dump Canvas/Panel/List/Content") + 1;
        QVERIFY(at("dump Canvas/Panel/List/Content", joined).contains("\"Joined\""));
        QVERIFY(at("dump Canvas/Panel/List/Content", joined).contains("13 / 50"));
        QVERIFY(at("dump Toasts").contains("Tournament is full"));
        QVERIFY(at("dump Canvas/Panel/List/Content/Row[2]").contains("\"Join\""));
        QVERIFY(at("dump Canvas/InfoPanel").contains("29-12-2026"));
        QVERIFY(at("dump Canvas/InfoPanel/Prizes/Content").contains("2-5 Positions"));
        QVERIFY(at("dump Canvas/Table/Info").contains("Deal: 1/2  ,  Round: 1/2"));
        QVERIFY(at("dump Canvas/ResultPanel/Countdown").contains("New game starts in"));
        QVERIFY(lines[script.lastIndexOf("dump Canvas/ResultPanel/Countdown")].contains("Round 1 is over"));
        QVERIFY(at("dump Canvas/Table/RoundText").contains("Round 2 starts at 06:30 PM"));
        const std::vector<Json> emits = emitsOn("/rummy_tournament");
        const QStringList events = eventsOf(emits);
        Json getTable = lastEmit(emits, "get-table")["args"][0];
        Json startGame = lastEmit(emits, "start-game")["args"][0];
        QCOMPARE(getTable["tournament_id"], Json("12"));
        QCOMPARE(events.count("start-game"), 1);
        QCOMPARE(startGame["tournament_id"], Json("12"));
    }

    // A finished tournament of the lobby: "Check Prize" shows its winners, with each one's prize.
    void playerChecksTheWinnersOfAFinishedTournament() {
        QStringList script = toHome();
        script << toTournaments() << "wait-active Canvas/Panel/List/Content/Row[4] 60"
               << "wait-inactive LoaderCanvas/LoadGroup 30"
               << "dump Canvas/Panel/List/Content/Row[4]"
               << "tap Canvas/Panel/List/Content/Row[4]/Join"
               << "wait-active Canvas/WinnersPanel 30"
               << "advance 1" << shot("tournament-winners.png") << "dump Canvas/WinnersPanel/Winners/Content"
               << "tap Canvas/WinnersPanel/CloseButton"
               << "wait-inactive Canvas/WinnersPanel 30"
               << "quit";
        QStringList lines;
        run(script, lines);
        if (QTest::currentTestFailed())
            return;
        const auto at = [&](const QString& command) { return lines[script.indexOf(command)]; };
        QVERIFY(at("dump Canvas/Panel/List/Content/Row[4]").contains("\"Check Prize\""));
        const QString shown = at("dump Canvas/WinnersPanel/Winners/Content");
        for (const char* text : {"Ravi", "Meera", "Kabir", "\u20B91200.50", "\u20B9299.50"})
            QVERIFY2(shown.contains(QString::fromUtf8(text)), text);
        int asked = 0;
        for (const Json& record : m_peer.httpRecords())
            asked +=
                record["method"] == "GET" && record["path"] == "/api/rummy-tournament/winners/15" ? 1 : 0;
        QCOMPARE(asked, 1);
    }

private:
    static QStringList toHome() { return support::demoLogin() << "advance 1.5"; }

    // The first tap on a home tile downloads its content, the second opens it.
    static QStringList openTile(const QString& tile) {
        const QString path = "Canvas/gamecontent/Content/" + tile;
        return {"tap " + path, "wait-active " + path + "/Overlay 30", "wait-inactive " + path + "/Overlay 60",
                "tap " + path};
    }

    // The tournament lobby of the home screen's first tournament type.
    static QStringList toTournaments() {
        return {"tap Canvas/Tabs/TournamentTab",
                "wait-active Canvas/tournamentcontent/Content/Tournamentprefab 30",
                "tap Canvas/tournamentcontent/Content/Tournamentprefab"};
    }

    // On the user's turn: a card drawn from the closed deck, the hand dropped and the result panel dumped.
    static QStringList drawAndDrop(const QString& dump) {
        return {"tap Canvas/Table/placeholderCard",
                "wait-inactive Canvas/Table/placeholderCard/Glow 30",
                "advance 0.6",
                "tap Canvas/Table/DropButton",
                "tap Canvas/DropPopup/Confirm",
                "wait-active Canvas/ResultPanel 30",
                "advance 0.5",
                dump};
    }

    // After a result: the next game dealt on the user's turn.
    static QStringList nextGame() {
        return {"wait-inactive Canvas/ResultPanel 40", "wait-active Canvas/Table/placeholderCard/Glow 30",
                "advance 1"};
    }

    // What the client emitted on the namespace nsp, in order.
    std::vector<Json> emitsOn(const char* nsp) {
        std::vector<Json> emits;
        for (const Json& socket : m_peer.socketRecords())
            if (socket["namespace"] == nsp)
                for (const Json& emit : socket["emits"])
                    emits.push_back(emit);
        return emits;
    }
    static QStringList eventsOf(const std::vector<Json>& emits) {
        QStringList events;
        for (const Json& emit : emits)
            events << QString::fromStdString(emit["event"].get<std::string>());
        return events;
    }
    // The last emit of event; null without one.
    static Json lastEmit(const std::vector<Json>& emits, const char* event) {
        const auto found = std::find_if(emits.rbegin(), emits.rend(),
                                        [event](const Json& emit) { return emit["event"] == event; });
        return found == emits.rend() ? Json() : *found;
    }

    void checkEmits() {
        const std::vector<Json> emits = emitsOn("/rummy");
        const QStringList events = eventsOf(emits);
        const auto firstGetTable = std::find_if(
            emits.begin(), emits.end(), [](const Json& emit) { return emit["event"] == "get-table"; });
        Json getTable = firstGetTable == emits.end() ? Json() : *firstGetTable;
        Json dropCard = lastEmit(emits, "drop-card");
        // One discard for the two taps, one drop, and the next game asked for after the result.
        QCOMPARE(events.count("get-table"), 1);
        QCOMPARE(events.count("get-card"), 1);
        QCOMPARE(events.count("drop-card"), 1);
        QCOMPARE(events.count("pack-game"), 1);
        QCOMPARE(events.count("start-game"), 1);
        QCOMPARE(events.count("my-card"), 2);
        QVERIFY(events.indexOf("pack-game") < events.indexOf("start-game"));
        // Each emit is the record itself: keys in order, unset fields null.
        const std::string raw = getTable["raw"].get<std::string>();
        const std::string head = "{\"user_id\":\"1001\",\"token\":\"";
        const std::string tail =
            "\"no_of_players\":\"2\",\"tournament_id\":null,\"boot_value\":\"80\",\"Id\":null}";
        QVERIFY2(raw.find(head) != std::string::npos, raw.c_str());
        QVERIFY2(raw.find(tail) != std::string::npos, raw.c_str());
        const Json drop = dropCard["args"][0];
        QCOMPARE(drop["card"], Json("RPQ"));
        // The hand the server is told of keeps the groups the drags made.
        const Json groups = Json::parse(drop["json"].get<std::string>());
        QVERIFY(groups.is_array());
        QVERIFY2(groups.dump().find(R"(["RP2","RSA","RP6"])") != std::string::npos, groups.dump().c_str());
        QVERIFY2(groups.dump().find(R"(["BL2"])") != std::string::npos, groups.dump().c_str());
    }

    void checkStatusCalls() {
        int calls = 0;
        for (const Json& record : m_peer.httpRecords()) {
            if (record["path"] != "/api/rummy/status")
                continue;
            QStringList names;
            for (const Json& field : record["urlencoded"])
                names.push_back(QString::fromStdString(field["name"].get<std::string>()));
            QCOMPARE(names, QStringList({"user_id", "table_id", "game_id", "token"}));
            if (calls++ == 0) {
                // The first trigger comes before any game: no game id yet.
                QCOMPARE(record["urlencoded"][2]["value"], Json(""));
                QCOMPARE(record["urlencoded"][1]["value"], Json("12"));
            }
        }
        QVERIFY(calls >= 5);
    }

    // From the login through the home tile and the lobby (the size button given) to a table dealt on the
    // user's turn.
    QStringList toTheTable(const char* size, const char* lobbyShot) const {
        return toHome() + openTile("point_rummy") +
               QStringList{
                   "wait-active Canvas/Panel/List/Content/Row 30",
                   QStringLiteral("tap Canvas/Panel/") + size,
                   // The list of that size replaces the rows.
                   "advance 2",
                   "wait-active Canvas/Panel/List/Content/Row 30",
                   shot(lobbyShot),
                   "tap Canvas/Panel/List/Content/Row/Play",
                   // Dealt, and the user's turn: the closed deck glows.
                   "wait-active Canvas/Table/placeholderCard/Glow 30",
                   "advance 1",
               };
    }

    QString artifact(const char* name) const { return QDir(m_artifacts).filePath(QString::fromLatin1(name)); }
    QString shot(const char* name) const { return "screenshot \"" + artifact(name) + "\""; }

    // The group labels (their red or green panels) that something covers: a label shown whole has the felt
    // all around it, one pixel outside its panel.
    static QStringList coveredLabels(const QImage& screen) {
        const QImage image = screen.convertToFormat(QImage::Format_RGB32);
        const QSet<QRgb> panels{qRgb(0xB0, 0x30, 0x30), qRgb(0x2E, 0x8B, 0x3E)};
        const QColor felt(0x0B, 0x5D, 0x3B);
        const auto isFelt = [&image, &felt](int x, int y) {
            if (!image.rect().contains(x, y))
                return true;
            const QColor pixel = image.pixelColor(x, y);
            return std::abs(pixel.red() - felt.red()) + std::abs(pixel.green() - felt.green()) +
                       std::abs(pixel.blue() - felt.blue()) <
                   30;
        };
        QStringList covered;
        QVector<bool> seen(image.width() * image.height(), false);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                if (seen[y * image.width() + x] || !panels.contains(image.pixel(x, y)))
                    continue;
                // The panel's extent: its pixels of the same colour, connected.
                const QRgb colour = image.pixel(x, y);
                QRect box(x, y, 1, 1);
                QVector<QPoint> open{QPoint(x, y)};
                seen[y * image.width() + x] = true;
                while (!open.isEmpty()) {
                    const QPoint at = open.takeLast();
                    box = box.united(QRect(at, QSize(1, 1)));
                    for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                        const QPoint next = at + step;
                        if (!image.rect().contains(next) || seen[next.y() * image.width() + next.x()] ||
                            image.pixel(next) != colour)
                            continue;
                        seen[next.y() * image.width() + next.x()] = true;
                        open.push_back(next);
                    }
                }
                // Stray pixels of that colour elsewhere (a card's picture) are no label.
                if (box.width() < 60 || box.height() < 16)
                    continue;
                bool whole = true;
                for (int i = box.left(); i <= box.right(); ++i)
                    whole = whole && isFelt(i, box.top() - 1) && isFelt(i, box.bottom() + 1);
                for (int j = box.top(); j <= box.bottom(); ++j)
                    whole = whole && isFelt(box.left() - 1, j) && isFelt(box.right() + 1, j);
                if (!whole)
                    covered.push_back(QStringLiteral("label at %1,%2 %3x%4")
                                          .arg(box.x())
                                          .arg(box.y())
                                          .arg(box.width())
                                          .arg(box.height()));
            }
        return covered;
    }

    // Runs the script through the built client and checks that every command answered "ok".
    void run(const QStringList& script, QStringList& lines) {
        const support::ClientRun result =
            support::runScriptedClient(m_client, m_peer.baseUrl(), *m_folder, script, 150000);
        QVERIFY2(result.status == 0, qPrintable(result.printed));
        lines = result.printed.trimmed().split('\n');
        QCOMPARE(lines.size(), script.size());
        for (const QString& line : lines)
            QVERIFY2(line.startsWith("ok "), qPrintable(line));
    }

    PeerProcess m_peer;
    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_client;
    QString m_artifacts;
};

QTEST_GUILESS_MAIN(TestClientRummy)
#include "tst_ClientRummy.moc"
