/*
 * Plays two journeys through the home screen by handing a text script to the built client and
 * judging the run afterwards. Each test queues the replies it needs at the peer, builds the script
 * on the shared login steps, and runs it to the end before checking anything. The evidence comes
 * from three places: the answers printed for the script's dump lines, the client's log, and the
 * requests the peer recorded. Replies must be queued before the run, because nothing can be added
 * while the script plays.
 */
#include "PeerProcess.h"
#include "support/RoadFixture.h"

#include <QFile>
#include <QtTest>

using Json = PeerProcess::Json;

// The home screen's lobby through the built client, headless, against the demo peer: the notification
// list (a row whose date is unreadable left out, the others kept) and a notification's picture; on a new
// day, the welcome banner and the welcome-bonus calendar offered by themselves, today's bonus collected
// once and the balance the server then reports. Each leaves screenshots.
class TestLobbyRoad : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The search for the client comes first so that a build without one skips these tests; a
    // client that is found but cannot be started fails them.
    void initTestCase() {
        if (!m_road.findClient())
            QSKIP(support::RoadFixture::NoClient);
        QVERIFY2(m_road.start(), qPrintable(m_road.error()));
    }

    // Both tests count requests, and one queues one-time replies, so each starts by having the
    // peer reset with its demo flag on.
    void init() { m_road.peer().control("/reset", {{"demo", true}}); }

    void notificationsAndTheirPictures() {
        QStringList script = login();
        script << "tap Canvas/BottomBar/NotificationButton"
               << "wait-active Canvas/Notifications/parent/Content/prefab 30"
               << "advance 1"
               << "screenshot \"" + m_road.shot("notifications.png") + "\""
               << "dump Canvas/Notifications/parent/Content"
               << "tap Canvas/Notifications/parent/Content/prefab"
               << "wait-active Canvas/Notifications/notificationbannerimg 30"
               << "advance 0.5"
               << "screenshot \"" + m_road.shot("notification-picture.png") + "\""
               << "quit";
        const support::RoadRun run = m_road.runAfresh(script);
        QVERIFY2(run.passed(), qPrintable(run.printed() + run.log()));
        // The printed answer is looked up by the script line that asked for it, so this text must
        // stay the same as the dump line above.
        const QString rows = run.line("dump Canvas/Notifications/parent/Content");
        // The raw strings look for a backslash followed by the letter n, because the dump is JSON
        // and shows a line break in that escaped form.
        QVERIFY2(rows.contains("Weekend cashback") && rows.contains(R"(05-Mar-24\n02:07 PM)"),
                 qPrintable(rows));
        QVERIFY2(rows.contains("Invite friends") && rows.contains(R"(07-Mar-24\n08:45 PM)"),
                 qPrintable(rows));
        QVERIFY2(!rows.contains("Maintenance finished"), qPrintable(rows));
        // The quotes belong to the search, so only a text that is just 3 or just 4 counts, and
        // digits inside a date or an amount do not.
        QVERIFY2(rows.contains(R"("text":"3")") && !rows.contains(R"("text":"4")"), qPrintable(rows));
        // One fetch is demanded, so loading the picture again when the row is tapped would fail
        // here too.
        QVERIFY2(gets("/uploads/images/notice_cashback.png") == 1, "the first row's picture was not fetched");
    }

    void newDayWelcomeAndBonusCollectedOnce() {
        Json setting = {{"message", "Success"},
                        {"notification_image", "welcome_banner.png"},
                        {"app_banner", demo("banners")},
                        {"avatar", demo("avatars")},
                        {"setting", demo("adminSetting")},
                        {"code", 200}};
        // Day i + 1 pays (i + 1) * 10, so i = 3 gives id 4 and coin 40.00, the amount looked for
        // on Day4 below.
        Json days = Json::array();
        for (int i = 0; i < 7; ++i)
            days.push_back({{"id", std::to_string(i + 1)},
                            {"coin", std::to_string((i + 1) * 10) + ".00"},
                            {"game_played", "0"},
                            {"added_date", ""},
                            {"updated_date", ""}});
        // The login's settings load and the home screen's both name the welcome banner.
        for (int i = 0; i < 2; ++i)
            m_road.peer().control(
                "/reply",
                {{"method", "POST"}, {"path", "/api/user/setting"}, {"once", true}, {"json", setting}});
        // The calendar's reply comes well after the banner's picture, so the calendar finds the banner up.
        m_road.peer().control("/reply", {{"method", "POST"},
                                         {"path", "/api/User/welcome_bonus"},
                                         {"once", true},
                                         {"delayMs", 6000},
                                         {"json",
                                          {{"message", "Success"},
                                           {"today_collected", "0"},
                                           {"collected_days", 3},
                                           {"welcome_bonus", days},
                                           {"code", 200}}}});
        // Only the first collect gets this reply. The second press is answered by whatever the
        // peer does by itself, and the log must then say that today's bonus is already collected.
        m_road.peer().control("/reply",
                              {{"method", "POST"},
                               {"path", "/api/User/collect_welcome_bonus"},
                               {"once", true},
                               {"json", {{"message", "Welcome bonus of 40.00 collected"}, {"code", 200}}}});
        // The three parts add up to the total: 300.00 + 900.50 + 90.00 = 1290.50. The script waits
        // for that figure in the top bar after collecting.
        m_road.peer().control("/reply", {{"method", "POST"},
                                         {"path", "/api/User/wallet"},
                                         {"once", true},
                                         {"json",
                                          {{"message", "Success"},
                                           {"wallet", "1290.50"},
                                           {"winning_wallet", "300.00"},
                                           {"unutilized_wallet", "900.50"},
                                           {"bonus_wallet", "90.00"},
                                           {"code", 200}}}});
        // The advance of 8 after the banner appears is set against the calendar reply's delay of
        // 6000 ms, so the first dump of DailyReward looks at a calendar held back by the banner
        // and not by a late reply.
        QStringList script = login();
        // The banner first; the calendar waits behind it until it is closed.
        script << "wait-active Canvas/banner_obj 30"
               << "advance 8"
               << "screenshot \"" + m_road.shot("welcome-banner.png") + "\""
               << "dump Canvas/DailyReward"
               << "tap Canvas/banner_obj/CloseButton"
               << "wait-inactive Canvas/banner_obj 30"
               << "wait-active Canvas/DailyReward 30"
               << "advance 1"
               << "screenshot \"" + m_road.shot("welcome-bonus-calendar.png") + "\""
               << "dump Canvas/banner_obj"
               << "dump Canvas/DailyReward/Day3/Box/Collected"
               << "dump Canvas/DailyReward/Day4"
               << "tap Canvas/DailyReward/collect"
               << "wait-inactive Canvas/DailyReward 30"
               << "wait-dump Canvas/TopBar/wallet 1290.50 30"
               << "tap Canvas/BottomBar/DailyRewardButton"
               << "wait-active Canvas/DailyReward 30"
               << "advance 0.5"
               << "tap Canvas/DailyReward/collect"
               << "wait-inactive Canvas/DailyReward 30"
               << "quit";
        const support::RoadRun run = m_road.runAfresh(script);
        QVERIFY2(run.passed(), qPrintable(run.printed() + run.log()));
        // Each panel was dumped while the other had its turn, the calendar under the open banner
        // and the banner after it was closed, so both answers must begin with an inactive root
        // object.
        for (const QString& shut :
             {QStringLiteral("dump Canvas/DailyReward"), QStringLiteral("dump Canvas/banner_obj")})
            QVERIFY2(run.line(shut).startsWith(R"(ok {"active":false)"), qPrintable(run.printed()));
        QVERIFY2(run.line("dump Canvas/DailyReward/Day3/Box/Collected").contains("\"active\":true"),
                 qPrintable(run.printed()));
        // With collected_days at 3, Day3 shows its mark and Day4 does not. The fragment ties the
        // inactive state to the COLLECTED label itself, so it depends on the order in which the
        // dump writes its keys.
        const QString fourth = run.line("dump Canvas/DailyReward/Day4");
        QVERIFY2(fourth.contains("₹40.00") &&
                     fourth.contains(R"({"active":false,"children":[],"components":[{"text":"COLLECTED")"),
                 qPrintable(fourth));
        QVERIFY2(run.log().contains("Welcome bonus of 40.00 collected"), qPrintable(run.log()));
        QVERIFY2(run.log().contains("Today's bonus is already collected"), qPrintable(run.log()));
        // Both presses must reach the peer, so the second is turned down by a reply and not by a
        // disabled button.
        QCOMPARE(posts("/api/User/collect_welcome_bonus"), 2);
    }

private:
    static QStringList login() { return support::demoLogin() + QStringList{"advance 3"}; }

    // Takes one top-level entry of the demo data, so the replies built here carry the same
    // banners, avatars and settings. If the file cannot be opened the result is JSON null, which
    // goes into the reply as it is.
    static Json demo(const char* key) {
        QFile file(qEnvironmentVariable("CLIENT_SOURCE_DIR") + "/tests/peer/demo/demo.json");
        if (!file.open(QIODevice::ReadOnly))
            return nullptr;
        return Json::parse(file.readAll().toStdString())[key];
    }

    // Method and path must both match in full, so a GET and a POST to one path are counted apart.
    int count(const std::string& method, const std::string& path) {
        int found = 0;
        for (const Json& record : m_road.peer().httpRecords())
            if (record["method"] == method && record["path"] == path)
                ++found;
        return found;
    }
    int posts(const std::string& path) { return count("POST", path); }
    int gets(const std::string& path) { return count("GET", path); }

    support::RoadFixture m_road;
};

QTEST_GUILESS_MAIN(TestLobbyRoad)
#include "tst_LobbyRoad.moc"
