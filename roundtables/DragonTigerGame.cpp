/*
 * Builds the dragon tiger table's settings once, on the first call, and returns the same constant
 * object from then on. The events, calls and options are plain data; readStatus points to the
 * function that turns this table's payload into a common RoundStatus.
 */
#include "roundtables/DragonTigerGame.h"

#include "roundtables/CardReveal.h"
#include "roundtables/DragonTigerRecords.h"

namespace roundtables {

const RoundGame& dragonTigerGame() {
    // A function static set up by a lambda can be const although its fields are filled one by one,
    // and the returned reference stays valid until the program ends.
    static const RoundGame game = [] {
        RoundGame g;
        g.nsp = QStringLiteral("/dragon_tiger");
        g.timerEvent = QStringLiteral("dragon_tiger_timer");
        g.statusEvent = QStringLiteral("dragon_tiger_status");
        g.connectEmit = QStringLiteral("dragon_tiger_timer");
        g.roundIdKey = QStringLiteral("dntid");
        g.placeBet = {DragonTigerConfig::DragonTigerPutBet, CallKind::Form};
        g.ownResult = {DragonTigerConfig::DragonTigerResult, CallKind::FormWithSessionToken};
        g.options = {{QStringLiteral("0"), QStringLiteral("Dragon")},
                     {QStringLiteral("1"), QStringLiteral("Tiger")},
                     {QStringLiteral("2"), QStringLiteral("Tie")}};
        g.wins103WithAmount = false;
        g.endsRoundOnClosedStatus = true;
        // The two cards turn after the banner.
        g.drawSeconds = CardReveal::turnSeconds + 1.0f;
        g.rebuildsOnResume = false;
        g.readStatus = &readDragonTigerStatus;
        return g;
    }();
    return game;
}

} // namespace roundtables
