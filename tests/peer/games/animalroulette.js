// Demo animal roulette server on "/animal_roulette": the light stops on one of eight animals ("1" to "8"),
// sent as the first drawn card and as the winning option; bets on "//api/AnimalRoulette/place_bet" are paid
// eight times the stake. ANIMAL_ROULETTE_BETTING_SECONDS and ANIMAL_ROULETTE_CLOSED_SECONDS set the phases.
"use strict";

const { table } = require("./lib/wheelRounds");

const ANIMALS = ["1", "2", "3", "4", "5", "6", "7", "8"];

module.exports = table({
    nsp: "/animal_roulette",
    prefix: "animal_roulette",
    env: "ANIMAL_ROULETTE",
    firstRound: 5001,
    options: ANIMALS,
    cardRoundKey: "animal_roulette_id",
    draw: () => {
        const stop = ANIMALS[Math.floor(Math.random() * 8)];
        return { cards: [stop], winning: stop };
    },
    payout: (bet, round) => (bet.bet === round.winning ? bet.amount * 8 : 0),
    shortBetReply: true,
    placeBetPath: "//api/AnimalRoulette/place_bet",
    resultPath: "//api/AnimalRoulette/get_result",
});
