/*
 * Supplies the jackpot teen patti table's settings as one shared, constant object. It names the
 * socket events and server calls, lists six hand categories as betting options, and switches off
 * several of the controller's optional behaviours. Its readStatus entry points to the reader for
 * this table's payloads.
 */
#include "roundtables/JackpotTeenPattiGame.h"

#include "roundtables/CardReveal.h"
#include "roundtables/JackpotTeenPattiRecords.h"

namespace roundtables {

const RoundGame& jackpotTeenPattiGame() {
    // Created once, on first use; later calls return the same object.
    static const RoundGame game = [] {
        RoundGame g;
        g.nsp = QLatin1String(JackpotTeenPattiConfig::CustomNamespace);
        g.timerEvent = QStringLiteral("jackpot_timer");
        g.statusEvent = QStringLiteral("jackpot_status");
        g.connectEmit = QStringLiteral("jackpot_timer");
        g.roundIdKey = QStringLiteral("jptid");
        g.placeBet = {JackpotTeenPattiConfig::JackpotTeenPattiPutBet, CallKind::Form};
        g.ownResult = {JackpotTeenPattiConfig::JackpotTeenPattiResult, CallKind::Form};
        // The codes are the hand categories that jackpotCategoryName accepts, so "4" is Sequence
        // here and "SEQ" there. Changing a code on one side needs the same change on the other.
        g.options = {{QStringLiteral("1"), QStringLiteral("HighCard")},
                     {QStringLiteral("2"), QStringLiteral("Pair")},
                     {QStringLiteral("3"), QStringLiteral("Color")},
                     {QStringLiteral("4"), QStringLiteral("Sequence")},
                     {QStringLiteral("5"), QStringLiteral("PureSequence")},
                     {QStringLiteral("6"), QStringLiteral("Set")}};
        // The server decides whether the balance covers the stake.
        g.checksBalance = false;
        g.endsRoundOnClosedStatus = true;
        // The three cards turn after the banner.
        g.drawSeconds = CardReveal::turnSeconds + 1.0f;
        g.gathersChips = false;
        g.asksEarlyResult = false;
        g.closedBettingToast = QStringLiteral("Please wait for the round to start");
        g.rebuildsOnResume = false;
        g.simulatesBets = false;
        g.fliesOwnChip = false;
        g.growsOtherTotals = true;
        g.readStatus = &readJackpotTeenPattiStatus;
        return g;
    }();
    return game;
}

} // namespace roundtables
