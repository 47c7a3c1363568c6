// Demo andar bahar plus server: the joker shows while betting is open; cards go to andar and bahar in turn
// until one matches the joker's rank, and that side wins ("0" andar, "1" bahar). The deciding card also
// pays its colour ("15" red, "16" black), suit ("17" hearts to "20" clubs), range ("21" ace to six, "22"
// seven, "23" eight to king) and rank. Bets and results carry the session token in the "Token" header.
// ANDAR_BAHAR_PLUS_BETTING_SECONDS and ANDAR_BAHAR_PLUS_CLOSED_SECONDS set the phases.
"use strict";

const { roundTable, card, RANKS } = require("./rounds/cardloop");

const SUIT_CODES = { rp: "17", bp: "18", rs: "19", bl: "20" };
const RANK_CODES = ["14", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13"];

module.exports = roundTable({
    nsp: "/ander_bahar_plus",
    prefix: "ander_bahar_plus",
    env: "ANDAR_BAHAR_PLUS",
    firstRound: 12001,
    placeBet: "//api/AnderBaharPlus/place_bet",
    getResult: "//api/AnderBaharPlus/get_result",
    betWithSessionToken: true,
    resultWithSessionToken: true,
    waitsForAsk: true,
    cardField: "ander_baher_plus_id",
    options: Array.from({ length: 24 }, (_, code) => String(code)),
    draw: () => {
        const joker = card();
        const cards = [];
        for (;;) {
            cards.push(card());
            if (cards[cards.length - 1].slice(2) === joker.slice(2) || cards.length >= 15) break;
        }
        const deciding = cards[cards.length - 1];
        const rank = RANKS.indexOf(deciding.slice(2));
        const sides = {
            winning_red_black: deciding.startsWith("r") ? "15" : "16",
            winning_shape: SUIT_CODES[deciding.slice(0, 2)],
            winning_ak: rank < 6 ? "21" : rank === 6 ? "22" : "23",
            winning_up_down: "",
        };
        return {
            cards,
            winning: (cards.length - 1) % 2 === 0 ? "0" : "1",
            alsoWinning: [sides.winning_red_black, sides.winning_shape, sides.winning_ak, RANK_CODES[rank]],
            always: { main_card: joker.toUpperCase() },
            round: sides,
            past: Object.assign({ main_card: joker.toUpperCase() }, sides),
        };
    },
    payout: (option) => (Number(option) <= 1 ? 2 : Number(option) <= 14 ? 12 : Number(option) <= 16 ? 2 : Number(option) <= 20 ? 4 : option === "22" ? 12 : 2),
    extra: () => ({ online_users: [], online: 12, last_bet: [], ander_bet: 0, bahar_bet: 0 }),
});
