// Demo 30-second colour prediction server: endless rounds on "/color_prediction" (a betting phase with a
// timer tick every second and a status "0" at its start, then a closed phase whose statuses carry the
// result digit), bets on the socket host's "/api/ColorPrediction/place_bet" (JSON body; one bet per option
// and round) and own results on "/api/ColorPrediction/get_result" (URL-encoded form), both moving the demo
// user's wallet. COLOUR30_BETTING_SECONDS and COLOUR30_CLOSED_SECONDS set the phases.
"use strict";

const NSP = "/color_prediction";
const BETTING_SECONDS = Number(process.env.COLOUR30_BETTING_SECONDS || 20);
const CLOSED_SECONDS = Number(process.env.COLOUR30_CLOSED_SECONDS || 10);
const GREEN = "10";
const VIOLET = "11";
const RED = "12";
const BIG = "15";
const SMALL = "16";
const OPTIONS = ["0", "1", "2", "3", "4", "5", "6", "7", "8", "9", GREEN, VIOLET, RED, BIG, SMALL];

const stamp = () => new Date().toISOString().replace("T", " ").slice(0, 19);

// What a stake on an option returns for a result digit: the one digit-to-colour table the client shows.
function payout(bet, digit) {
    const colours = digit === 0 ? [RED, VIOLET] : digit === 5 ? [GREEN, VIOLET] : digit % 2 === 1 ? [GREEN] : [RED];
    if (bet === String(digit)) return 9;
    if (bet === VIOLET) return colours.includes(VIOLET) ? 4.5 : 0;
    if (bet === GREEN || bet === RED) return colours.includes(bet) ? (colours.length > 1 ? 1.5 : 2) : 0;
    if (bet === BIG) return digit >= 5 ? 2 : 0;
    if (bet === SMALL) return digit < 5 ? 2 : 0;
    return 0;
}

let nextRound = 9001;
let round = null;
const history = [];
// round id -> user id -> [{ bet, amount }]
const bets = new Map();

function newRound() {
    round = { id: String(nextRound++), status: "0", seconds: BETTING_SECONDS, closed: 0, winning: String(Math.floor(Math.random() * 10)) };
}

function statusRecord() {
    return {
        bot_user: [],
        message: "Success",
        game_data: [
            {
                id: round.id,
                room_id: "1",
                winning: round.status === "0" ? "" : round.winning,
                status: round.status,
                added_date: stamp(),
                time_remaining: String(round.seconds),
                end_datetime: stamp(),
                updated_date: stamp(),
            },
        ],
        online: "25",
        last_winning: history.slice(0, 10).map((h) => ({ id: h.id, room_id: "1", winning: h.winning, status: "1" })),
        code: 200,
    };
}

function settle(users) {
    for (const [userId, placed] of bets.get(round.id) || []) {
        const user = users.find((u) => u.id === userId);
        const won = placed.reduce((sum, b) => sum + b.amount * payout(b.bet, Number(round.winning)), 0);
        if (user && won > 0) user.wallet = (Number(user.wallet) + won).toFixed(2);
    }
    history.unshift({ id: round.id, winning: round.winning });
}

function sockets(ctx) {
    const nsp = ctx.io.of(NSP);
    newRound();
    const status = (target) => target.emit("color_prediction_status", JSON.stringify(statusRecord()));
    nsp.on("connection", (socket) => {
        socket.on("color_prediction_timer", () => {
            if (round.status === "0") socket.emit("color_prediction_timer", String(round.seconds));
        });
        status(socket);
    });
    const tick = setInterval(() => {
        if (round.status === "1") {
            if (++round.closed < CLOSED_SECONDS) return;
            newRound();
            status(nsp);
            return nsp.emit("color_prediction_timer", String(round.seconds));
        }
        round.seconds -= 1;
        if (round.seconds > 0) return nsp.emit("color_prediction_timer", String(round.seconds));
        round.status = "1";
        settle(ctx.users);
        status(nsp);
    }, 1000);
    tick.unref();
}

function replies(ctx) {
    const authorised = (rec) => rec.headers.token === ctx.data.apiToken;
    const placeBet = (rec) => {
        if (!authorised(rec)) return ctx.json({ message: "Unauthorized", code: 401 }, 401);
        const form = ctx.formOf(rec);
        const user = ctx.session(form, "user_id");
        if (!user) return ctx.json({ message: "Invalid user", code: 403 });
        const amount = Number(form.amount);
        if (!OPTIONS.includes(form.bet)) return ctx.json({ message: "Invalid bet", code: 406 });
        if (!Number.isInteger(amount) || amount < 1) return ctx.json({ message: "Invalid amount", code: 406 });
        if (form.game_id !== round.id || round.status !== "0") return ctx.json({ message: "Betting is closed", code: 406 });
        if (Number(user.wallet) < amount) return ctx.json({ message: "Insufficient balance", code: 406 });
        if (!bets.has(round.id)) bets.set(round.id, new Map());
        const placed = bets.get(round.id);
        if (!placed.has(user.id)) placed.set(user.id, []);
        if (placed.get(user.id).some((b) => b.bet === form.bet)) return ctx.json({ message: "Already added", code: 226 });
        user.wallet = (Number(user.wallet) - amount).toFixed(2);
        placed.get(user.id).push({ bet: form.bet, amount });
        return ctx.json({ message: "Bet placed", bet_id: String(Date.now() % 100000), wallet: user.wallet, code: 200 });
    };
    const getResult = (rec) => {
        if (!authorised(rec)) return ctx.json({ message: "Unauthorized", code: 401 }, 401);
        const form = ctx.formOf(rec);
        const user = ctx.session(form, "user_id");
        if (!user) return ctx.json({ message: "Invalid user", code: 403 });
        const settled = history.find((h) => h.id === form.game_id);
        const placed = ((bets.get(form.game_id) || new Map()).get(user.id)) || [];
        if (!settled || placed.length === 0) return ctx.json({ message: "No result", code: 101 });
        const bet = placed.reduce((sum, b) => sum + b.amount, 0);
        const win = placed.reduce((sum, b) => sum + b.amount * payout(b.bet, Number(settled.winning)), 0);
        // 103 also reports a part win: a win amount above 0 is still a win.
        return ctx.json({ win_amount: win, bet_amount: bet, diff_amount: win - bet, message: "Success", code: win > bet ? 102 : 103 });
    };
    return [
        { method: "POST", path: "/api/ColorPrediction/place_bet", choose: placeBet },
        { method: "POST", path: "/api/ColorPrediction/get_result", choose: getResult },
    ];
}

module.exports = { sockets, replies };
