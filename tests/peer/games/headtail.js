// Demo head and tail server on "/head_tail": a coin toss a round, the player's own stakes in every status
// (my_head_bet, my_tail_bet), bets on "//api/HeadTail/place_bet" paid twice the stake. HEAD_TAIL_BETTING_SECONDS
// and HEAD_TAIL_CLOSED_SECONDS set the phases.
"use strict";

const { table } = require("./lib/wheelRounds");

const stakeOn = (placed, code) => placed.filter((b) => b.bet === code).reduce((sum, b) => sum + b.amount, 0);

module.exports = table({
    nsp: "/head_tail",
    prefix: "head_tail",
    env: "HEAD_TAIL",
    firstRound: 3001,
    options: ["0", "1"],
    cardRoundKey: "head_tail_id",
    draw: () => ({ cards: [], winning: Math.random() < 0.5 ? "0" : "1" }),
    payout: (bet, round) => (bet.bet === round.winning ? bet.amount * 2 : 0),
    extra: (placed) => ({ my_head_bet: String(stakeOn(placed, "0")), my_tail_bet: String(stakeOn(placed, "1")), head_bet: "0", tail_bet: "0" }),
    shortBetReply: true,
    placeBetPath: "//api/HeadTail/place_bet",
    resultPath: "//api/HeadTail/get_result",
});
