#pragma once

#include "core/network/SocketConnection.h"
#include "crash/aviator/AviatorRecords.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <QString>

#include <vector>

namespace crash {

class AviatorBetPanel;
class YAxisMovement;

// The crash game screen's controller. The server runs the rounds on its namespace for all players: a
// countdown ("aviator_timer"), the round id the bets go to ("next_game_id"), the take-off with the crash
// multiplier and the flight's length ("Game") and the crash ("Blast"). The controller animates the
// multiplier from 1.00x to the crash multiplier over the flight, drives the two bet panels through the
// round, ends the flight picture at the crash and keeps the balance the server's.
class AviatorManager : public engine::Cloneable<AviatorManager> {
public:
    // Handlers of the scene's controls, the first panel's first.
    void putBetButton();
    void putBetButton2();
    void cancelBetButton();
    void cancelBetButton2();
    void redeemButton();
    void redeemButton2();
    void plus();
    void plusSecond();
    void minus(int ignored);
    void minusSecond(int ignored);
    void fixedAmount(int amount);
    void fixedAmountSecond(int amount);
    void onMusicToggleChanged(bool on);
    void onSoundToggleChanged(bool on);
    // Leaves for the home screen.
    void disconnect();
    void callLeaveTable();
    void showToastMessage(const QString& message);

    // The multiplier label's routine, which the flight picture starts with its take-off.
    void runMultiplierLabel();
    // Posts the balance refresh; on code 200 stores and shows the server's balance.
    void updateData();
    void hideIntoValue();

    // From take-off until the flight's end; each take-off counts one more flight.
    bool flightUnderWay() const { return m_flightUnderWay; }
    int flightNumber() const { return m_flightNumber; }

    QString customNamespace = QStringLiteral("/aviator");
    bool invoke = false;
    // The round the bets go to (empty until the first "next_game_id"), and the last countdown text.
    QString gameId;
    QString time;
    AviatorGameData gameData;
    // From take-off until the flight picture's reset after the crash.
    bool gameStart = false;
    bool showWait = false;
    // From take-off until the server's crash.
    bool isFlyStart = false;

    engine::Ref<core::SocketConnection> connection;
    engine::Ref<AviatorBetPanel> panel1;
    engine::Ref<AviatorBetPanel> panel2;
    engine::Ref<engine::Text> amount;
    engine::Ref<engine::GameObject> intoValue;
    engine::Ref<engine::GameObject> waitingText;
    engine::Ref<engine::GameObject> planeWait;
    // The picture for countdown value v is entry v - 1.
    std::vector<engine::Sprite> countdownSprite;
    engine::Ref<engine::Image> countdownImage;
    engine::Ref<engine::GameObject> bgScroll;
    engine::Ref<YAxisMovement> yAxisObject;
    engine::Ref<engine::Image> userProfilePic;
    engine::Ref<engine::Text> userWalletText;
    engine::Ref<engine::Text> userNameText;
    engine::Ref<engine::Toggle> soundToggle;
    engine::Ref<engine::Toggle> musicToggle;
    // The screen's ears, switched on at the crash.
    engine::Ref<engine::AudioListener> audioListenerAviator;

    // Shows countdown picture index (clamped to the list) with the waiting objects.
    void showCountdown(int index);
    void showWaiting(bool shown);

protected:
    void declareFields(engine::FieldList& fields) override;
    void start() override;
    void onDestroy() override;

private:
    void connectSocket();
    void onConnected();
    void onNextGameId(const core::SocketConnection::Args& args);
    void onGetAviatorTimer(const core::SocketConnection::Args& args);
    void onNewMessage(const core::SocketConnection::Args& args);
    void onGetAviatorBlast();
    void takeOff();
    void burstFromServer();
    void nextGame();
    engine::Routine payoutRoutine(AviatorGameData flight);
    engine::Routine multiplierLabelRoutine(AviatorGameData flight);
    engine::Routine flightEnd(float seconds);
    engine::Routine balanceRefresh();
    void eachPanel(void (AviatorBetPanel::*step)());
    void scrollBackground();

    bool m_flightUnderWay = false;
    int m_flightNumber = 0;
    engine::RoutineHandle m_payout;
    engine::RoutineHandle m_label;
    engine::RoutineHandle m_flightEnd;
};

} // namespace crash
