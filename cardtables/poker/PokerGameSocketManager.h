#pragma once

#include "cardtables/poker/PokerRecords.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RoutineHandle.h"
#include "rummy/table/ChaalTable.h"

#include <QHash>
#include <QString>

#include <vector>

namespace core {
class SocketConnection;
}
namespace engine {
class Image;
class Slider;
class Text;
} // namespace engine

namespace cardtables {

class GetCoin;
class PattiAnim;
class PokerSeat;

// The poker table's controller: one Socket.IO connection in "/poker" for the player's actions and the
// server's pushes, and the status call every "trigger" runs, whose reply redraws the seats, the board, the
// player's hand, whose turn it is and, when a game ends, its winner. The server deals and settles; the
// table only shows its word and sends check, call, raise and pack.
class PokerGameSocketManager : public engine::Cloneable<PokerGameSocketManager>, public rummy::ChaalTable {
public:
    static constexpr float joinRefusedDelay = 3.0f;
    static constexpr float startDelay = 2.0f;
    static constexpr int countdownFrom = 4;
    static constexpr float winnerSeconds = 2.0f;
    static constexpr float leaveDelay = 0.3f;
    // A leave the server does not answer in this time goes home anyway.
    static constexpr float leaveFallback = 5.0f;
    static inline const QString chosenBlindKey = QStringLiteral("PokerDataTablePerClick");

    // The action buttons; each sends one event and hides the action panels until the next status.
    void Check();
    void Call();
    void Raise();
    void SliderRaiseButton();
    void SliderRaise(float value);
    void Emit_Pack();
    void CALL_Leave_table();
    // Closes the connection, stops drawing and opens the home scene.
    void home();

    // Server events as the socket delivers them (also the tests' entry).
    void onTableUsers(const QString& payload);
    void onTrigger(const QString& payload);
    void onPokerTimer(const QString& payload);
    void onLeaveTable(const QString& payload);
    // The server's answer to a "chaal" or "pack-game".
    void onActionReply(const QString& payload);
    // Redraws the table from a status reply.
    void applyStatus(const PokerGameData& reply);

    // The amount the raise button shows and sends: twice the pot.
    engine::Money raiseAmount() const { return gamedata.game_amount * 2; }
    bool leftTable() const { return m_left; }

    int chaaltimer() const override { return m_chaaltimer; }
    bool takeFirstTurn() override;
    bool isUserSeat(const QString& userId) const override;
    void turnEnded(const rummy::ChaalSlider& seat) override;

    QString CustomNamespace = QStringLiteral("/poker");
    QString TableID;
    QString gameID;
    PokerGameData gamedata;
    std::vector<PokerGameDataTableUser> playersactiveontable;
    QString chaalID;
    bool gamestart = false;
    bool isstarted = false;
    bool gameended = false;
    bool middle3anim = false;
    bool middle4anim = false;
    bool middle5anim = false;
    int role = 0;
    engine::Money slideramount;

    engine::Ref<core::SocketConnection> socket;
    std::vector<engine::Ref<PokerSeat>> seats;
    std::vector<engine::Ref<engine::Image>> middleCards;
    engine::Ref<engine::Text> walletText;
    // The player in the top bar, beside the balance.
    engine::Ref<engine::Text> userNameText;
    engine::Ref<engine::Image> userPicture;
    engine::Ref<engine::Text> totalBetText;
    engine::Ref<engine::Text> typetext;
    engine::Ref<engine::Text> waitingText;
    engine::Ref<engine::Text> countdownText;
    engine::Ref<engine::GameObject> checkPanel;
    engine::Ref<engine::GameObject> callRaisePanel;
    engine::Ref<engine::Text> callText;
    engine::Ref<engine::Text> raiseText;
    engine::Ref<engine::Text> raiseLabel;
    engine::Ref<engine::Slider> raiseSlider;
    engine::Ref<engine::Text> sliderText;
    // The deal and the board reveal.
    engine::Ref<PattiAnim> cardAnimation;
    // The pot the bets fly to, its spots, and the winnings text that flies from it to the winner.
    engine::Ref<GetCoin> pot;
    engine::Ref<engine::Text> winText;

protected:
    void declareFields(engine::FieldList& fields) override;
    void start() override;

private:
    void registerHandlers();
    void GetTable();
    void emitRecord(const QString& event, const records::Json& record);
    void sendChaal(const QString& chaalType, const QString& amount);
    void hideActions();
    engine::Routine statusCall(int request);
    engine::Routine StartGameDelay();
    engine::Routine winnerRoutine();
    engine::Routine homeAfter(float seconds);
    void placeSeats(const PokerGameData& reply);
    void showmiddlecards(const PokerGameData& reply);
    void revealBoard(int from, int to, const PokerGameData& reply);
    void evaluatemycards(const PokerGameData& reply);
    void showTurn(const PokerGameData& reply);
    void ResetEverythingAndStart();
    void waitOrCount();
    void dealHoleCards(const PokerGameData& reply);
    void betChips(const PokerGameData& reply);
    void clearChips();
    void showWinnings(PokerSeat* winner);
    PokerSeat* seatOf(const QString& userId) const;
    QStringList ownCards(const PokerGameData& reply) const;

    // Each player's bet at the last status of this game, to see a bet grow.
    QHash<QString, engine::Money> m_bets;
    int m_chaaltimer = 0;
    int m_statusRequests = 0;
    bool m_firstTurn = false;
    bool m_countingDown = false;
    bool m_leaving = false;
    bool m_actionSent = false;
    bool m_left = false;
    engine::RoutineHandle m_countdown;
    engine::RoutineHandle m_winner;
    engine::RoutineHandle m_leaveFallback;
};

} // namespace cardtables
