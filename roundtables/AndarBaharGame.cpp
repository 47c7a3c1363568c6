/*
 * Fills the settings of the andar bahar table once, on the first call, and hands out the same
 * const object from then on. Bets are set to go out as Json, own-result requests as Form. Status
 * payloads are read by readAndarBaharStatus.
 */
#include "roundtables/AndarBaharGame.h"

#include "roundtables/AndarBaharRecords.h"

namespace roundtables {

const RoundGame& andarBaharGame() {
    static const RoundGame game = [] {
        RoundGame g;
        g.nsp = QStringLiteral("/ander_bahar");
        g.timerEvent = QStringLiteral("ander_bahar_timer");
        g.statusEvent = QStringLiteral("ander_bahar_status");
        g.loggedEvents = {QStringLiteral("leave-table")};
        g.connectEmit = QStringLiteral("ander_bahar_timer");
        g.roundIdKey = QStringLiteral("abid");
        g.placeBet = {AndarBaharConfig::AndarBaharPutBet, CallKind::Json};
        g.ownResult = {AndarBaharConfig::andarbaharResult, CallKind::Form};
        g.options = {{QStringLiteral("0"), QStringLiteral("Andar")},
                     {QStringLiteral("1"), QStringLiteral("Bahar")}};
        g.readStatus = &readAndarBaharStatus;
        return g;
    }();
    return game;
}

} // namespace roundtables
