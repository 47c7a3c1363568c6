// Demo 7 up down server: two dice, the total as the drawn card; down "0" for 2 to 6, up "1" for 8 to 12,
// seven "2". The client asks for nothing on connect: the server pushes to each new connection.
// SEVEN_UP_DOWN_BETTING_SECONDS and SEVEN_UP_DOWN_CLOSED_SECONDS set the phases.
"use strict";

const { roundTable } = require("./rounds/cardloop");

const die = () => 1 + Math.floor(Math.random() * 6);

module.exports = roundTable({
    nsp: "/seven_up_down",
    prefix: "seven_up_down",
    env: "SEVEN_UP_DOWN",
    firstRound: 9001,
    placeBet: "/api/SevenUp/place_bet",
    getResult: "//api/SevenUp/get_result",
    cardField: "seven_up_id",
    options: ["0", "1", "2"],
    draw: () => {
        const total = die() + die();
        return { cards: [String(total)], winning: total < 7 ? "0" : total > 7 ? "1" : "2", round: { main_card: "" } };
    },
    payout: (option) => (option === "2" ? 5 : 2),
    extra: () => ({ online: "12", online_users: [], last_bet: [], down_bet: 0, up_bet: 0, tie_bet: 0 }),
});
