// What the timed-round demo tables share: the loop of rounds on a namespace and the bet book.
"use strict";

// One tick a second on nsp: the betting phase counts down with a timer tick and a status each second, its
// last tick ("1") carries the draw (settle), then closedSeconds() of statuses before the next round.
// current() is the round now, newRound() starts the next. Returns push(target), the timer (while betting)
// and the status sent to one socket or the whole namespace.
function runRounds(nsp, { timerEvent, statusEvent, status, closedSeconds, current, newRound, settle }) {
    const statusText = () => JSON.stringify(status());
    const push = (target) => {
        if (current().status === "0") target.emit(timerEvent, String(current().seconds));
        target.emit(statusEvent, statusText());
    };
    const tick = setInterval(() => {
        const round = current();
        if (round.status === "1") {
            if (++round.closed < closedSeconds()) return nsp.emit(statusEvent, statusText());
            newRound();
            return push(nsp);
        }
        round.seconds -= 1;
        if (round.seconds > 1) return push(nsp);
        // The last tick of betting carries the draw.
        round.status = "1";
        settle();
        nsp.emit(timerEvent, "1");
        nsp.emit(statusEvent, statusText());
    }, 1000);
    tick.unref();
    return push;
}

// The bets user placed on the round roundId; bets is round id -> user id -> [{ bet, amount }].
const placedBy = (bets, roundId, userId) => ((bets.get(roundId) || new Map()).get(userId)) || [];

// Books the posted bet on the open round, debiting the user's wallet: null when booked, else the refusal's
// body (an option not in options, no amount, a closed or other round, too little in the wallet).
function bookBet(bets, round, user, form, options) {
    const amount = Number(form.amount);
    if (!options.includes(form.bet)) return { message: "Invalid bet", code: 406 };
    if (!(amount > 0)) return { message: "Invalid amount", code: 406 };
    if (form.game_id !== round.id || round.status !== "0") return { message: "Betting is closed", code: 406 };
    if (Number(user.wallet) < amount) return { message: "Insufficient balance", code: 402 };
    user.wallet = (Number(user.wallet) - amount).toFixed(2);
    if (!bets.has(round.id)) bets.set(round.id, new Map());
    const placed = bets.get(round.id);
    if (!placed.has(user.id)) placed.set(user.id, []);
    placed.get(user.id).push({ bet: form.bet, amount });
    return null;
}

module.exports = { runRounds, placedBy, bookBet };
