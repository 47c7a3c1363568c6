#include "roundtables/CarRouletteGame.h"

#include "roundtables/CarRouletteRecords.h"

namespace roundtables {

const RoundGame& carRouletteGame() {
    static const RoundGame game = [] {
        RoundGame g;
        g.nsp = QStringLiteral("/car_roulette");
        g.timerEvent = QStringLiteral("car_roulette_timer");
        g.statusEvent = QStringLiteral("car_roulette_status");
        g.connectEmit = QStringLiteral("car_roulette_timer");
        g.emitsAfterRound = true;
        g.roundIdKey = QStringLiteral("CarRouletteid");
        g.placeBet = {CarRoulleteConfig::PlaceBet, CallKind::Form};
        g.ownResult = {CarRoulleteConfig::CarRouletteResult, CallKind::Form};
        const QStringList brands{"Toyota", "Mahindra", "Audi",        "BMW",
                                 "Merc",   "Porche",   "Lamborghini", "Ferrari"};
        for (int brand = 0; brand < brands.size(); ++brand)
            g.options.push_back({QString::number(brand + 1), brands[brand]});
        // The server decides whether the balance covers the stake.
        g.checksBalance = false;
        g.wins103WithAmount = false;
        g.endsRoundOnClosedStatus = true;
        // The car laps the track while the banner shows and stops at the drawn brand before the round
        // settles.
        g.drawSeconds = 3.0f;
        g.rebuildsOnResume = false;
        g.notStartedToast = QStringLiteral("Please wait for the round to start");
        g.closedBettingToast = QStringLiteral("Game is not active");
        g.readStatus = &readCarRouletteStatus;
        return g;
    }();
    return game;
}

} // namespace roundtables
