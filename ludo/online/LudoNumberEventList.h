#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace ludo {

// The events of the online table; the member names are the protocol's event names.
enum class LudoNumberEventList {
    CONNECTION_SUCCESS,
    MAIN_GAME_TIMER_START,
    GAME_TIMER_START,
    USER_TURN_START,
    DICE_ANIMATION_STARTED,
    MOVE_TOKEN,
    LEAVE_TABLE,
    USER_EXTRA_TIME_START,
    EXTRA_TIMER_STOPPED,
    ALERT_POPUP,
    HEART_BEAT,
    HEART_BEAT_CLIENT,
    TURN_MISSED,
    JOIN_TABLE,
    FLASH_TURN,
    SCORE_BREAKDOWN,
    TIE_BREAKER,
    BATTLE_FINISH,
    SCORE_CHECK,
    FRAUD_DATA,
    SHOW_POPUP,
    EMOJI,
};

// Every event name, in the enumeration's order.
const QStringList& ludoNumberEventNames();
QString eventName(LudoNumberEventList event);
std::optional<LudoNumberEventList> eventFromName(const QString& name);

} // namespace ludo
