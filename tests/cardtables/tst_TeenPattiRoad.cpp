#include "PeerProcess.h"
#include "support/RoadFixture.h"

#include <QTemporaryDir>
#include <QtTest>

#include <map>

using Json = PeerProcess::Json;

// The built client, headless, against the demo peer's teen patti table: from the home tile through the
// table choice to a seat, one hand played with a blind, a look at the cards and a show, and the result.
class TestTeenPattiRoad : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        if (!m_road.findClient())
            QSKIP(support::RoadFixture::NoClient);
        QVERIFY2(m_road.start(), qPrintable(m_road.error()));
    }

    // Tile, public table, blind, see, show against the one player left, the show panel and the way home.
    void playerPlaysAHandToTheShow() {
        const QString table = m_road.shot("teen-patti-table.png");
        const QString showdown = m_road.shot("teen-patti-show.png");
        const QStringList script =
            support::demoLogin() +
            QStringList{
                "advance 1",
                // The first tap downloads the game, the second opens it.
                "tap Canvas/gamecontent/Content/teen_patti",
                "wait-active Canvas/gamecontent/Content/teen_patti/Overlay 30",
                "wait-inactive Canvas/gamecontent/Content/teen_patti/Overlay 60",
                "tap Canvas/gamecontent/Content/teen_patti",
                // The second of the public tables, the one of boot 50.
                "wait-active Canvas/TableChoice/List/Content/Row[1]/Play 30",
                "tap Canvas/TableChoice/List/Content/Row[1]/Play",
                "wait-active Canvas/Table/Actions/BlindButton 40",
                "dump Canvas/Table/Actions/SideShowButton",
                "tap Canvas/Table/Actions/BlindButton",
                "advance 0.5",
                // Ravi plays blind, Meena packs: the turn comes back with two players left.
                "wait-active Canvas/Table/Actions 40",
                "dump Canvas/Table/Actions/ShowButton",
                "tap Canvas/Table/SeeButton",
                "wait-active Canvas/Table/HandLabel 30",
                "wait-active Canvas/Table/Actions/ChaalButton 30",
                "dump Canvas/Table/SeeButton",
                // The player's turn shows as the ring around his seat.
                "wait-active Canvas/Table/Seat0/Ring 30",
                "screenshot \"" + table + "\"",
                "tap Canvas/Table/Actions/ShowButton",
                "wait-active Canvas/Table/ShowPanel 30",
                "advance 2.5",
                "dump Canvas/Table/ShowPanel/Result",
                "screenshot \"" + showdown + "\"",
                "wait-active Canvas/Table/WaitText 30",
                "dump Canvas/Table/Seat2/Card3",
                "dump Canvas/Table/Seat0/Picture",
                "dump Canvas/Table/Seat1/Picture",
                "dump Canvas/Table/Seat2/Picture",
                "tap Canvas/Table/LeaveButton",
                "wait-active Canvas/HomePage 30",
                "quit",
            };

        const support::RoadRun run = m_road.run(script);
        QVERIFY2(run.passed(), qPrintable(run.printed() + run.log().right(3000)));
        // Three players in the game: the side show is offered first; with two left, the show.
        const QString sideShow = run.line("dump Canvas/Table/Actions/SideShowButton");
        QVERIFY2(sideShow.startsWith(R"(ok {"active":true)"), qPrintable(sideShow));
        const QString show = run.line("dump Canvas/Table/Actions/ShowButton");
        QVERIFY2(show.startsWith(R"(ok {"active":true)"), qPrintable(show));
        // Seen cards are seen once: the button goes.
        const QString see = run.line("dump Canvas/Table/SeeButton");
        QVERIFY2(see.startsWith(R"(ok {"active":false)"), qPrintable(see));
        const QString result = run.line("dump Canvas/Table/ShowPanel/Result");
        QVERIFY2(result.contains(" wins"), qPrintable(result));
        // Meena packed, and her hand shows face up with the others at the end.
        const QString packed = run.line("dump Canvas/Table/Seat2/Card3");
        QVERIFY2(packed.contains("\"sprite\":\"card ") && !packed.contains("card back"), qPrintable(packed));
        // Every seat shows its player's picture, the user's own included, each downloaded once.
        const qsizetype firstSeat = script.indexOf("dump Canvas/Table/Seat0/Picture");
        const QString seats = run.lines().mid(firstSeat, 3).join('\n');
        for (const char* picture :
             {"/data/post/profile_1001.png", "/data/post/avatar_4.png", "/data/post/avatar_5.png"})
            QVERIFY2(seats.contains(picture), qPrintable(seats));
        std::map<std::string, int> downloads;
        for (const Json& record : m_road.peer().httpRecords())
            if (record["method"] == "GET" && !record["path"].get<std::string>().starts_with("/content"))
                ++downloads[record["path"].get<std::string>()];
        for (const char* picture : {"/data/post/avatar_4.png", "/data/post/avatar_5.png"})
            QCOMPARE(downloads[picture], 1);
        for (const auto& [path, count] : downloads)
            QVERIFY2(count == 1, qPrintable(QString::fromStdString(path) + " " + QString::number(count)));

        QStringList events;
        Json chaal;
        Json join;
        for (const Json& socket : m_road.peer().socketRecords()) {
            if (socket["namespace"] != "/teenpatti")
                continue;
            for (const Json& emit : socket["emits"]) {
                events << QString::fromStdString(emit["event"].get<std::string>());
                if (emit["event"] == "chaal")
                    chaal = emit["args"][0];
                if (emit["event"] == "get-table" && join.is_null())
                    join = emit["args"][0];
            }
        }
        for (const char* event : {"get-table", "start-game", "chaal", "see-card", "show-game", "leave-table"})
            QVERIFY2(events.contains(event), qPrintable(events.join(' ')));
        QCOMPARE(join["boot_value"], Json("50"));
        // A blind, not doubled, as one object in field order.
        QCOMPARE(QString::fromStdString(chaal["plus"].get<std::string>()), QString("0"));
        QCOMPARE(QString::fromStdString(chaal.begin().key()), QString("user_id"));
        // Home closed the connection.
        for (const Json& socket : m_road.peer().socketRecords())
            if (socket["namespace"] == "/teenpatti")
                QVERIFY2(!socket["disconnect"].is_null(), "the table's connection stayed open at home");
    }

    // A table list row's view button opens the reduced table: the seats with their players, the user first,
    // and back home.
    void playerLooksAtWhoSitsAtATable() {
        const QStringList script =
            support::demoLogin() + QStringList{
                                       "advance 1",
                                       "tap Canvas/gamecontent/Content/teen_patti",
                                       "wait-active Canvas/gamecontent/Content/teen_patti/Overlay 30",
                                       "wait-inactive Canvas/gamecontent/Content/teen_patti/Overlay 60",
                                       "tap Canvas/gamecontent/Content/teen_patti",
                                       "wait-active Canvas/TableChoice/List/Content/Row/View 30",
                                       "tap Canvas/TableChoice/List/Content/Row/View",
                                       "wait-active Canvas/TPTable/Seat2/Player 20",
                                       "dump Canvas/TPTable/Seat0/Player/Name",
                                       "dump Canvas/TPTable/Seat1/Player/Name",
                                       "dump Canvas/TPTable/Seat3/Empty",
                                       "tap Canvas/TPTable/BackButton",
                                       "wait-active Canvas/HomePage 20",
                                       "quit",
                                   };
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const support::RoadRun run = m_road.run(script, folder);
        QVERIFY2(run.passed(), qPrintable(run.printed() + run.log().right(3000)));
        QVERIFY(run.line("dump Canvas/TPTable/Seat0/Player/Name").contains("Asha Verma"));
        QVERIFY(run.line("dump Canvas/TPTable/Seat1/Player/Name").contains("Ravi"));
        QVERIFY(run.line("dump Canvas/TPTable/Seat3/Empty").startsWith(R"(ok {"active":true)"));
        Json join;
        for (const Json& socket : m_road.peer().socketRecords())
            for (const Json& emit : socket["emits"])
                if (socket["namespace"] == "/teenpatti" && emit["event"] == "get-table")
                    join = emit["args"][0];
        QCOMPARE(QString::fromStdString(join["boot_value"].get<std::string>()), QString("10"));
    }

private:
    support::RoadFixture m_road;
};

QTEST_GUILESS_MAIN(TestTeenPattiRoad)
#include "tst_TeenPattiRoad.moc"
