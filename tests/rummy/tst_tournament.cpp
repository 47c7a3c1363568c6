/*
 * Drives the tournament lobby and table through a running engine while a separate peer answers
 * their requests and events. A test sets the peer's replies, opens a scene, presses buttons or
 * emits events, then steps the engine until the expected state shows. Replies must be in place
 * before the action that asks for them, since the lobby fetches its list as it opens and the table
 * asks for the status after a trigger. The peer is started once, while the stored values and the
 * engine side are set up and torn down around each test.
 */
#include "RummyTableFixture.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "rummy/lobby/TournamnetHandler.h"
#include "rummy/lobby/TurnamentList.h"
#include "rummy/table/TournamentRules.h"

#include <QtTest>

using Json = PeerProcess::Json;
// Lets a Json value be a column type for QTest::addColumn and QFETCH, as the winners failure test
// needs. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Json)
using namespace rummy;

namespace {

// Gives a row with no countdown running. Tests about time overwrite start_time_in_second or add
// the upcoming round's fields.
Json tournament(int id, const char* name, int status) {
    return {{"id", id},
            {"name", name},
            {"registration_fee", 10},
            {"winning_amount", 500},
            {"max_player", 50},
            {"total_participants", 12},
            {"tournament_status", status},
            {"is_completed", 0},
            {"upcoming_round", nullptr},
            {"registration_start_time_format", "09:00 AM"},
            {"registration_start_date_format", "27 Dec"},
            {"start_time_format", "06:00 PM"},
            {"start_date_format", "29 Dec"},
            {"start_time_in_second", ""}};
}

// Keeps status 5, which alone reads as Expired, and sets is_completed. The button then offers the
// prizes, so completion outranks the status.
Json finishedTournament(int id, const char* name) {
    Json row = tournament(id, name, 5);
    row["is_completed"] = 1;
    return row;
}

// The second line is the same in each reply. The first name therefore tells which reply was drawn,
// and a single Meera shows that old lines were replaced rather than added to.
Json winners(const char* first, double amount) {
    return {{"message", "Success"},
            {"winners",
             {{{"tournament_id", 15}, {"user_name", first}, {"position", 1}, {"amount", amount}},
              {{"tournament_id", 15}, {"user_name", "Meera"}, {"position", 2}, {"amount", 500}}}},
            {"code", 200}};
}

// Taking a vector keeps the rows a JSON array even when there is just one.
Json list(const std::vector<Json>& rows) {
    return {{"message", "Success"}, {"tournaments", rows}, {"code", 200}};
}

Json seat(const char* id, const char* name) {
    return {
        {"user_id", id}, {"name", name}, {"wallet", "100.00"}, {"profile_pic", ""}, {"total_points", "12"}};
}

// A finished deal of round 1 the bot won over the user, who dropped.
Json finished(const char* message, int deal) {
    // Callers vary the message and the deal alone: deal 1 of 2 leaves another to play, deal 2 of 2
    // ends the round. The next round's start time is present in both cases, so its presence can't
    // be what tells them apart.
    return {{"message", message},
            {"table_users", {seat("1001", "Asha"), seat("9001", "Ravi")}},
            {"table_detail",
             {{"boot_value", "0"},
              {"tournament_id", "12"},
              {"round", 1},
              {"total_deal_round", 2},
              {"deal_round", deal}}},
            {"total_round", 2},
            {"next_round_start_time", "Round 2 starts at 06:30 PM"},
            {"active_game_id", "801"},
            {"game_status", 2},
            {"game_users",
             {{{"user_id", "1001"}, {"name", "Asha"}, {"packed", "1"}},
              {{"user_id", "9001"}, {"name", "Ravi"}, {"packed", "0"}}}},
            {"winner_user_id", "9001"},
            {"table_winner_id", "0"},
            {"joker", "BL9"},
            {"drop_card", Json::array()},
            {"code", 200}};
}

} // namespace

// The tournament lobby and the tournament table against the stand-in peer: the rows and their buttons by
// the server's status, registration and its refusal, the information panel, the take-seat, the countdowns;
// the seat request by the stored tournament, the round's deals and the return to the lobby at its end.
class TestTournament : public QObject, public RummyTableFixture {
    Q_OBJECT

private Q_SLOTS:
    // A failure here makes Qt Test skip the test slots, and the peer's own error is printed as the
    // reason.
    void initTestCase() { QVERIFY2(startRummyPeer(), qPrintable(m_peer.lastError())); }

    void init() {
        // These stored values come back in the requests: tournament_type_id in the list request,
        // m_id as the seat request's tournament_id. They are set again before each test because
        // taking a seat overwrites m_id.
        setUpRummy({{"id", "1001"}, {"token", "session-1"}, {"tournament_type_id", "3"}, {"m_id", "12"}});
    }

    void cleanup() { tearDown(); }

    // The results are computed while the rows are built, so functions with different arguments can
    // share one comparison of two strings.
    void texts_data() {
        QTest::addColumn<QString>("got");
        QTest::addColumn<QString>("expected");
        QTest::newRow("125 s") << TurnamentList::FormatTime(125) << "02:05";
        // The fraction is dropped, not rounded: 309.5 is 5 minutes and 9.5 seconds and shows as
        // 05:09.
        QTest::newRow("309.5 s") << TurnamentList::FormatTime(309.5f) << "05:09";
        QTest::newRow("no time") << TurnamentList::FormatTime(-3) << "00:00";
        QTest::newRow("first place") << TournamnetHandler::positions(1, 1) << "1 Position";
        QTest::newRow("a range") << TournamnetHandler::positions(2, 5) << "2-5 Positions";
        // The range 1 to 1 shrinks to a single position but 2 to 2 doesn't, so equal ends alone
        // don't decide the wording.
        QTest::newRow("a range of one") << TournamnetHandler::positions(2, 2) << "2-2 Positions";
        QTest::newRow("minutes") << TournamentRules::startText(125) << "Round will start in 2 min 5 sec";
        QTest::newRow("seconds") << TournamentRules::startText(45) << "Round will start in 45 sec";
        // The empty text at zero goes with the table test below, where a start time of 0 hides the
        // waiting text.
        QTest::newRow("started") << TournamentRules::startText(0) << "";
        const auto balance = [](qint64 cents) {
            return TournamentRules::openingBalance(engine::Money::fromCents(cents));
        };
        // Amounts are in cents: 2500000 is 25000.00 and reads 25k, without a decimal when the
        // tenth is zero.
        QTest::newRow("balance in thousands") << balance(2500000) << "\u20B925k";
        QTest::newRow("balance with a tenth") << balance(1234560) << "\u20B912.3k";
        // 10050.00 is 10.05 thousand, exactly half a tenth; rounding halves to even would give
        // 10.0 instead of 10.1.
        QTest::newRow("balance's half tenth rounds up") << balance(1005000) << "\u20B910.1k";
        // The short form starts above 10000, not at it.
        QTest::newRow("balance of 10000 in full") << balance(1000000) << "\u20B910000.00";
        QTest::newRow("small balance in full") << balance(90000) << "\u20B9900.00";
        TableUser ravi;
        ravi.name = "Ravi";
        ravi.total_points = "12";
        QTest::newRow("seat name with points") << TournamentRules::seatName(ravi) << "Ravi (12)";
    }
    void texts() {
        QFETCH(QString, got);
        QFETCH(QString, expected);
        QCOMPARE(got, expected);
    }

    void eachRowsButtonFollowsTheServersStatus() {
        m_peer.setJsonReply("/api/rummy-tournament",
                            list({tournament(11, "Open", 0), tournament(12, "Registered", 1),
                                  tournament(13, "Seating", 4), tournament(14, "Expired", 5)}));
        openLobby(4);
        QCOMPARE(fieldNames(lastRequest("/api/rummy-tournament")),
                 QStringList({"user_id", "token", "tournament_type_id"}));
        // Index 2 is the third form field, tournament_type_id, whose value comes from the stored
        // setting.
        QCOMPARE(lastRequest("/api/rummy-tournament")["urlencoded"][2]["value"], Json("3"));
        // The two lists run parallel to the rows above, in the order the server sent them:
        // statuses 0, 1, 4 and 5.
        const QStringList labels{"Join", "Joined", "Take Seat", "<color=#504a49>Expired</color>"};
        const QList<bool> live{true, false, true, false};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(rowText(i, "Join/Text"), labels[i]);
            QCOMPARE(row(i)->findPath("Join")->getComponent<engine::Button>()->interactable(), live[i]);
        }
        QCOMPARE(rowText(0, "Fee"), QStringLiteral("\u20B910.00"));
        QCOMPARE(rowText(0, "Players"), QStringLiteral("12 / 50"));
        QCOMPARE(rowText(0, "Detail"),
                 QStringLiteral("Registration Starts at <color=#ffffffff>09:00 AM</color> 27 Dec"));

        // The expired and the joined row are pressed through onClick itself, with no pointer
        // event. The pause gives a wrongly sent request time to reach the peer before the count is
        // taken.
        tap(3);
        tap(1);
        settlePaced(1.0);
        QCOMPARE(requests("/api/rummy-tournament/participate"), 0);
        tap(2);
        // Read straight after the press with no engine step between, so the handler itself must
        // store the id. The stored 12 has to become 13 before the table scene uses it for its seat
        // request.
        QCOMPARE(engine::PreferenceStore::getString("m_id"), QStringLiteral("13"));
        QCOMPARE(engine::PreferenceStore::getString("PlayFromTournaments"),
                 QStringLiteral("PlayFromTournaments"));
        QVERIFY(stepPaced([this] { return m_engine->scenes().activeScene().name == "Tournament_Rummy"; }));
    }

    void aRefusedRegistrationChangesNothingButAMessage() {
        m_peer.setJsonReply("/api/rummy-tournament", list({tournament(13, "Full", 0)}));
        openLobby(1);
        // The refusal lies in the body's code, 201 where an accepted call has 200.
        m_peer.setJsonReply("/api/rummy-tournament/participate",
                            {{"message", "Tournament is full"}, {"code", 201}});
        tap(0);
        // One request in flight for the button.
        tap(0);
        // The message shows that the reply has been handled, so the counts and the label below are
        // read after its effects and not before them.
        QVERIFY(stepPaced([this] { return toasts().contains("Tournament is full"); }));
        QCOMPARE(requests("/api/rummy-tournament/participate"), 1);
        QCOMPARE(rowText(0, "Join/Text"), QStringLiteral("Join"));
        QCOMPARE(requests("/api/rummy-tournament"), 1);
        QCOMPARE(fieldNames(lastRequest("/api/rummy-tournament/participate")),
                 QStringList({"user_id", "token", "tournament_id"}));
    }

    void anAcceptedRegistrationReloadsTheList() {
        m_peer.setJsonReply("/api/rummy-tournament", list({tournament(11, "Open", 0)}));
        openLobby(1);
        m_peer.setJsonReply("/api/rummy-tournament/participate", {{"message", "Success"}, {"code", 200}});
        // Replaces the list reply after the lobby has drawn its first one and before the press, so
        // the reload alone sees the tournament as joined.
        m_peer.setJsonReply("/api/rummy-tournament", list({tournament(11, "Open", 1)}));
        tap(0);
        QVERIFY(stepPaced([this] { return requests("/api/rummy-tournament") == 2; }));
        // The peer counts a request before the engine has drawn its reply, so the new label needs
        // a wait of its own.
        QVERIFY(stepPaced([this] { return rowText(0, "Join/Text") == "Joined"; }));
        // Still one row: a reload has to clear the old rows before it adds the new ones.
        QCOMPARE(find("Canvas/Panel/List/Content")->childCount(), 1);
        QVERIFY(toasts().isEmpty());
    }

    void theStartCountdownReloadsTheListAtFiveMinutes() {
        Json row0 = tournament(11, "Soon", 0);
        // 302 is two seconds above the five-minute mark: the first tick shows 301 as 05:01, the
        // second reaches 300 and reloads the list.
        row0["start_time_in_second"] = "302";
        m_peer.setJsonReply("/api/rummy-tournament", list({row0}));
        openLobby(1);
        // Empty until the countdown's next second.
        QCOMPARE(rowText(0, "Time"), QString());
        QVERIFY(stepPaced([this] { return rowText(0, "Time") == "Start In: 05:01"; }, 1.5));
        // At 301 the list must still have been fetched just once; this separates the reload at the
        // mark from one at the first tick.
        QCOMPARE(requests("/api/rummy-tournament"), 1);
        QVERIFY(stepPaced([this] { return requests("/api/rummy-tournament") == 2; }, 2.0));
        // The reload draws fresh rows, whose countdown starts again.
        QVERIFY(stepPaced([this] { return rowText(0, "Time") == "Start In: 05:01"; }, 3.0));
        QCOMPARE(find("Canvas/Panel/List/Content")->childCount(), 1);
    }

    void theNextRoundCountsDownInTheRegistrationLine() {
        Json row0 = tournament(12, "Running", 4);
        row0["upcoming_round"] = "2";
        // Unlike the start countdown, this one shows its first value at once: 65 reads 01:05
        // before any tick.
        row0["upcoming_round_time"] = 65;
        m_peer.setJsonReply("/api/rummy-tournament", list({row0}));
        openLobby(1);
        QCOMPARE(rowText(0, "Detail"), QStringLiteral("Round 2 Start In : 01:05"));
        // Long enough for two ticks and short of a third, so 65 becomes 63.
        settlePaced(2.2);
        QCOMPARE(rowText(0, "Detail"), QStringLiteral("Round 2 Start In : 01:03"));
    }

    void theInformationPanelShowsRoundsAndPrizes() {
        m_peer.setJsonReply("/api/rummy-tournament", list({tournament(11, "Open", 0)}));
        openLobby(1);
        // Amounts and counts come as numbers in some fields and as text in others, and the panel
        // has to read both.
        const Json info = {
            {"message", "Success"},
            {"tournament",
             {{"start_date", "2026-12-29"},
              {"registration_fee", 10},
              {"winning_amount", "500.00"},
              {"max_player", "50"},
              {"rounds", {{{"round", 1}, {"start_time", "18:00"}}, {{"round", 2}, {"start_time", "18:30"}}}},
              {"prizes",
               {{{"from_position", 1}, {"to_position", 1}, {"players", "1"}, {"winning_price", "300"}},
                {{"from_position", 2}, {"to_position", 5}, {"players", "4"}, {"winning_price", "50"}}}}}},
            {"code", 200}};
        m_peer.setJsonReply("/api/rummy-tournament/info", info);
        row(0)->findPath("Info")->getComponent<engine::Button>()->onClick.invoke();
        QVERIFY(stepPaced([this] { return find("Canvas/InfoPanel")->activeSelf(); }));
        QCOMPARE(text("Canvas/InfoPanel/StartDate"), QStringLiteral("29-12-2026"));
        QCOMPARE(text("Canvas/InfoPanel/Prize"), QStringLiteral("\u20B9500.00"));
        QCOMPARE(text("Canvas/InfoPanel/MaxPlayers"), QStringLiteral("50"));
        // The first form field carries the id of the row whose Info button was pressed.
        QCOMPARE(lastRequest("/api/rummy-tournament/info")["urlencoded"][0]["value"], Json("11"));
        // The container is kept for the rest of the test. That works because a second look
        // replaces the container's children and not the container.
        engine::GameObject* rounds = find("Canvas/InfoPanel/Rounds/Content");
        QCOMPARE(rounds->childCount(), 2);
        QCOMPARE(rounds->child(1)->findPath("Text0")->getComponent<engine::Text>()->text(),
                 QStringLiteral("2 Positions"));
        engine::GameObject* prizes = find("Canvas/InfoPanel/Prizes/Content");
        QCOMPARE(prizes->child(1)->findPath("Text0")->getComponent<engine::Text>()->text(),
                 QStringLiteral("2-5 Positions"));
        QCOMPARE(prizes->child(1)->findPath("Text1")->getComponent<engine::Text>()->text(),
                 QStringLiteral("<color=#363332>\u20B950.00</color>"));
        // The panel opens on the rounds. The tab button swaps the two lists within its own
        // handler, so no stepping is needed before the checks.
        QVERIFY(find("Canvas/InfoPanel/Rounds")->activeSelf());
        QVERIFY(!find("Canvas/InfoPanel/Prizes")->activeSelf());
        find("Canvas/InfoPanel/PrizeTab")->getComponent<engine::Button>()->onClick.invoke();
        QVERIFY(!find("Canvas/InfoPanel/Rounds")->activeSelf());
        QVERIFY(find("Canvas/InfoPanel/Prizes")->activeSelf());

        // A second look replaces the lines; a start date of another form leaves the heading as it was.
        Json other = info;
        other["tournament"]["start_date"] = "29/12/2026";
        // The changed player count is there to show that the heading is skipped as a whole: the
        // unreadable date keeps the old 50 too, although the lines are still replaced.
        other["tournament"]["max_player"] = "80";
        other["tournament"]["rounds"] = Json::array();
        m_peer.setJsonReply("/api/rummy-tournament/info", other);
        row(0)->findPath("Info")->getComponent<engine::Button>()->onClick.invoke();
        // An empty rounds list is the visible sign that the second reply was drawn. Without this
        // wait the heading would be compared before the reply could have changed it.
        QVERIFY(stepPaced([rounds] { return rounds->childCount() == 0; }));
        // Two and not four: the prize lines were cleared before being drawn again.
        QCOMPARE(prizes->childCount(), 2);
        QCOMPARE(text("Canvas/InfoPanel/MaxPlayers"), QStringLiteral("50"));
    }

    void aFinishedTournamentShowsItsWinners() {
        m_peer.setJsonReply("/api/rummy-tournament",
                            list({finishedTournament(15, "Final"), finishedTournament(16, "Cup")}));
        openLobby(2);
        QCOMPARE(rowText(0, "Join/Text"), QStringLiteral("Check Prize"));
        QVERIFY(row(0)->findPath("Join")->getComponent<engine::Button>()->interactable());
        // The reply for the first row comes after the second row's: only the second is drawn.
        m_peer.setReply("GET", "/api/rummy-tournament/winners/15",
                        {{"json", winners("Ravi", 1200.5)}, {"delayMs", 1500}});
        m_peer.setReply("GET", "/api/rummy-tournament/winners/16", {{"json", winners("Kabir", 75)}});
        tap(0);
        tap(1);
        QVERIFY(stepPaced([this] { return find("Canvas/WinnersPanel")->activeSelf(); }));
        // Outlasts the first reply's delay of 1500 ms, so the late reply has come in by the time
        // the lines are read. Without it the test would pass before meeting the case it is about.
        settlePaced(2.5);
        // Shows that the first row's request was really sent, and so that its reply was passed
        // over rather than missing.
        QCOMPARE(requests("/api/rummy-tournament/winners/15"), 1);
        engine::GameObject* lines = find("Canvas/WinnersPanel/Winners/Content");
        QCOMPARE(lines->childCount(), 2);
        QCOMPARE(textsUnder("Canvas/WinnersPanel/Winners/Content"),
                 QStringLiteral("\"Kabir\" \"1\" \"\u20B975.00\" \"Meera\" \"2\" \"\u20B9500.00\" "));
        // This call has no form fields to carry the login: the tournament id is part of the path
        // and the token travels as a header.
        const Json get = lastRequest("/api/rummy-tournament/winners/16");
        QCOMPARE(get["method"], Json("GET"));
        QCOMPARE(get["headers"]["token"], Json("token-for-tests"));

        // A second look replaces the lines.
        find("Canvas/WinnersPanel/CloseButton")->getComponent<engine::Button>()->onClick.invoke();
        tap(0);
        QVERIFY(stepPaced([this] { return find("Canvas/WinnersPanel")->activeSelf(); }));
        // The panel being open doesn't yet prove that the new lines are in it, and this reply is
        // still delayed, so the text is awaited separately.
        QVERIFY(stepPaced(
            [this] { return textsUnder("Canvas/WinnersPanel/Winners/Content").startsWith("\"Ravi\""); }));
        QCOMPARE(textsUnder("Canvas/WinnersPanel/Winners/Content").count("\"Meera\""), 1);
        QVERIFY(textsUnder("Canvas/WinnersPanel/Winners/Content").contains("\u20B91200.50"));
    }

    void aRefusedOrFailedWinnersCallShowsAMessage_data() {
        QTest::addColumn<Json>("reply");
        QTest::addColumn<QString>("toast");
        // The column holds the peer's whole reply, not just its JSON, so that the second row can
        // give an HTTP failure with a plain text body. A refusal shows the server's own message, a
        // failure a fixed one.
        QTest::newRow("refused") << Json{{"json",
                                          {{"message", "The winners are not declared yet"}, {"code", 201}}}}
                                 << "The winners are not declared yet";
        QTest::newRow("failed") << Json{{"status", 500}, {"text", "down"}}
                                << "Could not load the winners, please try again";
    }
    void aRefusedOrFailedWinnersCallShowsAMessage() {
        QFETCH(Json, reply);
        QFETCH(QString, toast);
        m_peer.setJsonReply("/api/rummy-tournament", list({finishedTournament(15, "Final")}));
        openLobby(1);
        m_peer.setReply("GET", "/api/rummy-tournament/winners/15", reply);
        tap(0);
        QVERIFY(stepPaced([this, toast] { return toasts().contains(toast); }));
        // Checked after the message, when the reply has been dealt with: neither case may open the
        // panel or leave lines in it.
        QVERIFY(!find("Canvas/WinnersPanel")->activeSelf());
        QCOMPARE(find("Canvas/WinnersPanel/Winners/Content")->childCount(), 0);
    }

    void theSeatRequestNamesTheStoredTournament() {
        openTable();
        // The tournament_id is the stored m_id. The fields a tournament doesn't set are still
        // sent, as null.
        QCOMPARE(emitsOf("get-table").at(0)["args"][0], Json({{"user_id", "1001"},
                                                              {"token", "session-1"},
                                                              {"no_of_players", nullptr},
                                                              {"tournament_id", "12"},
                                                              {"boot_value", nullptr},
                                                              {"Id", nullptr}}));
        m_peer.emitEvent("/rummy_tournament", "tournament_start_time", {125});
        QVERIFY(stepPaced([this] { return text("Canvas/Table/WaitingText").contains("2 min 5 sec"); }));
        m_peer.emitEvent("/rummy_tournament", "tournament_start_time", {0});
        QVERIFY(stepPaced([this] { return !find("Canvas/Table/WaitingText")->activeSelf(); }));
    }

    void aCompletedDealLeadsToTheRoundsNextDeal() {
        openTable();
        // Has to be set before the trigger, which makes the table ask for the status. The trigger
        // carries 801, the same game id as the reply's active_game_id.
        m_peer.setJsonReply("/api/rummy-tournament/status", finished("Game Completed", 1));
        m_peer.emitEvent("/rummy_tournament", "trigger", {"801"});
        QVERIFY(stepPaced([this] { return find("Canvas/ResultPanel")->activeSelf(); }));
        // Deal 1 of total_deal_round 2, then round 1 of total_round 2.
        QCOMPARE(text("Canvas/Table/Info"), QStringLiteral("Deal: 1/2  ,  Round: 1/2"));
        // The seats name their players with their total points.
        QVERIFY(textsUnder("Canvas/Table").contains("\"Ravi (12)\""));
        QCOMPARE(text("Canvas/ResultPanel/Countdown"), QStringLiteral("New game starts in 14!"));
        QVERIFY(textsUnder("Canvas/ResultPanel/Rows").contains("\"Dropped\""));
        // The user neither won nor stayed in, so both texts could apply; having dropped takes
        // precedence.
        QVERIFY(!textsUnder("Canvas/ResultPanel/Rows").contains("\"Looser\""));
        // The limit leaves a margin over the 14 seconds on display, and the request must go out
        // without any press.
        QVERIFY(stepPaced([this] { return emitsOf("start-game").size() == 1; }, 16.0));
        QCOMPARE(emitsOf("start-game").at(0)["args"][0],
                 Json({{"user_id", "1001"}, {"token", "session-1"}, {"tournament_id", "12"}}));
        QCOMPARE(m_engine->scenes().activeScene().name, QStringLiteral("Tournament_Rummy"));
    }

    void theRoundsEndReturnsToTheLobby() {
        // The lobby fetches this list when the scene changes at the end, so it is prepared
        // although the test starts at the table.
        m_peer.setJsonReply("/api/rummy-tournament", list({tournament(12, "Running", 4)}));
        openTable();
        m_peer.setJsonReply("/api/rummy-tournament/status", finished("Round 1 is over", 2));
        m_peer.emitEvent("/rummy_tournament", "trigger", {"801"});
        QVERIFY(stepPaced([this] { return find("Canvas/ResultPanel")->activeSelf(); }));
        QVERIFY(stepPaced([this] { return toasts().contains("Round 1 is over"); }));
        QCOMPARE(text("Canvas/Table/RoundText"), QStringLiteral("Round 2 starts at 06:30 PM"));
        // The server's message takes the place of the countdown, since no further deal follows in
        // this round.
        QCOMPARE(text("Canvas/ResultPanel/Countdown"), QStringLiteral("Round 1 is over"));
        // A late reply for the round draws nothing, and the next deal is not asked for.
        m_peer.emitEvent("/rummy_tournament", "trigger", {"call_status"});
        // Together with the wait below this brackets the delay: the table is still up after these
        // three seconds, and the lobby follows within four more.
        settlePaced(3.0);
        QCOMPARE(m_engine->scenes().activeScene().name, QStringLiteral("Tournament_Rummy"));
        QVERIFY(
            stepPaced([this] { return m_engine->scenes().activeScene().name == "Select_Tournament"; }, 4.0));
        // Read after the scene has changed, so it covers the whole stay at the table.
        QVERIFY(emitsOf("start-game").empty());
        QVERIFY(stepPaced([this] {
            // The list doesn't exist until the lobby scene has loaded, so the lookup is tested
            // before its children are counted.
            return find("Canvas/Panel/List/Content") && find("Canvas/Panel/List/Content")->childCount() == 1;
        }));
    }

private:
    // Returns once the list holds the given number of rows, which must match the reply set
    // beforehand. The row helpers below rely on that, as they don't check the index.
    void openLobby(int rows) {
        m_engine->scenes().loadDownloadableSceneAsync("Select_Tournament");
        QVERIFY(stepPaced([this, rows] {
            return find("Canvas/Panel/List/Content") &&
                   find("Canvas/Panel/List/Content")->childCount() == rows;
        }));
    }

    // The event namespace and the status path must be the ones the tests emit on and set replies
    // for.
    void openTable() {
        openWaitingTable("Tournament_Rummy", "/rummy_tournament", "/api/rummy-tournament/status", "41");
    }

    // Looks the row up afresh on each call, because a reload replaces the row objects and a kept
    // pointer would go stale.
    engine::GameObject* row(int i) const { return find("Canvas/Panel/List/Content")->child(i); }
    QString rowText(int i, const char* path) const {
        return row(i)->findPath(QString::fromLatin1(path))->getComponent<engine::Text>()->text();
    }
    // One button serves the row in all its states, so the same press joins, takes a seat or asks
    // for the winners, depending on the row.
    void tap(int i) { row(i)->findPath("Join")->getComponent<engine::Button>()->onClick.invoke(); }

    std::vector<Json> emitsOf(const char* event) { return emitsOn("/rummy_tournament", event); }
};

// A core application without a GUI is enough, as the checks read scene objects and not pixels.
QTEST_GUILESS_MAIN(TestTournament)
#include "tst_tournament.moc"
