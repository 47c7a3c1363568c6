/*
 * Fills in the baccarat parameters once, in a static that the first baccaratGame() call
 * initialises through the lambda; later calls return the same const object.
 */
#include "roundtables/BaccaratGame.h"

#include "roundtables/BaccaratRecords.h"
#include "roundtables/CardReveal.h"

namespace roundtables {

const RoundGame& baccaratGame() {
    static const RoundGame game = [] {
        RoundGame g;
        g.nsp = QStringLiteral("/baccarat");
        g.timerEvent = QStringLiteral("baccarat_timer");
        g.statusEvent = QStringLiteral("baccarat_status");
        g.connectEmit = QStringLiteral("baccarat_timer");
        g.roundIdKey = QStringLiteral("bacid");
        g.placeBet = {BacarratConfig::BaccaratPutBet, CallKind::Form};
        g.ownResult = {BacarratConfig::BaccaratResult, CallKind::Form};
        // Codes are matched as text. The two pairs use the same constants that readBaccaratStatus
        // pushes into alsoWinning, so a changed code stays in step on both sides; the main three
        // must equal the server's winning values.
        g.options = {{QStringLiteral("0"), QStringLiteral("Player")},
                     {QStringLiteral("1"), QStringLiteral("Banker")},
                     {QStringLiteral("2"), QStringLiteral("Tie")},
                     {QLatin1String(BaccaratPlayerPair), QStringLiteral("PlayerPair")},
                     {QLatin1String(BaccaratBankerPair), QStringLiteral("BankerPair")}};
        g.showsRoundEndToast = false;
        // The hands turn after the banner.
        g.drawSeconds = CardReveal::turnSeconds + 1.0f;
        g.silentRefusals = {406};
        g.readStatus = &readBaccaratStatus;
        return g;
    }();
    return game;
}

} // namespace roundtables
