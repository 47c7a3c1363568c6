// Demo jhandi munda server on "/jhandi_munda": six dice a round (faces "1" to "6"), the face most dice show
// as the winning option, bets on "//api/JhandiMunda/place_bet" paid the stake once more for each die that
// shows its face. JHANDI_MUNDA_BETTING_SECONDS and JHANDI_MUNDA_CLOSED_SECONDS set the phases.
"use strict";

const { table } = require("./lib/wheelRounds");

const FACES = ["1", "2", "3", "4", "5", "6"];

function draw() {
    const cards = Array.from({ length: 6 }, () => FACES[Math.floor(Math.random() * 6)]);
    const count = (face) => cards.filter((c) => c === face).length;
    const winning = FACES.reduce((best, face) => (count(face) > count(best) ? face : best), cards[0]);
    return { cards, winning };
}

module.exports = table({
    nsp: "/jhandi_munda",
    prefix: "jhandi_munda",
    env: "JHANDI_MUNDA",
    firstRound: 4001,
    options: FACES,
    cardRoundKey: "jhandi_munda_id",
    draw,
    payout: (bet, round) => {
        const shown = round.cards.filter((c) => c === bet.bet).length;
        return shown > 0 ? bet.amount * (1 + shown) : 0;
    },
    placeBetPath: "//api/JhandiMunda/place_bet",
    resultPath: "//api/JhandiMunda/get_result",
});
