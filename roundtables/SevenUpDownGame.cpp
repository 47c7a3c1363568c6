/*
 * Fills in the parameters that make the shared round controller play 7 up down: its socket names,
 * its two calls, its options and the function that reads its status.
 */
#include "roundtables/SevenUpDownGame.h"

#include "roundtables/DiceCup.h"
#include "roundtables/SevenUpDownRecords.h"

namespace roundtables {

const RoundGame& sevenUpDownGame() {
    // Built on the first call and kept until the program ends, so the controller can hold a plain
    // pointer to it.
    static const RoundGame game = [] {
        RoundGame g;
        g.nsp = QStringLiteral("/seven_up_down");
        g.timerEvent = QStringLiteral("seven_up_down_timer");
        g.statusEvent = QStringLiteral("seven_up_down_status");
        g.roundIdKey = QStringLiteral("sevenupdownid");
        g.placeBet = {SevenupdownConfig::SevenupDownPlacebet, CallKind::Form};
        g.ownResult = {SevenupdownConfig::SevenupDownResult, CallKind::Form};
        // The position here is the index of the controller's per-option lists: Seven is index 2,
        // as its code says.
        g.options = {{QStringLiteral("0"), QStringLiteral("Down")},
                     {QStringLiteral("1"), QStringLiteral("Up")},
                     {QStringLiteral("2"), QStringLiteral("Seven")}};
        // The server decides whether the balance covers the stake.
        g.checksBalance = false;
        g.wins103WithAmount = false;
        g.endsRoundOnClosedStatus = true;
        // The cup rolls after the banner.
        g.drawSeconds = DiceCup::rollSeconds;
        g.silentRefusals = {406};
        g.toastsEveryRefusal = true;
        g.rebuildsOnResume = false;
        g.readStatus = &readSevenUpDownStatus;
        return g;
    }();
    return game;
}

} // namespace roundtables
