// Demo red and black server: three cards; the colour most of them have wins (red "1", black "2") and so
// does the hand's teen patti category, sent as winning_rule ("2" pair to "6" set, "1" a high card, which no
// option pays), whose option is the rule plus one. RED_BLACK_BETTING_SECONDS and RED_BLACK_CLOSED_SECONDS
// set the phases.
"use strict";

const { roundTable, card, handCategory, isRed } = require("./rounds/cardloop");

module.exports = roundTable({
    nsp: "/red_black",
    prefix: "red_black",
    env: "RED_BLACK",
    firstRound: 11001,
    placeBet: "//api/RedBlack/place_bet",
    getResult: "//api/RedBlack/get_result",
    waitsForAsk: true,
    cardField: "red_black_id",
    options: ["1", "2", "3", "4", "5", "6", "7"],
    draw: () => {
        const cards = [card(), card(), card()];
        const winningRule = handCategory(cards);
        const winning = cards.filter(isRed).length >= 2 ? "1" : "2";
        const alsoWinning = winningRule === "1" ? [] : [String(Number(winningRule) + 1)];
        return { cards, winning, alsoWinning, round: { winning_rule: winningRule }, past: { winning_rule: winningRule } };
    },
    payout: (option) => ({ 1: 2, 2: 2, 3: 3, 4: 4, 5: 5, 6: 10, 7: 15 })[option],
    extra: () => ({ online: "12", online_users: [], red_amount: 0, black_amount: 0, pair_amount: 0, color_amount: 0, sequence_amount: 0, pure_sequence_amount: 0, set_amount: 0, last_bet: [] }),
});
