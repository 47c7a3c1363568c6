#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"
#include "rummy/RummyRecords.h"
#include "rummy/table/ChaalTable.h"
#include "rummy/table/ResultPanel.h"
#include "rummy/table/RummyTableKind.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace core {
class SocketConnection;
}
namespace engine {
class Text;
}

namespace rummy {

class GameManager;
class TableSeat;

// The table's connection: one Socket.IO namespace for the player's actions and the server's pushes, and
// the status call every "trigger" runs, whose reply redraws the seats, the turn, the piles and, at game
// over, the result. The points table runs it with RummyTableKind::points(); other rummy tables with theirs.
class CachetaConnection : public engine::Cloneable<CachetaConnection>, public ChaalTable {
public:
    static constexpr float leaveDelay = 1.5f;
    // A leave the server does not answer in this time goes home anyway.
    static constexpr float leaveFallback = 5.0f;
    // Seconds from a tournament round's end to the tournament list.
    static constexpr float roundEndDelay = 5.0f;

    RummyTableKind kind = RummyTableKind::points();

    // One emit each; every emit sends the record itself.
    void apiCallGetTable();
    void startGame();
    void apiCallGetCardList();
    void apiCallGetCard();
    void apiCallGetDropCard();
    void apiCallDropCard(const QString& card, const QString& handJson);
    void apiCallPackGame();
    void apiCallDeclare();
    void apiCallWrongdeclare();
    void apiCallDeclareBack();
    void callLeaveTable();
    void leave() { callLeaveTable(); }
    // The status call; gameid is only logged, the stored gameID goes out.
    void apiCallStatus(const QString& gameid);

    // Server events, as the socket delivers them (also the tests' entry).
    void onGetTable(const QString& payload);
    void onMyCard(const QString& payload);
    void onGetCard(const QString& payload);
    void onGetDropCard(const QString& payload);
    void onDropCard(const QString& payload);
    void onStartGame(const QString& payload);
    void onRummyTimer(const QString& payload);
    void onTrigger(const QString& payload);
    void onLeaveTable();
    // A tournament's seconds to its round's start: the waiting text counts them, 0 hides it.
    void OnTurnamentTimer(int seconds);
    // Redraws the table from a status reply.
    void applyStatus(const records::Json& reply);

    // The code of the open pile's top card, empty without one.
    QString openPileTop() const { return cardsdropped.isEmpty() ? QString() : cardsdropped.back(); }
    // Another player declared: the user submits their groups.
    bool declareSeen() const { return m_declareSeen; }

    int chaaltimer() const override { return m_chaaltimer; }
    bool takeFirstTurn() override;
    bool isUserSeat(const QString& userId) const override;
    void turnEnded(const ChaalSlider& seat) override;

    engine::Ref<GameManager> rummymanager;
    engine::Ref<core::SocketConnection> socket;
    std::vector<engine::Ref<TableSeat>> profiles;
    engine::Ref<ResultPanel> resultPanel;
    engine::Ref<engine::Text> tableIdText;
    engine::Ref<engine::Text> gameIdText;
    engine::Ref<engine::Text> infoText;
    engine::Ref<engine::Text> waitingText;
    // A tournament's next round, once its round has ended.
    engine::Ref<engine::Text> roundtext;
    engine::Ref<engine::GameObject> deckGlow;
    engine::Ref<engine::GameObject> pileGlow;
    engine::Ref<engine::GameObject> finishGlow;
    engine::Ref<engine::GameObject> groupButton;
    engine::Ref<engine::GameObject> declareButton;
    engine::Ref<engine::GameObject> declareBackButton;
    engine::Ref<engine::GameObject> dropButton;

    std::optional<SocketResponse> socketResponse;
    QString gameID;
    // The tournament of the last status reply, which "start-game" names.
    QString tournament_id;
    std::vector<CachetaGameData> gameDataList;
    std::vector<PointRummyGameData> gameDataListFinal;
    RummyGameData gameData;
    QStringList cardNames;
    QString askedCard;
    QStringList cardsdropped;
    QString currentchaalid;
    float countdownTime = RummyTableKind::points().firstCountdown;
    bool in_game = false;
    bool gamestarted = false;
    bool waitforchaal = false;
    bool isgamestarted = false;
    bool iamagameuser = false;
    bool drawcards = false;
    bool tookcard = false;
    bool declared = false;
    bool Done = false;
    bool countdownbool = false;

protected:
    void declareFields(engine::FieldList& fields) override;
    void start() override;
    void onDestroy() override;

private:
    // What a finished game leads to at this kind of table.
    struct GameEnd {
        bool nextGame;
        // Shown in place of the countdown when no game follows.
        QString message;
        ResultStyle style;
    };

    void emitRecord(const QString& event, const records::Json& record);
    basicID basic() const;
    GamePackData packData() const;
    void registerHandlers();
    engine::Routine statusCall();
    engine::Routine leaveAfter(float seconds);
    engine::Routine goHomeAfter(float seconds);
    // Play opens unless another status has been applied meanwhile.
    engine::Routine allowPlayAfter(int status);
    engine::Routine countdown();
    // A tournament's round is over: its message, then back to the tournament list.
    void endRound(const TournamentGameData& round);
    engine::Routine redirecttotournamentpage();
    void showWaiting(bool shown);
    void showTableUsers(const std::vector<TableUser>& users);
    void dealIfReady();
    // A draw from the deck or the pile that brought no card: its message, and both free to tap again.
    void drawRefused(const QString& message);
    void showResult(const records::Json& reply, const PointRummyGameData& finished);
    GameEnd gameEnd(const records::Json& reply) const;
    void resettostart();
    TableSeat* seatOf(const QString& userId) const;
    void flyCardBack(engine::GameObject* from, engine::GameObject* to);
    void setGlows(bool deck, bool pile, bool finish);
    // Once per screen: the table is left for good.
    bool leaveScreen();
    // The home scene "HomePage", after a leave.
    void goHome();
    // The built-in "OPTHomePage", when the table no longer seats the user.
    void startOver();

    QString m_joker;
    int m_chaaltimer = 0;
    int m_statusApplied = 0;
    int m_packedGame = 0;
    bool m_declareSeen = false;
    bool m_declareBackSent = false;
    bool m_packSent = false;
    bool m_leaving = false;
    bool m_wentHome = false;
    bool m_startPending = false;
    // The game whose result was shown: later replies for it show nothing again.
    QString m_resultShownFor;
};

} // namespace rummy
