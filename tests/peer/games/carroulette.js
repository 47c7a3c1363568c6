// Demo car roulette server on "/car_roulette": the car stops at one of eight brands ("1" to "8"), sent as
// the first drawn card and as the winning option; bets on "/api/CarRoulette/place_bet" are paid eight times
// the stake. CAR_ROULETTE_BETTING_SECONDS and CAR_ROULETTE_CLOSED_SECONDS set the phases.
"use strict";

const { table } = require("./lib/wheelRounds");

const BRANDS = ["1", "2", "3", "4", "5", "6", "7", "8"];

module.exports = table({
    nsp: "/car_roulette",
    prefix: "car_roulette",
    env: "CAR_ROULETTE",
    firstRound: 6001,
    options: BRANDS,
    cardRoundKey: "car_roulette_id",
    draw: () => {
        const stop = BRANDS[Math.floor(Math.random() * 8)];
        return { cards: [stop], winning: stop };
    },
    payout: (bet, round) => (bet.bet === round.winning ? bet.amount * 8 : 0),
    placeBetPath: "/api/CarRoulette/place_bet",
    resultPath: "/api/CarRoulette/get_result",
});
