/*
 * Supplies the head and tail table's settings as one shared, constant object: its socket events,
 * bet and result calls, options and round-end behaviour. The readStatus entry points to the
 * function that turns this table's payloads into the common round status.
 */
#include "roundtables/HeadTailGame.h"

#include "roundtables/HeadTailRecords.h"

namespace roundtables {

const RoundGame& headTailGame() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const RoundGame game = [] {
        RoundGame g;
        g.nsp = QStringLiteral("/head_tail");
        g.timerEvent = QStringLiteral("head_tail_timer");
        g.statusEvent = QStringLiteral("head_tail_status");
        g.connectEmit = QStringLiteral("head_tail_timer");
        g.emitsAfterRound = true;
        g.roundIdKey = QStringLiteral("htid");
        g.placeBet = {HeadTailConfig::HeadTailPutBet, CallKind::Form};
        g.ownResult = {HeadTailConfig::HeadTailResult, CallKind::Form};
        // Head comes before tail, the order in which readHeadTailStatus lists the own stakes.
        g.options = {{QStringLiteral("0"), QStringLiteral("Head")},
                     {QStringLiteral("1"), QStringLiteral("Tail")}};
        g.wins103WithAmount = false;
        // The first closed status of a round tosses the coin; the winning side blinks once it has landed.
        g.endsRoundOnClosedStatus = true;
        g.drawSeconds = 3.5f;
        g.notStartedToast = QString();
        g.closedBettingToast = QStringLiteral("status");
        g.readStatus = &readHeadTailStatus;
        return g;
    }();
    return game;
}

} // namespace roundtables
