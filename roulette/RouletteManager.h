#pragma once

#include "core/network/SocketConnection.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "roulette/RouletteRound.h"

#include <QString>
#include <QVector3D>

#include <vector>

namespace engine {
class Camera;
}

namespace roulette {

class BallManager;
class BetPool;
class BetSpace;
class SceneRoulette;

// The 3D table's controller: the "/roulette" rounds, taps on the cloth turned into bets (each request owns
// the chip its tap laid: a 402 takes it back a second after the tap, a 204 or 226 leaves it lying without
// its stake), cancel, undo and repeat, the wheel and ball, the own result, the balance refresh and the
// history.
class RouletteManager : public engine::Cloneable<RouletteManager> {
public:
    static constexpr const char* custom_namespace = "/roulette";
    static constexpr int HistoryTiles = 15;
    // The wheel lies left of the cloth; the camera looks at both from the player's side, or down at the
    // wheel while it turns.
    static constexpr float WheelX = -10.4f;
    static constexpr QVector3D TableView{-2.4f, -9.0f, -11.0f}, TableLook{-2.4f, -0.5f, 0.0f};
    static constexpr QVector3D WheelView{WheelX, -5.0f, -7.0f}, WheelLook{WheelX, -0.5f, 0.0f};

    engine::Ref<core::SocketConnection> connection;
    std::vector<engine::Ref<BetSpace>> betspace;
    std::vector<engine::Ref<engine::Button>> coinbtns;
    engine::Ref<BallManager> ball;
    engine::Ref<engine::Camera> camera;
    engine::Ref<BetPool> pool;
    engine::Ref<SceneRoulette> roul;
    engine::Ref<engine::GameObject> putbetanim, WinPopup, Reconn_Canvas, historyContent, parentoftext,
        exitPanel, settingPanel;
    engine::Ref<engine::Text> stoptext, timertext, total_text, UserWalletText, UserNameText, winresulttext,
        WinPopupText, resultText;
    std::vector<engine::Ref<engine::Text>> lastwinningpredictiontext;

    // Scene handlers.
    void buttonclick(int value);
    void Cancel_Bet();
    void Place_Previous_Bet();
    // The server takes bets back only all at once: undo cancels the round's bets and places again all but
    // the newest, each booked on its own reply.
    void undoLastBet();
    // Turns the wheel (the player's roll, or the round's end); the server's number still decides.
    void spin();
    void exit();
    void backtogame();
    void OpenSetting();
    void closeSetting();
    void cannotbet();
    // While betting is open here, taps may become bets or not.
    void CanBetRoulette(bool value);
    void CALL_Leave_table();
    // Before another table opens: the connection closes and the round's routines stop.
    void leaveForRoom();
    static void showtoastmessage(const QString& text);

    // A tap on a space of the cloth.
    void tapSpace(BetSpace* space);

    const RouletteRound& round() const { return m_round; }

protected:
    void declareFields(engine::FieldList& fields) override;
    void start() override;
    void update() override;

private:
    void onTimer(const QString& text);
    void onStatus(const records::Json& payload);
    void stopShowWait();
    void findLastInteractableButton();
    void showWallet();
    void showTotal();
    void showHistoryPrediction();
    void onBallLanded(int result);
    BetSpace* spaceNamed(const QString& name) const;
    engine::Routine showPlaceBet();
    engine::Routine restart(QString gameId, QString winning);
    engine::Routine putBet(QString gameId, int code, int amount, engine::Ref<BetSpace> space, int chipId,
                           engine::Ref<engine::GameObject> label, double tappedAt);
    engine::Routine undoBet(QString gameId);
    // A cancel the server accepted: its balance, no stake and a bare table.
    void bookCancel(const RoulettePutBetResponse& reply);
    void bookBet(BetSpace* space, int code, int amount, const std::optional<engine::Money>& wallet);
    void updateButtons();
    engine::Routine floatLabel(engine::Ref<engine::GameObject> label);
    engine::Routine cancelBet(QString gameId);
    engine::Routine repeatBet(QString gameId);
    engine::Routine getResult(QString gameId);
    engine::Routine updatedata();
    engine::Routine winPopup();
    engine::Routine moveCamera(bool toWheel);
    engine::GameObject* makeStakeLabel(engine::Money amount);

    RouletteRound m_round;
    QString betamount = QStringLiteral("1");
    bool canbet = false;
    bool gamestart = false;
    bool GameEnded = false;
    bool timeshow = false;
    bool show_history = false;
    bool placed_previous_bet = false;
    bool m_cancelInFlight = false;
    bool m_repeatInFlight = false;
    engine::Money total_bet;
    QString m_spinRound;
    QStringList m_history;
};

} // namespace roulette
