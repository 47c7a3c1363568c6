// Demo jackpot teen patti server: three cards whose teen patti category wins (high card "1" to set "6").
// JACKPOT_BETTING_SECONDS and JACKPOT_CLOSED_SECONDS set the phases.
"use strict";

const { roundTable, card, handCategory } = require("./rounds/cardloop");

module.exports = roundTable({
    nsp: "/jackpot",
    prefix: "jackpot",
    env: "JACKPOT",
    firstRound: 13001,
    placeBet: "//api/jackpot/place_bet",
    getResult: "//api/jackpot/get_result",
    waitsForAsk: true,
    cardField: "jackpot_id",
    options: ["1", "2", "3", "4", "5", "6"],
    draw: () => {
        const cards = [card(), card(), card()];
        const past = { card1: cards[0].toUpperCase(), card2: cards[1].toUpperCase(), card3: cards[2].toUpperCase() };
        return { cards, winning: handCategory(cards), past };
    },
    payout: (option) => ({ 1: 2, 2: 3, 3: 4, 4: 5, 5: 10, 6: 15 })[option],
    extra: () => ({ online: "12", online_users: [], high_card_amount: "0", pair_amount: "0", color_amount: "0", sequence_amount: "0", pure_sequence_amount: "0", set_amount: "0", last_bet: [], jackpot_amount: "10000", big_winner: [] }),
});
