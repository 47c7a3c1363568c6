// The round loop the dice, coin and wheel demo tables share: endless rounds on the table's namespace (a
// betting phase with a timer tick and a status every second, the draw with its last tick "1", then a closed
// phase of statuses), bets as form posts on the admin host and own results, both moving the demo user's
// wallet. A table gives its namespace, event prefix, options, draw, payout, record shapes and paths.
"use strict";

const { runRounds, placedBy, bookBet } = require("./roundLoop");

const stamp = () => new Date().toISOString().replace("T", " ").slice(0, 19);

function table(game) {
    const prefix = game.prefix;
    const bettingSeconds = () => Number(process.env[game.env + "_BETTING_SECONDS"] || 12);
    const closedSeconds = () => Number(process.env[game.env + "_CLOSED_SECONDS"] || 9);
    let nextRound = game.firstRound;
    let round = null;
    const history = [];
    // round id -> user id -> [{ bet, amount }]
    const bets = new Map();

    const newRound = () => {
        round = { id: String(nextRound++), status: "0", seconds: bettingSeconds(), closed: 0, settled: false };
        Object.assign(round, game.draw());
    };

    const statusRecord = (ctx) => {
        const closed = round.status === "1";
        const record = {
            bot_user: ctx.data.bots,
            message: "Success",
            game_data: [
                {
                    id: round.id,
                    room_id: "1",
                    winning: closed ? round.winning : "",
                    status: round.status,
                    added_date: stamp(),
                    time_remaining: round.seconds,
                    end_datetime: stamp(),
                    updated_date: stamp(),
                },
            ],
            game_cards: (closed ? round.cards : []).map((c, i) => ({ id: String(i + 1), [game.cardRoundKey]: round.id, card: c, added_date: stamp() })),
            online: "12",
            online_users: [],
            last_winning: history.slice(0, 10).map((h) => ({ id: h.id, room_id: "1", winning: h.winning, status: "1" })),
            code: 200,
        };
        const user = ctx.users[0];
        return Object.assign(record, game.extra ? game.extra(user ? placedBy(bets, round.id, user.id) : []) : {});
    };

    const settle = (users) => {
        if (round.settled) return;
        round.settled = true;
        for (const [userId, placed] of bets.get(round.id) || []) {
            const user = users.find((u) => u.id === userId);
            const won = placed.reduce((sum, b) => sum + game.payout(b, round), 0);
            if (user && won > 0) user.wallet = (Number(user.wallet) + won).toFixed(2);
        }
        history.unshift({ id: round.id, winning: round.winning, cards: round.cards });
    };

    function sockets(ctx) {
        const nsp = ctx.io.of(game.nsp);
        newRound();
        const push = runRounds(nsp, {
            timerEvent: prefix + "_timer",
            statusEvent: prefix + "_status",
            status: () => statusRecord(ctx),
            closedSeconds,
            current: () => round,
            newRound,
            settle: () => settle(ctx.users),
        });
        nsp.on("connection", (socket) => {
            socket.on(prefix + "_timer", () => push(socket));
        });
    }

    function replies(ctx) {
        const authorised = (rec) => rec.headers.token === ctx.data.apiToken;
        const placeBet = (rec) => {
            if (!authorised(rec)) return ctx.json({ message: "Unauthorized", code: 401 }, 401);
            const form = ctx.formOf(rec);
            const user = ctx.session(form, "user_id");
            if (!user) return ctx.json({ message: "Invalid user", code: 403 });
            const refused = bookBet(bets, round, user, form, game.options);
            if (refused) return ctx.json(refused);
            const reply = { message: "Bet placed", wallet: user.wallet, code: 200 };
            return ctx.json(game.shortBetReply ? reply : Object.assign({ message: reply.message, bet_id: Date.now() % 100000 }, reply));
        };
        const getResult = (rec) => {
            if (!authorised(rec)) return ctx.json({ message: "Unauthorized", code: 401 }, 401);
            const form = ctx.formOf(rec);
            const user = ctx.session(form, "user_id");
            if (!user) return ctx.json({ message: "Invalid user", code: 403 });
            const settled = history.find((h) => h.id === form.game_id);
            const placed = placedBy(bets, form.game_id, user.id);
            if (!settled || placed.length === 0) return ctx.json({ message: "No result", code: 101 });
            const bet = placed.reduce((sum, b) => sum + b.amount, 0);
            const win = placed.reduce((sum, b) => sum + game.payout(b, settled), 0);
            return ctx.json({ win_amount: win, bet_amount: bet, diff_amount: win - bet, wallet: user.wallet, message: "Success", code: win > 0 ? 102 : 103 });
        };
        return [
            { method: "POST", path: game.placeBetPath, choose: placeBet },
            { method: "POST", path: game.resultPath, choose: getResult },
        ];
    }

    return { sockets, replies };
}

module.exports = { table };
