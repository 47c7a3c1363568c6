// The crash game's demo server: a round loop on "/aviator" (the round id, a countdown, the take-off with
// the crash multiplier and the flight's length, the crash) and the bet, cancel and cash-out endpoints of the
// socket host, which move the demo user's wallet, with the three history lists of the admin host.
"use strict";

const NAMESPACE = "/aviator";
const COUNTDOWN_SECONDS = 5;
const PAUSE_AFTER_BLAST_MS = 1500;
// Crash multipliers in turn; each flight lasts 4 s per unit above 1, and at least 6 s.
const CRASH_POINTS = [2.5, 1.8, 3.2, 2.1, 4.0];
const flightSeconds = (crash) => Math.max(6, Math.round((crash - 1) * 4));

function money(value) {
    return (Math.round(value * 100) / 100).toFixed(2);
}

function createRounds() {
    return {
        nextId: 501,
        gameId: null,
        phase: "idle", // countdown, flight, over
        crash: 1,
        sec: 0,
        takeOff: 0,
        turn: 0,
        blasts: [],
        bets: [], // {id, user_id, game_id, amount, status: "placed" | "cancelled" | "won" | "lost", multiplier, win}
        nextBetId: 9001,
    };
}

// One round loop per process, whatever the demo resets: its state outlives each load's ctx.
const rounds = createRounds();

function multiplierNow() {
    const elapsed = (Date.now() - rounds.takeOff) / 1000;
    return 1 + (rounds.crash - 1) * Math.min(Math.max(elapsed / rounds.sec, 0), 1);
}

function replies(ctx) {
    const { json } = ctx;
    const refused = (message, code = 406) => json({ message, code });
    const invalidSession = json({ message: "Invalid user", code: 403 });
    const userRow = (user) => Object.assign({}, user, { wallet: Number(user.wallet), password: undefined });

    const handlers = {
        "/api/aviator/place_bet": (form) => {
            const user = ctx.session(form, "user_id");
            if (!user) return invalidSession;
            const amount = Number(form.amount);
            if (!Number.isInteger(amount) || amount < 1) return refused("Invalid amount");
            if (Number(user.wallet) < amount) return refused("Insufficient balance");
            // A bet during a flight is for the next round: the server takes it for none.
            if (String(form.game_id) !== String(rounds.gameId) || rounds.phase !== "countdown")
                return json({ message: "Success", result: { id: 0 }, code: 200 });
            user.wallet = money(Number(user.wallet) - amount);
            const bet = { id: rounds.nextBetId++, user_id: user.id, game_id: rounds.gameId, amount, status: "placed" };
            rounds.bets.push(bet);
            return json({ message: "Success", result: { id: bet.id, user_id: user.id, amount, bet: 0 }, code: 200 });
        },
        "/api/aviator/cancelBet": (form) => {
            const user = ctx.session(form, "user_id");
            if (!user) return invalidSession;
            const bet = rounds.bets.find((b) => String(b.id) === String(form.bet_id) && b.user_id === user.id);
            if (!bet || bet.status !== "placed") return refused("No bet to cancel");
            if (bet.game_id === rounds.gameId && rounds.phase !== "countdown") return refused("The round has started");
            bet.status = "cancelled";
            user.wallet = money(Number(user.wallet) + bet.amount);
            return json({ message: "Bet cancelled", data: userRow(user), code: 200 });
        },
        "/api/aviator/redeem": (form) => {
            const user = ctx.session(form, "user_id");
            if (!user) return invalidSession;
            const bet = rounds.bets.find((b) => String(b.id) === String(form.bet_id) && b.user_id === user.id);
            if (!bet || bet.status !== "placed") return refused("No bet to cash out");
            const multiplier = Number(form.amount);
            if (bet.game_id !== rounds.gameId || rounds.phase !== "flight") return refused("The plane has flown away");
            if (!(multiplier >= 1) || multiplier > multiplierNow() + 0.05) return refused("Invalid multiplier");
            const win = Math.round(bet.amount * multiplier * 100) / 100;
            bet.status = "won";
            bet.multiplier = multiplier;
            bet.win = win;
            user.wallet = money(Number(user.wallet) + win);
            return json({
                code: 200,
                data: userRow(user),
                user_winning_amt: win,
                admin_winning_amt: 0,
                message: "Success",
            });
        },
        "/api/User/aviatorHistory": (form) => {
            if (!ctx.session(form, "user_id")) return invalidSession;
            const rows = rounds.blasts.slice(-10).reverse().map((b) => ({ id: String(b.id), blast_time: b.time }));
            return json({ game_data: rows, code: 200 });
        },
        "/api/User/aviator_GameHistory": (form) => {
            if (!ctx.session(form, "user_id")) return invalidSession;
            const rows = rounds.bets.slice(-20).reverse().map((b) => historyRow(ctx, b));
            return json({ game_data: rows, code: 200 });
        },
        "/api/User/aviator_myHistory": (form) => {
            const user = ctx.session(form, "user_id");
            if (!user) return invalidSession;
            const rows = rounds.bets.filter((b) => b.user_id === user.id).reverse().map((b) => historyRow(ctx, b));
            return json({ game_data: rows, code: 200 });
        },
    };
    return Object.entries(handlers).map(([p, handle]) => ({
        method: "POST",
        path: p,
        choose: (rec) =>
            rec.headers.token === ctx.data.apiToken
                ? handle(ctx.formOf(rec))
                : json({ message: "Unauthorized", code: 401 }, 401),
    }));
}

function historyRow(ctx, bet) {
    const user = ctx.users.find((u) => u.id === bet.user_id);
    return {
        id: String(bet.id),
        user_id: bet.user_id,
        amount: String(bet.amount),
        winning_amount: bet.status === "won" ? money(bet.win) : "0.00",
        status: bet.status,
        name: user ? user.name : "",
    };
}

function sockets(ctx) {
    let nsp = null;
    let running = false;
    const emit = (event, ...args) => nsp && nsp.emit(event, ...args);

    const countdown = () => {
        rounds.gameId = String(rounds.nextId++);
        rounds.phase = "countdown";
        emit("next_game_id", rounds.gameId);
        let left = COUNTDOWN_SECONDS;
        const tick = () => {
            if (left === 0) return takeOff();
            emit("aviator_timer", String(left--));
            setTimeout(tick, 1000);
        };
        tick();
    };
    const takeOff = () => {
        rounds.crash = CRASH_POINTS[rounds.turn++ % CRASH_POINTS.length];
        rounds.sec = flightSeconds(rounds.crash);
        rounds.takeOff = Date.now();
        rounds.phase = "flight";
        emit("Game", { time: rounds.crash, game_id: Number(rounds.gameId), sec: rounds.sec });
        setTimeout(blast, rounds.sec * 1000);
    };
    const blast = () => {
        rounds.phase = "over";
        for (const bet of rounds.bets) if (bet.game_id === rounds.gameId && bet.status === "placed") bet.status = "lost";
        rounds.blasts.push({ id: rounds.gameId, time: rounds.crash.toFixed(2) });
        emit("Blast", "Blast");
        setTimeout(countdown, PAUSE_AFTER_BLAST_MS);
    };

    // The namespace is made by the peer's catch-all on the first connection; the loop starts with it.
    ctx.io.sockets.on("new_namespace", (created) => {
        if (created.name !== NAMESPACE || running) return;
        nsp = created;
        running = true;
        // A player who joins during a countdown learns the round id it is for.
        nsp.on("connection", (socket) =>
            socket.on("Game", () => {
                if (rounds.phase === "countdown") socket.emit("next_game_id", rounds.gameId);
            }),
        );
        countdown();
    });
}

module.exports = { replies, sockets };
