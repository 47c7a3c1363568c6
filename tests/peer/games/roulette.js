// The roulette demo server: an endless round loop on "/roulette" (a betting phase, then the result phase)
// pushing "roulette_timer" every second and "roulette_status" at each phase change and on connect, and the
// bet, cancel, repeat and result calls on the rounds' stakes. ROULETTE_BET_SECONDS and
// ROULETTE_RESULT_SECONDS set the phase lengths, ROULETTE_WINNING a fixed winning value ("-1" is 00).
"use strict";

const NAMESPACE = "/roulette";
const BET_SECONDS = Number(process.env.ROULETTE_BET_SECONDS || 25);
const RESULT_SECONDS = Number(process.env.ROULETTE_RESULT_SECONDS || 20);
const RED = new Set([1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36]);

// The numbers a bet code covers, as the client's table has them (-1 is 00).
function covered(code) {
    const range = (from, to, step = 1) => {
        const out = [];
        for (let n = from; n <= to; n += step) out.push(n);
        return out;
    };
    const offColumn = (n) => Math.floor(n / 2) * 3 + (n % 2) + 1;
    if (code === -1) return [-1];
    if (code >= 0 && code <= 36) return [code];
    if (code >= 37 && code <= 39) return range((code - 37) * 12 + 1, (code - 36) * 12);
    if (code === 40 || code === 41) return range((code - 40) * 18 + 1, (code - 39) * 18);
    if (code === 42 || code === 43) return range(code === 42 ? 2 : 1, 36, 2);
    if (code === 44) return range(1, 36).filter((n) => RED.has(n));
    if (code === 45) return range(1, 36).filter((n) => !RED.has(n));
    if (code >= 46 && code <= 48) return range(code - 45, 36, 3);
    if (code >= 49 && code <= 72) {
        const a = offColumn(code - 49);
        return [a, a + 1];
    }
    if (code >= 73 && code <= 75) return [0, code - 72];
    if (code >= 76 && code <= 108) return [code - 75, code - 72];
    if (code === 109 || code === 110) return [0, code - 108, code - 107];
    if (code >= 111 && code <= 132) {
        const a = offColumn(code - 111);
        return [a, a + 1, a + 3, a + 4];
    }
    return [];
}

function money(value) {
    return (Math.round(value * 100) / 100).toFixed(2);
}

function createGame(ctx) {
    let nextRound = 501;
    const game = {
        ctx,
        round: null,
        remaining: 0,
        history: ["17", "-1", "32", "0", "5", "20", "11", "36", "9", "14"],
        // round id -> user id -> [{ bet, amount }]
        stakes: new Map(),
        // user id -> the bets of the user's last round with bets
        lastBets: new Map(),
        // round id -> user id -> { win, bet }
        settled: new Map(),
    };
    const draw = () => {
        if (process.env.ROULETTE_WINNING) return process.env.ROULETTE_WINNING;
        const n = Math.floor(Math.random() * 38) - 1;
        return String(n);
    };
    game.open = () => {
        game.round = { id: String(nextRound++), room_id: "1", winning: "", status: "0", added_date: new Date().toISOString() };
        game.remaining = BET_SECONDS;
        game.stakes.set(game.round.id, new Map());
    };
    game.close = () => {
        const round = game.round;
        round.winning = draw();
        round.status = "1";
        game.remaining = RESULT_SECONDS;
        const winning = Number(round.winning);
        const results = new Map();
        for (const [userId, bets] of game.stakes.get(round.id)) {
            let win = 0;
            let bet = 0;
            for (const b of bets) {
                const numbers = covered(b.bet);
                bet += b.amount;
                if (numbers.includes(winning)) win += (b.amount * 36) / numbers.length;
            }
            results.set(userId, { win, bet });
            const user = game.ctx.users.find((u) => u.id === userId);
            if (user && win > 0) user.wallet = money(Number(user.wallet) + win);
            if (bets.length) game.lastBets.set(userId, bets.slice());
        }
        game.settled.set(round.id, results);
        game.history.unshift(round.winning);
        game.history.length = Math.min(game.history.length, 10);
    };
    game.status = () => ({
        bot_user: [],
        message: "Success",
        game_data: [Object.assign({ time_remaining: game.remaining, end_datetime: "", updated_date: "" }, game.round)],
        game_cards: [],
        online: "1",
        online_users: [],
        last_bet: [],
        last_winning: game.history.map((winning, i) => ({ id: String(1000 - i), room_id: "1", winning, status: "1" })),
        code: 200,
    });
    game.open();
    return game;
}

// One loop per process; a demo reset brings new user rows, which the loop then settles against.
let shared = null;
function gameOf(ctx) {
    if (!shared) shared = createGame(ctx);
    if (ctx.users) shared.ctx = ctx;
    return shared;
}

function replies(ctx) {
    const game = gameOf(ctx);
    const { json } = ctx;
    const invalid = json({ message: "Invalid user", code: 403 });
    const handlers = {
        "//api/Roulette/place_bet": (form) => {
            const user = ctx.session(form, "user_id");
            if (!user) return invalid;
            if (form.game_id !== game.round.id || game.round.status !== "0")
                return json({ message: "Betting is closed for this round", code: 226 });
            const bet = Number(form.bet);
            const amount = Number(form.amount);
            if (!/^-?\d+$/.test(form.bet || "") || !covered(bet).length || !(amount > 0))
                return json({ message: "Invalid bet", code: 204 });
            if (Number(user.wallet) < amount) return json({ message: "Insufficient balance", code: 402 });
            user.wallet = money(Number(user.wallet) - amount);
            const stakes = game.stakes.get(game.round.id);
            if (!stakes.has(user.id)) stakes.set(user.id, []);
            stakes.get(user.id).push({ bet, amount });
            return json({ message: "Bet placed", wallet: user.wallet, code: 200 });
        },
        "//api/Roulette/cancel_bet": (form) => {
            const user = ctx.session(form, "user_id");
            if (!user) return invalid;
            const stakes = game.stakes.get(form.game_id);
            const bets = (stakes && stakes.get(user.id)) || [];
            if (form.game_id !== game.round.id || game.round.status !== "0" || !bets.length)
                return json({ message: "No bet to cancel", wallet: user.wallet, code: 404 });
            user.wallet = money(Number(user.wallet) + bets.reduce((sum, b) => sum + b.amount, 0));
            stakes.delete(user.id);
            return json({ message: "Bets cancelled", wallet: user.wallet, code: 200 });
        },
        "//api/Roulette/repeat_bet": (form) => {
            const user = ctx.session(form, "user_id");
            if (!user) return invalid;
            const last = game.lastBets.get(user.id) || [];
            const total = last.reduce((sum, b) => sum + b.amount, 0);
            if (form.game_id !== game.round.id || game.round.status !== "0" || !last.length)
                return json({ message: "No bets to be placed", code: 404 });
            if (Number(user.wallet) < total) return json({ message: "Insufficient balance", code: 402 });
            user.wallet = money(Number(user.wallet) - total);
            const stakes = game.stakes.get(game.round.id);
            if (!stakes.has(user.id)) stakes.set(user.id, []);
            stakes.get(user.id).push(...last);
            return json({
                message: "Bets placed",
                bet: last.map((b, i) => ({ id: String(i + 1), roulette_id: game.round.id, user_id: user.id, bet: String(b.bet), amount: String(b.amount) })),
                amount: total,
                wallet: user.wallet,
                code: 200,
            });
        },
        "//api/roulette/get_result": (form) => {
            const user = ctx.session(form, "user_id");
            if (!user) return invalid;
            const results = game.settled.get(form.game_id);
            const own = results && results.get(user.id);
            if (!own) return json({ win_amount: 0, bet_amount: 0, diff_amount: 0, message: "No bet", code: 101 });
            return json({ win_amount: own.win, bet_amount: own.bet, diff_amount: own.win - own.bet, message: "Result", code: own.win > 0 ? 102 : 103 });
        },
    };
    return Object.entries(handlers).map(([p, handle]) => ({
        method: "POST",
        path: p,
        choose: (rec) =>
            rec.headers.token === ctx.data.apiToken ? handle(ctx.formOf(rec)) : json({ message: "Unauthorized", code: 401 }, 401),
    }));
}

function sockets(ctx) {
    const game = gameOf(ctx);
    const nsp = ctx.io.of(NAMESPACE);
    nsp.on("connection", (socket) => {
        socket.emit("roulette_status", JSON.stringify(game.status()));
        socket.emit("roulette_timer", String(game.remaining));
    });
    const tick = setInterval(() => {
        game.remaining -= 1;
        if (game.remaining <= 0) {
            if (game.round.status === "0") game.close();
            else game.open();
            nsp.emit("roulette_status", JSON.stringify(game.status()));
        }
        nsp.emit("roulette_timer", String(game.remaining));
    }, 1000);
    tick.unref();
}

module.exports = { replies, sockets, covered };
