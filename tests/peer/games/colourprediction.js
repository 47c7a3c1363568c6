// Demo colour prediction server: endless rounds on the four period namespaces ("/color_prediction",
// "/color_prediction_1min", "_3min", "_5min"): each second a status and the seconds left while bets are
// taken, then the drawn digit in a closed phase of statuses. Bets (JSON body) and own results (form) go to
// the socket host's "/api/<family>/place_bet" and "/get_result", the player's bets, past rounds and bet
// detail to "/myHistory", "/GameHistory" and "/get_bet_details"; bets and wins move the demo user's
// wallet. COLOUR_PREDICTION_ROUND_SECONDS shortens every period's betting phase,
// COLOUR_PREDICTION_CLOSED_SECONDS sets the closed phase, COLOUR_PREDICTION_DIGITS ("7,2") fixes the draws.
"use strict";

const PERIODS = [
    { nsp: "/color_prediction", prefix: "color_prediction", family: "ColorPrediction", seconds: 30 },
    { nsp: "/color_prediction_1min", prefix: "color_prediction_1min", family: "ColorPrediction1Min", seconds: 60 },
    { nsp: "/color_prediction_3min", prefix: "color_prediction_3min", family: "ColorPrediction3Min", seconds: 180 },
    { nsp: "/color_prediction_5min", prefix: "color_prediction_5min", family: "ColorPrediction5Min", seconds: 300 },
];
const ROUND_SECONDS = Number(process.env.COLOUR_PREDICTION_ROUND_SECONDS || 0);
const CLOSED_SECONDS = Number(process.env.COLOUR_PREDICTION_CLOSED_SECONDS || 6);
const FIXED_DIGITS = (process.env.COLOUR_PREDICTION_DIGITS || "")
    .split(",")
    .filter((d) => /^[0-9]$/.test(d))
    .map(Number);
const BIG = "15";
const SMALL = "16";
const CODES = new Set(["0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", BIG, SMALL]);
const STAKE_FIELDS = { 15: "my_bet_big", 16: "my_bet_small" };

const stamp = () => new Date().toISOString().replace("T", " ").slice(0, 19);
const money = (value) => (Math.round(value * 100) / 100).toFixed(2);

// What a stake on code returns when digit is drawn (0 when it loses).
function payout(code, amount, digit) {
    const n = Number(code);
    if (n <= 9) return n === digit ? amount * 9 : 0;
    const green = digit % 2 === 1 || digit === 5;
    const violet = digit === 0 || digit === 5;
    if (code === "10") return green ? amount * (violet ? 1.5 : 2) : 0;
    if (code === "11") return violet ? amount * 4.5 : 0;
    if (code === "12") return !green ? amount * (violet ? 1.5 : 2) : 0;
    if (code === BIG) return digit > 4 ? amount * 2 : 0;
    return digit <= 4 ? amount * 2 : 0;
}

let nextRoundId = 31001;
let nextBetId = 81001;
let drawn = 0;

function createTable(period) {
    return { period, round: null, history: [], bets: [] };
}
const tables = PERIODS.map(createTable);
const tableOf = (family) => tables.find((t) => t.period.family === family);

function newRound(table) {
    const digit = FIXED_DIGITS.length ? FIXED_DIGITS[drawn++ % FIXED_DIGITS.length] : Math.floor(Math.random() * 10);
    table.round = {
        id: String(nextRoundId++),
        status: "0",
        left: ROUND_SECONDS || table.period.seconds,
        closed: 0,
        digit,
    };
}

function statusRecord(table) {
    const round = table.round;
    const record = {
        bot_user: [],
        message: "Success",
        game_data: [
            {
                id: round.id,
                room_id: "1",
                winning: round.status === "1" ? String(round.digit) : "",
                status: round.status,
                added_date: stamp(),
                time_remaining: round.left,
                end_datetime: stamp(),
                updated_date: stamp(),
            },
        ],
        game_cards: [],
        online: "12",
        online_users: [],
        last_bet: [],
        last_winning: table.history.slice(0, 10),
        code: 200,
    };
    // The demo has one player: the round's stakes are that player's.
    for (let code = 0; code <= 12; code++) record[`my_bet_${code}`] = 0;
    record.my_bet_big = 0;
    record.my_bet_small = 0;
    for (const bet of table.bets.filter((b) => b.round === round.id))
        record[STAKE_FIELDS[bet.bet] || `my_bet_${bet.bet}`] += bet.amount;
    return record;
}

function settle(table, users) {
    const round = table.round;
    for (const bet of table.bets.filter((b) => b.round === round.id)) {
        bet.win = payout(bet.bet, bet.amount, round.digit);
        const user = users.find((u) => u.id === bet.user_id);
        if (user && bet.win > 0) user.wallet = money(Number(user.wallet) + bet.win);
    }
    table.history.unshift({
        id: round.id,
        room_id: "1",
        card1: "",
        card2: "",
        card3: "",
        winning: String(round.digit),
        status: "1",
        winning_amount: "0",
        user_amount: "0",
        comission_amount: "0",
        total_amount: "0",
        admin_profit: "0",
        end_datetime: stamp(),
        random: "0",
        added_date: stamp(),
        updated_date: stamp(),
    });
}

function sockets(ctx) {
    for (const table of tables) {
        const { nsp: name, prefix } = table.period;
        const nsp = ctx.io.of(name);
        newRound(table);
        const push = (target) => {
            target.emit(`${prefix}_status`, JSON.stringify(statusRecord(table)));
            if (table.round.status === "0") target.emit(`${prefix}_timer`, String(table.round.left));
        };
        nsp.on("connection", (socket) => socket.on(`${prefix}_timer`, () => push(socket)));
        const tick = setInterval(() => {
            const round = table.round;
            if (round.status === "1") {
                if (++round.closed < CLOSED_SECONDS) return push(nsp);
                newRound(table);
                return push(nsp);
            }
            round.left -= 1;
            if (round.left > 0) return push(nsp);
            round.status = "1";
            settle(table, ctx.users);
            push(nsp);
        }, 1000);
        tick.unref();
    }
}

function betRow(bet) {
    const settled = bet.win !== undefined;
    return {
        id: String(bet.id),
        color_prediction_id: bet.round,
        user_id: bet.user_id,
        bet: bet.bet,
        amount: String(bet.amount),
        winning_amount: money(settled ? bet.win : 0),
        user_amount: String(bet.amount),
        comission_amount: "0",
        added_date: bet.added,
        status: settled ? "1" : "0",
    };
}

function replies(ctx) {
    const { json } = ctx;
    const invalidSession = json({ message: "Invalid user", code: 403 });
    const family = (rec) => rec.path.split("/")[2];

    const placeBet = (rec, form) => {
        const table = tableOf(family(rec));
        const user = ctx.session(form, "user_id");
        if (!user) return invalidSession;
        const amount = Number(form.amount);
        if (!CODES.has(String(form.bet))) return json({ message: "Invalid bet", code: 406 });
        if (!Number.isInteger(amount) || amount < 1) return json({ message: "Invalid amount", code: 406 });
        const round = table.round;
        if (String(form.game_id) !== round.id || round.status !== "0")
            return json({ message: "Betting is closed", code: 406 });
        if (Number(user.wallet) < amount) return json({ message: "Insufficient balance", code: 406 });
        const mine = table.bets.filter((b) => b.round === round.id && b.user_id === user.id);
        const other = form.bet === BIG ? SMALL : form.bet === SMALL ? BIG : null;
        if (other && mine.some((b) => b.bet === other))
            return json({ message: "You cannot bet on both Big and Small", code: 406 });
        user.wallet = money(Number(user.wallet) - amount);
        const bet = { id: nextBetId++, round: round.id, user_id: user.id, bet: String(form.bet), amount, added: stamp() };
        table.bets.push(bet);
        return json({ message: "Bet Placed Successfully", bet_id: String(bet.id), wallet: user.wallet, code: 200 });
    };
    const getResult = (rec, form) => {
        const table = tableOf(family(rec));
        const user = ctx.session(form, "user_id");
        if (!user) return invalidSession;
        if (!table.history.some((h) => h.id === String(form.game_id))) return json({ message: "Result not declared", code: 101 });
        const mine = table.bets.filter((b) => b.round === String(form.game_id) && b.user_id === user.id);
        if (mine.length === 0) return json({ message: "No bet in this round", code: 104 });
        const bet = mine.reduce((sum, b) => sum + b.amount, 0);
        const win = mine.reduce((sum, b) => sum + b.win, 0);
        // 103 also answers a round won for less than its stakes.
        return json({
            win_amount: win,
            bet_amount: bet,
            diff_amount: Math.abs(win - bet),
            message: "Success",
            code: win > bet ? 102 : 103,
        });
    };
    const myHistory = (rec, form) => {
        const table = tableOf(family(rec));
        const user = ctx.session(form, "user_id");
        if (!user) return invalidSession;
        return json({ game_data: table.bets.filter((b) => b.user_id === user.id).reverse().map(betRow) });
    };
    const gameHistory = (rec, form) => {
        if (!ctx.session(form, "user_id")) return invalidSession;
        return json({ last_winning: tableOf(family(rec)).history.slice(0, 20), code: 200 });
    };
    const betDetails = (rec, form) => {
        const table = tableOf(family(rec));
        const bet = table.bets.find((b) => String(b.id) === String(form.bet_id) && b.user_id === String(form.user_id));
        if (!bet) return json({ message: "No such bet", code: 404 });
        const round = table.history.find((h) => h.id === bet.round);
        const user = ctx.users.find((u) => u.id === bet.user_id);
        return json({
            bet_id_details: Object.assign(betRow(bet), { winning: round ? round.winning : "", name: user ? user.name : "" }),
            message: "Success",
            code: 200,
        });
    };
    const handlers = {
        "/place_bet": placeBet,
        "/get_result": getResult,
        "/myHistory": myHistory,
        "/GameHistory": gameHistory,
        "/get_bet_details": betDetails,
    };
    return PERIODS.flatMap((period) =>
        Object.entries(handlers).map(([call, handle]) => ({
            method: "POST",
            path: `/api/${period.family}${call}`,
            choose: (rec) =>
                rec.headers.token === ctx.data.apiToken
                    ? handle(rec, ctx.formOf(rec))
                    : json({ message: "Unauthorized", code: 401 }, 401),
        })),
    );
}

module.exports = { sockets, replies };
