// A demo round table for the timed betting games: endless rounds on one namespace (a betting phase with a
// timer tick and a status every second, the draw with its last tick, then a closed phase of statuses), bets
// and own results on the admin host moving the demo user's wallet. Each game gives its namespace, events,
// paths, options, its draw and the fields its status record adds.
"use strict";

const { runRounds, placedBy, bookBet } = require("../lib/roundLoop");

const SUITS = ["rp", "bl", "rs", "bp"];
const RANKS = ["a", "2", "3", "4", "5", "6", "7", "8", "9", "10", "j", "q", "k"];

const pick = (list) => list[Math.floor(Math.random() * list.length)];
const card = () => pick(SUITS) + pick(RANKS);
const rankValue = (code) => RANKS.indexOf(code.slice(2)) + 1;
const isRed = (code) => code.startsWith("r");
// The teen patti category of three cards: "6" set, "5" pure sequence, "4" sequence, "3" color, "2" pair,
// "1" high card.
function handCategory(cards) {
    const ranks = cards.map(rankValue).sort((a, b) => a - b);
    const sameSuit = cards.every((c) => c.slice(0, 2) === cards[0].slice(0, 2));
    const run = (ranks[1] === ranks[0] + 1 && ranks[2] === ranks[1] + 1) || (ranks[0] === 1 && ranks[1] === 12 && ranks[2] === 13);
    if (ranks[0] === ranks[2]) return "6";
    if (run && sameSuit) return "5";
    if (run) return "4";
    if (sameSuit) return "3";
    if (ranks[0] === ranks[1] || ranks[1] === ranks[2]) return "2";
    return "1";
}
const stamp = () => new Date().toISOString().replace("T", " ").slice(0, 19);

// game: { nsp, prefix (event prefix), env (variable prefix), firstRound, placeBet, getResult,
// betWithSessionToken, resultWithSessionToken, cardField, options,
// draw() -> { cards, winning, alsoWinning, always (round fields sent while betting too), round, past },
// payout(option) -> multiple of the stake, extra(round) -> fields the status adds, waitsForAsk (the client asks with the timer event on connect) }
function roundTable(game) {
    const bettingSeconds = Number(process.env[`${game.env}_BETTING_SECONDS`] || 12);
    const closedSeconds = Number(process.env[`${game.env}_CLOSED_SECONDS`] || 9);
    const timerEvent = `${game.prefix}_timer`;
    const statusEvent = `${game.prefix}_status`;
    let nextRound = game.firstRound;
    let round = null;
    const history = [];
    // round id -> user id -> [{ bet, amount }]
    const bets = new Map();

    function newRound() {
        round = { id: String(nextRound++), status: "0", seconds: bettingSeconds, closed: 0, settled: false };
        Object.assign(round, game.draw());
    }

    const winners = (drawn) => [drawn.winning, ...(drawn.alsoWinning || [])];

    function statusRecord(data) {
        const closed = round.status === "1";
        return Object.assign(
            {
                bot_user: data.bots,
                message: "Success",
                game_data: [
                    Object.assign(
                        { id: round.id, room_id: "1" },
                        round.always || {},
                        { winning: closed ? round.winning : "" },
                        closed ? round.round : {},
                        {
                            status: round.status,
                            added_date: stamp(),
                            time_remaining: round.seconds,
                            end_datetime: stamp(),
                            updated_date: stamp(),
                        },
                    ),
                ],
                game_cards: (closed ? round.cards : []).map((c, i) => ({
                    id: String(i + 1),
                    [game.cardField]: round.id,
                    card: c.toUpperCase(),
                    added_date: stamp(),
                })),
                last_winning: history.slice(0, 10).map((h) => Object.assign({ id: h.id, room_id: "1", winning: h.winning, status: "1" }, h.past)),
                code: 200,
            },
            game.extra ? game.extra(round) : {},
        );
    }

    function settle(users) {
        if (round.settled) return;
        round.settled = true;
        for (const [userId, placed] of bets.get(round.id) || []) {
            const user = users.find((u) => u.id === userId);
            const won = placed.filter((b) => winners(round).includes(b.bet)).reduce((sum, b) => sum + b.amount * game.payout(b.bet), 0);
            if (user && won > 0) user.wallet = (Number(user.wallet) + won).toFixed(2);
        }
        history.unshift({ id: round.id, winning: round.winning, alsoWinning: round.alsoWinning, past: round.past });
    }

    function sockets(ctx) {
        const nsp = ctx.io.of(game.nsp);
        newRound();
        const push = runRounds(nsp, {
            timerEvent,
            statusEvent,
            status: () => statusRecord(ctx.data),
            closedSeconds: () => closedSeconds,
            current: () => round,
            newRound,
            settle: () => settle(ctx.users),
        });
        nsp.on("connection", (socket) => {
            socket.on(timerEvent, () => push(socket));
            if (!game.waitsForAsk) push(socket);
        });
    }

    function replies(ctx) {
        const apiToken = (rec) => rec.headers.token === ctx.data.apiToken;
        const placeBet = (rec) => {
            const form = ctx.formOf(rec);
            const authorised = game.betWithSessionToken ? rec.headers.token === form.token : apiToken(rec);
            if (!authorised) return ctx.json({ message: "Unauthorized", code: 401 }, 401);
            const user = ctx.session(form, "user_id");
            if (!user) return ctx.json({ message: "Invalid user", code: 403 });
            const refused = bookBet(bets, round, user, form, game.options);
            if (refused) return ctx.json(refused);
            return ctx.json({ message: "Bet placed", bet_id: Date.now() % 100000, wallet: user.wallet, code: 200 });
        };
        const getResult = (rec) => {
            const form = ctx.formOf(rec);
            // Some tables send the session token in the "Token" header instead of the app's.
            const authorised = game.resultWithSessionToken ? rec.headers.token === form.token : apiToken(rec);
            if (!authorised) return ctx.json({ message: "Unauthorized", code: 401 }, 401);
            const user = ctx.session(form, "user_id");
            if (!user) return ctx.json({ message: "Invalid user", code: 403 });
            const settled = history.find((h) => h.id === form.game_id);
            const placed = placedBy(bets, form.game_id, user.id);
            if (!settled || placed.length === 0) return ctx.json({ message: "No result", code: 101 });
            const bet = placed.reduce((sum, b) => sum + b.amount, 0);
            const win = placed.filter((b) => winners(settled).includes(b.bet)).reduce((sum, b) => sum + b.amount * game.payout(b.bet), 0);
            return ctx.json({ win_amount: win, bet_amount: bet, diff_amount: win - bet, message: "Success", code: win > 0 ? 102 : 103 });
        };
        return [
            { method: "POST", path: game.placeBet, choose: placeBet },
            { method: "POST", path: game.getResult, choose: getResult },
        ];
    }

    return { sockets, replies };
}

module.exports = { roundTable, card, rankValue, isRed, handCategory, RANKS };
