// Demo timed slot room on "/slot_game": endless rounds of a betting phase (a timer tick and an open status
// every second) and a closed phase (a status every second carrying the 3 x 5 grid and its winning pay
// lines). Bets go to "/api/user/slot_spin" with the round's game_id (one per player and round, taken from
// the demo wallet), results to "/api/slotgame/get_result" on the socket host. The grids alternate between
// one that wins on two lines and one that wins nothing (SLOT_GAME_GRIDS, "win,lose" unless given, names the
// cycle). SLOT_GAME_BETTING_SECONDS and SLOT_GAME_CLOSED_SECONDS set the phases.
"use strict";

const NSP = "/slot_game";
const BETTING_SECONDS = Number(process.env.SLOT_GAME_BETTING_SECONDS || 15);
const CLOSED_SECONDS = Number(process.env.SLOT_GAME_CLOSED_SECONDS || 14);
// Per line, the grid row (0 the top) on each reel.
const PAYLINES = [
    [1, 1, 1, 1, 1],
    [0, 0, 0, 0, 0],
    [2, 2, 2, 2, 2],
    [0, 1, 2, 1, 0],
    [2, 1, 0, 1, 2],
];
const PAYTABLE = { A: { 3: 2, 4: 4, 5: 8 }, B: { 3: 2, 4: 5, 5: 10 }, C: { 3: 3, 4: 6, 5: 12 } };
// Rows from the top, reels left to right.
const NAMED_GRIDS = {
    win: ["A", "C", "*", "B", "A", "B", "B", "B", "W", "B", "C", "C", "C", "A", "*"],
    lose: ["A", "B", "C", "A", "B", "C", "A", "B", "C", "A", "B", "C", "*", "*", "C"],
};
const GRIDS = (process.env.SLOT_GAME_GRIDS || "win,lose").split(",").map((name) => NAMED_GRIDS[name.trim()] || NAMED_GRIDS.lose);

const stamp = () => new Date().toISOString().replace("T", " ").slice(0, 19);

// A line wins with 3 or more equal letters from the left reel, "W" standing in for any letter but "*".
function winningsOf(grid) {
    const winnings = [];
    PAYLINES.forEach((rows, index) => {
        const cells = rows.map((row, reel) => grid[row * 5 + reel]);
        const symbol = cells.find((c) => c !== "W");
        if (!symbol || symbol === "*") return;
        let count = 0;
        while (count < cells.length && (cells[count] === symbol || cells[count] === "W")) count += 1;
        const multiply = (PAYTABLE[symbol] || {})[count];
        if (count >= 3 && multiply) winnings.push({ payline: index + 1, symbol, multiply });
    });
    return winnings;
}

let nextRound = 9001;
let played = 0;
let round = null;
const history = [];
// round id -> user id -> amount
const bets = new Map();

function newRound() {
    const grid = GRIDS[played++ % GRIDS.length];
    round = { id: nextRound++, status: 0, seconds: BETTING_SECONDS, closed: 0, grid, winnings: winningsOf(grid) };
}

function gameData(r, closed) {
    return {
        id: r.id,
        room_id: 1,
        main_card: "",
        winning: closed ? r.winnings.map((w) => w.payline).join(",") : "",
        status: r.status,
        added_date: stamp(),
        time_remaining: r.seconds,
        end_datetime: stamp(),
        updated_date: stamp(),
        reel_grid: closed ? r.grid : [],
        winnings: closed ? r.winnings : [],
    };
}

function statusRecord() {
    const closed = round.status !== 0;
    return {
        paylines: PAYLINES,
        paytable: PAYTABLE,
        game_data: [gameData(round, closed)],
        game_cards: [],
        online: 14,
        last_winning: history.slice(0, 10).map((h) => ({ ...gameData(h, true), winning_amount: 0, user_amount: 0, comission_amount: 0, random_amount: 0, total_amount: 0, admin_profit: 0, random: 0 })),
    };
}

function settle(users) {
    const total = round.winnings.reduce((sum, w) => sum + w.multiply, 0);
    for (const [userId, amount] of bets.get(round.id) || []) {
        const user = users.find((u) => u.id === userId);
        if (user && total > 0) user.wallet = (Number(user.wallet) + amount * total).toFixed(2);
    }
    history.unshift(round);
}

function sockets(ctx) {
    const nsp = ctx.io.of(NSP);
    newRound();
    const push = (target) => {
        if (round.status === 0) target.emit("slot_game_timer", String(round.seconds));
        target.emit("slot_game_status", JSON.stringify(statusRecord()));
    };
    nsp.on("connection", (socket) => push(socket));
    const tick = setInterval(() => {
        if (round.status !== 0) {
            if (++round.closed < CLOSED_SECONDS) return push(nsp);
            newRound();
            return push(nsp);
        }
        round.seconds -= 1;
        if (round.seconds > 0) return push(nsp);
        round.status = 1;
        settle(ctx.users);
        push(nsp);
    }, 1000);
    tick.unref();
}

function replies(ctx) {
    const authorised = (rec) => rec.headers.token === ctx.data.apiToken;
    // Bets of the instant slot carry no game_id: they are left to its own server.
    const placeBet = (rec) => {
        const form = ctx.formOf(rec);
        if (form.game_id === undefined) return null;
        if (!authorised(rec)) return ctx.json({ message: "Unauthorized", code: 401 }, 401);
        const user = ctx.session(form, "user_id");
        if (!user) return ctx.json({ message: "Invalid user", code: 403 });
        const amount = Number(form.amount);
        if (!Number.isInteger(amount) || amount <= 0) return ctx.json({ message: "Invalid amount", code: 406 });
        if (Number(form.game_id) !== round.id || round.status !== 0) return ctx.json({ message: "Betting is closed", code: 406 });
        if (!bets.has(round.id)) bets.set(round.id, new Map());
        const placed = bets.get(round.id);
        if (placed.has(user.id)) return ctx.json({ message: "Bet already placed", code: 406 });
        if (Number(user.wallet) < amount) return ctx.json({ message: "Insufficient balance", code: 402 });
        user.wallet = (Number(user.wallet) - amount).toFixed(2);
        placed.set(user.id, amount);
        return ctx.json({ win_amount: 0, message: "Bet placed", bet_id: Date.now() % 100000, wallet: user.wallet, slot_id: String(round.id), code: 200 });
    };
    const getResult = (rec) => {
        if (!authorised(rec)) return ctx.json({ message: "Unauthorized", code: 401 }, 401);
        const form = ctx.formOf(rec);
        const user = ctx.session(form, "user_id");
        if (!user) return ctx.json({ message: "Invalid user", code: 403 });
        const settled = history.find((h) => String(h.id) === String(form.game_id));
        const amount = (bets.get(Number(form.game_id)) || new Map()).get(user.id);
        if (!settled || !amount) return ctx.json({ win_amount: 0, bet_amount: 0, diff_amount: 0, message: "No result", code: 101, wallet: user.wallet });
        const win = amount * settled.winnings.reduce((sum, w) => sum + w.multiply, 0);
        return ctx.json({ win_amount: win, bet_amount: amount, diff_amount: win - amount, message: "Success", code: win > 0 ? 102 : 103, wallet: user.wallet });
    };
    return [
        { method: "POST", path: "/api/user/slot_spin", choose: placeBet },
        { method: "POST", path: "/api/slotgame/get_result", choose: getResult },
    ];
}

module.exports = { sockets, replies, winningsOf, GRIDS };
