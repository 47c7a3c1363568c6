// Demo baccarat server: two cards each to player and banker, dealt in turn (player first); unless either
// hand is a natural (8 or 9) both take a third. The higher point total wins: player "0", banker "1",
// tie "2"; a hand whose first two cards share a rank pays its pair bet (player pair "3", banker pair "4").
// BACCARAT_BETTING_SECONDS and BACCARAT_CLOSED_SECONDS set the phases.
"use strict";

const { roundTable, card, rankValue } = require("./rounds/cardloop");

const points = (cards) => cards.reduce((sum, c) => sum + (rankValue(c) >= 10 ? 0 : rankValue(c)), 0) % 10;

module.exports = roundTable({
    nsp: "/baccarat",
    prefix: "baccarat",
    env: "BACCARAT",
    firstRound: 10001,
    placeBet: "//api/Baccarat/place_bet",
    getResult: "//api/baccarat/get_result",
    waitsForAsk: true,
    cardField: "baccarat_id",
    options: ["0", "1", "2", "3", "4"],
    draw: () => {
        const dealt = [card(), card(), card(), card()];
        const player = [dealt[0], dealt[2]];
        const banker = [dealt[1], dealt[3]];
        if (points(player) < 8 && points(banker) < 8) {
            dealt.push(card(), card());
            player.push(dealt[4]);
            banker.push(dealt[5]);
        }
        const p = points(player);
        const b = points(banker);
        const playerPair = rankValue(player[0]) === rankValue(player[1]) ? "1" : "0";
        const bankerPair = rankValue(banker[0]) === rankValue(banker[1]) ? "1" : "0";
        const alsoWinning = [];
        if (playerPair === "1") alsoWinning.push("3");
        if (bankerPair === "1") alsoWinning.push("4");
        const pairs = { player_pair: playerPair, banker_pair: bankerPair };
        return { cards: dealt, winning: p > b ? "0" : b > p ? "1" : "2", alsoWinning, round: pairs, past: pairs };
    },
    payout: (option) => ({ 0: 2, 1: 2, 2: 8, 3: 11, 4: 11 })[option],
    extra: () => ({ online: 12, player_amount: 0, banker_amount: 0, tie_amount: 0, player_pair_amount: 0, banker_pair_amount: 0, last_bet: [] }),
});
