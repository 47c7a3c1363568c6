/*
 * Translates between events and their protocol names through one list, in which a name's position
 * is its enumerator's value. One direction indexes the list, the other searches it.
 */
#include "ludo/online/LudoNumberEventList.h"

namespace ludo {

const QStringList& ludoNumberEventNames() {
    // Must keep the enumeration's order: 0 is CONNECTION_SUCCESS, 5 MOVE_TOKEN, 21 EMOJI. A name
    // added on one side alone shifts all the names after it.
    static const QStringList names{
        QStringLiteral("CONNECTION_SUCCESS"),
        QStringLiteral("MAIN_GAME_TIMER_START"),
        QStringLiteral("GAME_TIMER_START"),
        QStringLiteral("USER_TURN_START"),
        QStringLiteral("DICE_ANIMATION_STARTED"),
        QStringLiteral("MOVE_TOKEN"),
        QStringLiteral("LEAVE_TABLE"),
        QStringLiteral("USER_EXTRA_TIME_START"),
        QStringLiteral("EXTRA_TIMER_STOPPED"),
        QStringLiteral("ALERT_POPUP"),
        QStringLiteral("HEART_BEAT"),
        QStringLiteral("HEART_BEAT_CLIENT"),
        QStringLiteral("TURN_MISSED"),
        QStringLiteral("JOIN_TABLE"),
        QStringLiteral("FLASH_TURN"),
        QStringLiteral("SCORE_BREAKDOWN"),
        QStringLiteral("TIE_BREAKER"),
        QStringLiteral("BATTLE_FINISH"),
        QStringLiteral("SCORE_CHECK"),
        QStringLiteral("FRAUD_DATA"),
        QStringLiteral("SHOW_POPUP"),
        QStringLiteral("EMOJI"),
    };
    return names;
}

QString eventName(LudoNumberEventList event) {
    // value() gives an empty string for a number outside the list, where at() would assert.
    return ludoNumberEventNames().value(int(event));
}

std::optional<LudoNumberEventList> eventFromName(const QString& name) {
    // Matches the whole name, case included; "emoji" finds nothing.
    const qsizetype index = ludoNumberEventNames().indexOf(name);
    if (index < 0)
        return std::nullopt;
    return LudoNumberEventList(index);
}

} // namespace ludo
