#pragma once

#include "cardtables/teenpatti/TeenPattiRecords.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RoutineHandle.h"
#include "rummy/table/ChaalTable.h"

#include <QString>

#include <optional>
#include <vector>

namespace engine {
class Text;
}

namespace core {
class SocketConnection;
}

namespace cardtables {

class GetCoin;
class PattiAnimScript;
class TeenPattiSeat;

// The teen patti table: joins a table on "/teenpatti" for the boot chosen before, asks for games, sends the
// player's moves and redraws the whole table from the status call whenever the server signals a change.
// The server decides the deal, the turns, the pot and the winner.
class TeenPattiSocketManager : public engine::Cloneable<TeenPattiSocketManager>, public rummy::ChaalTable {
public:
    static constexpr const char* name_space = "/teenpatti";
    static constexpr float startDelay = 2.0f;
    static constexpr float waitingSeconds = 5.0f;
    static constexpr float leaveDelay = 1.5f;
    static constexpr float endSeconds = 2.0f;
    static constexpr int restartCountdown = 5;
    // The own turn runs out after this long without a move, and the table is left.
    static constexpr float ownTurnSeconds = 29.0f;

    // Opens the connection and joins; called once the table is chosen.
    void openTable();

    // Action buttons.
    void add() { value = 1; }
    void substract() { value = 0; }
    void Chaal();
    void SeeGame();
    void CALL_Pack();
    void GameSideShow();
    void slideshowyes() { answerSideShow(QStringLiteral("1")); }
    void slideshowno() { answerSideShow(QStringLiteral("0")); }
    void ShowGame();
    void leave();
    void CALL_Leave_table();
    void API_CALL_status();

    // The turn timer of the own seat.
    void canvasstart();
    void stopcanvas();

    int chaaltimer() const override { return m_chaaltimer; }
    bool takeFirstTurn() override;
    bool isUserSeat(const QString& userId) const override;
    void turnEnded(const rummy::ChaalSlider& seat) override;

    // The redraw from one status reply.
    void applyStatus(const TPGameResponseData& reply);

    engine::Ref<core::SocketConnection> socket;
    std::vector<engine::Ref<TeenPattiSeat>> profiles;
    engine::Ref<engine::GameObject> canvas;
    engine::Ref<engine::GameObject> seeButton;
    engine::Ref<engine::GameObject> blindButton, blind2xButton, chaalButton, chaal2xButton, showButton,
        sideShowButton;
    engine::Ref<engine::Text> blindText, blind2xText, chaalText, chaal2xText;
    engine::Ref<engine::GameObject> sideShowRequest;
    engine::Ref<engine::Text> sideShowText;
    engine::Ref<engine::GameObject> showPanel;
    engine::Ref<engine::Text> showLeftName, showRightName;
    engine::Ref<TeenPattiSeat> showLeft, showRight;
    engine::Ref<engine::Text> infoText, tableIdText, bootText, potLimitText, maxBlindText, potText, timerText,
        waittext, typetext, resultText;
    engine::Ref<engine::GameObject> potArea;
    engine::Ref<GetCoin> pot;
    engine::Ref<PattiAnimScript> dealAnimation;
    engine::Ref<engine::GameObject> reconnectPanel;

    QString TableID;
    QString gameID;
    std::optional<TPGameResponseData> TPresponseData;
    // The stake per turn, shown on the blind and chaal buttons.
    engine::Money amount;
    int value = 0;
    QString user_type = QStringLiteral("0");
    bool gamestart = false;
    bool gameover = false;
    bool startinganim = false;
    bool seenbool = false;
    bool showblind = true;
    bool slideShowBool = false;
    bool Onleavetable = false;
    QString player_Move;
    QString moveid;
    QString showcanvasid;
    QString showcardid;
    int role = 0;

protected:
    void declareFields(engine::FieldList& fields) override;
    void onDestroy() override;

private:
    void registerHandlers();
    void emitRecord(const char* event, const records::Json& record);
    void GetTable();
    void onGetTable(const QString& payload);
    void onStartGame(const QString& payload);
    void onTrigger(const QString& payload);
    void onChaal(const QString& payload);
    void onTimer(const QString& payload);
    void onLeaveTable();
    void answerSideShow(const QString& type);
    engine::Routine startRoutineAfterJoin();
    engine::Routine statusCall(int request);
    engine::Routine leaveAfter(float seconds);
    engine::Routine turnMarker(QString chaal);
    engine::Routine gamestatus2(TPGameResponseData reply);
    engine::Routine showWinner(TPGameResponseData reply);
    engine::Routine ownTurnClock();
    engine::Routine restartgamedelay();

    void showTableUsers(const TPGameResponseData& reply);
    void classifySeats(const TPGameResponseData& reply);
    void showandsideshowbtn(const TPGameResponseData& reply);
    void chaalAnim(const TPGameResponseData& reply);
    void showfromtocard(const TPGameResponseData& reply);
    void seeOwnCards(const TPCard& cards);
    void dealCards();
    void bootChips(const TPGameResponseData& reply);
    void openShowPanel(const TPGameResponseData& reply);
    void flyChipsTo(TeenPattiSeat* seat);
    void clearChips();
    void resetTable();
    void goHome();
    void setActionsShown(bool shown);
    TeenPattiSeat* seatOf(const QString& userId) const;
    const TPGameUser* ownPlayer() const;

    std::vector<engine::Ref<engine::GameObject>> m_coins;
    engine::RoutineHandle m_turnClock;
    int m_chaaltimer = 0;
    int m_statusRequests = 0;
    bool m_firstReply = true;
    bool m_firstTurn = false;
    bool m_actionSent = false;
    bool m_leaving = false;
    bool m_opened = false;
};

} // namespace cardtables
