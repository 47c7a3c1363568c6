/*
 * Fills the settings of the animal roulette table once, on the first call, and returns the same
 * const object afterwards. Bets and own-result requests both go out as Form. Status payloads are
 * read by readAnimalRouletteStatus.
 */
#include "roundtables/AnimalRouletteGame.h"

#include "roundtables/AnimalRouletteRecords.h"

namespace roundtables {

const RoundGame& animalRouletteGame() {
    static const RoundGame game = [] {
        RoundGame g;
        g.nsp = QStringLiteral("/animal_roulette");
        g.timerEvent = QStringLiteral("animal_roulette_timer");
        g.statusEvent = QStringLiteral("animal_roulette_status");
        g.connectEmit = QStringLiteral("animal_roulette_timer");
        g.emitsAfterRound = true;
        g.roundIdKey = QStringLiteral("Animalrouletteid");
        g.placeBet = {AnimalRoulletConfig::AnimalRoulletePutBet, CallKind::Form};
        g.ownResult = {AnimalRoulletConfig::AnimalRouletteResult, CallKind::Form};
        const QStringList animals{"Tiger", "Snake", "Shark", "Wolf", "Cheeta", "Bear", "Whale", "Lion"};
        // Codes count from 1, unlike those of the andar bahar tables: Tiger is "1" and Lion "8".
        // The order of the names therefore fixes which animal a bet is placed on.
        for (int animal = 0; animal < animals.size(); ++animal)
            g.options.push_back({QString::number(animal + 1), animals[animal]});
        // The server decides whether the balance covers the stake.
        g.checksBalance = false;
        g.wins103WithAmount = false;
        g.endsRoundOnClosedStatus = true;
        // The light runs round and stops on the drawn animal before the round settles.
        g.drawSeconds = 3.5f;
        g.notStartedToast = QStringLiteral("Please wait for the round to start");
        g.closedBettingToast = QStringLiteral("Game is not active");
        g.readStatus = &readAnimalRouletteStatus;
        return g;
    }();
    return game;
}

} // namespace roundtables
