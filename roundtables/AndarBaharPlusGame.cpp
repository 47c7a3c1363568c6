#include "roundtables/AndarBaharPlusGame.h"

#include "roundtables/AndarBaharPlusRecords.h"
#include "roundtables/CardsAnimate.h"

namespace roundtables {

const RoundGame& andarBaharPlusGame() {
    static const RoundGame game = [] {
        RoundGame g;
        g.nsp = QStringLiteral("/ander_bahar_plus");
        g.timerEvent = QStringLiteral("ander_bahar_plus_timer");
        g.statusEvent = QStringLiteral("ander_bahar_plus_status");
        g.connectEmit = QStringLiteral("ander_bahar_plus_timer");
        g.placeBet = {AndarBaharConfig::AndarBaharPlusPutBet, CallKind::FormWithSessionToken};
        g.ownResult = {AndarBaharConfig::andarbaharPlusResult, CallKind::FormWithSessionToken};
        const QStringList& names = andarBaharPlusOptionNames();
        for (int code = 0; code < names.size(); ++code)
            g.options.push_back({QString::number(code), names[code]});
        // The server decides whether the balance covers the stake.
        g.checksBalance = false;
        g.showsRoundEndToast = false;
        g.endsRoundOnClosedStatus = true;
        // The andar reel lands, then the bahar reel.
        g.drawSeconds = 2 * CardsAnimate::animationDuration;
        g.gathersChips = false;
        g.asksEarlyResult = false;
        g.rebuildsOnResume = false;
        g.simulatesBets = false;
        g.historyShowsCards = true;
        // Its many small areas take smaller chips, which lie between their names and amounts.
        g.placedChipScale = 0.27f;
        g.lyingChipScale = 0.22f;
        g.readStatus = &readAndarBaharPlusStatus;
        return g;
    }();
    return game;
}

} // namespace roundtables
