// Demo dragon tiger server: one card each for dragon "0" and tiger "1", the higher wins, equal ranks are a
// tie "2". DRAGON_TIGER_BETTING_SECONDS and DRAGON_TIGER_CLOSED_SECONDS set the phases.
"use strict";

const { roundTable, card, rankValue } = require("./rounds/cardloop");

module.exports = roundTable({
    nsp: "/dragon_tiger",
    prefix: "dragon_tiger",
    env: "DRAGON_TIGER",
    firstRound: 8001,
    placeBet: "/api/DragonTiger/place_bet",
    getResult: "/api/DragonTiger/get_result",
    resultWithSessionToken: true,
    waitsForAsk: true,
    cardField: "dragon_tiger_id",
    options: ["0", "1", "2"],
    draw: () => {
        const dragon = card();
        const tiger = card();
        const d = rankValue(dragon);
        const t = rankValue(tiger);
        return { cards: [dragon, tiger], winning: d > t ? "0" : t > d ? "1" : "2", round: { main_card: "" } };
    },
    payout: (option) => (option === "2" ? 9 : 2),
    extra: () => ({ my_dragon_bet: "0", my_tiger_bet: "0", my_tie_bet: "0", dragon_bet: 0, tiger_bet: 0, tie_bet: 0 }),
});
