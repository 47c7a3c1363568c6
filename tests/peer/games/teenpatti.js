// Demo server of the teen patti tables: the public, private and custom-boot table calls, the "/teenpatti"
// namespace and the status call. A player who asks for a table sits with two bots; a game deals three
// cards each, the player moves first, Ravi always plays blind and Meena packs on her first turn, so the
// player can chaal, see, ask Ravi for a side show (he declines) and call a show against him. A turn runs
// 30 seconds ("timer"); a turn that runs out packs. "start-game" after the result starts the next game.
"use strict";

const { argOf, stopTimer, onLeaving, shuffled } = require("./lib/cardTables");

const SUITS = ["rp", "bl", "rs", "bp"];
const RANKS = ["2", "3", "4", "5", "6", "7", "8", "9", "10", "j", "q", "k", "a"];
const TURN_SECONDS = 30;
const SEATS = 5;
const BOTS = [
    { id: "9101", name: "Ravi", wallet: "2000.00", profile_pic: "avatar_4.png", keepsBlind: true },
    { id: "9102", name: "Meena", wallet: "2000.00", profile_pic: "avatar_5.png", packsFirst: true },
];
const TABLES = [
    { id: "21", boot_value: "10", maximum_blind: "320", chaal_limit: "1280", pot_limit: "2560", min_amount: "100", online_members: "12" },
    { id: "22", boot_value: "50", maximum_blind: "1600", chaal_limit: "6400", pot_limit: "12800", min_amount: "500", online_members: "5" },
];

const valueOf = (code) => RANKS.indexOf(code.slice(2)) + 2;

// A comparable score: the hand's class first (set best), then its values high to low.
function handScore(cards) {
    const values = cards.map(valueOf).sort((a, b) => b - a);
    const oneSuit = cards.every((c) => c.slice(0, 2) === cards[0].slice(0, 2));
    const run = (values[0] === values[1] + 1 && values[1] === values[2] + 1) || values.join() === "14,3,2";
    const pair = values[0] === values[1] || values[1] === values[2];
    const kind = values[0] === values[2] ? 6 : run && oneSuit ? 5 : run ? 4 : oneSuit ? 3 : pair ? 2 : 1;
    return [kind, ...values].reduce((score, v) => score * 16 + v, 0);
}

let statusFor = null;
const privateTables = new Map(); // table id -> boot

function sockets(ctx) {
    const tables = new Map(); // table id -> table
    let nextGame = 701;
    let nextSeed = 11;
    let nextLog = 1;
    let nextSlide = 1;

    const seatRow = (table, user, seat) => ({
        id: String(300 + seat),
        table_id: table.id,
        user_id: user ? user.id : "0",
        seat_position: String(seat + 1),
        added_date: "",
        updated_date: "",
        isDeleted: "0",
        user_type: user && BOTS.some((b) => b.id === user.id) ? "1" : "0",
        name: user ? user.name : "",
        mobile: "",
        profile_pic: user ? user.profile_pic || "" : "",
        wallet: user ? table.wallets[user.id].toFixed(2) : "",
    });

    const push = (table, event, payload) => {
        for (const socket of table.sockets.values()) socket.emit(event, payload);
    };
    const trigger = (table, payload) => push(table, "trigger", payload || "call_status");

    const status = (table, userId) => {
        const game = table.game;
        const rows = [];
        for (let seat = 0; seat < SEATS; ++seat) rows.push(seatRow(table, table.seats[seat], seat));
        const over = game && game.status === 2;
        const gameUser = (u) => {
            // The result shows every hand of the game, packed ones included.
            const shown = over;
            const hand = game.hands[u.id];
            return {
                id: String(400 + game.players.indexOf(u)),
                game_id: String(game.id),
                user_id: u.id,
                card1: shown ? hand[0] : "",
                card2: shown ? hand[1] : "",
                card3: shown ? hand[2] : "",
                packed: game.packed.has(u.id) ? "1" : "0",
                seen: game.seen.has(u.id) ? "1" : "0",
                added_date: "",
                updated_date: "",
                name: u.name,
                mobile: "",
                profile_pic: u.profile_pic || "",
                wallet: table.wallets[u.id].toFixed(2),
            };
        };
        const cardRow = (id) => {
            const hand = game.hands[id];
            return { id: "1", game_id: String(game.id), user_id: id, card1: hand[0], card2: hand[1], card3: hand[2], packed: "0", seen: "1", added_date: "", updated_date: "", name: "" };
        };
        const revealed = game && game.reveal && (game.reveal.from === userId || game.reveal.to === userId);
        return {
            table_users: rows,
            table_detail: { id: table.id, boot_value: String(table.boot), maximum_blind: String(32 * table.boot), pot_limit: String(256 * table.boot) },
            active_game_id: game ? String(game.id) : "",
            game_status: game ? game.status : 0,
            table_amount: game ? String(game.stake) : String(table.boot),
            game_log: game ? game.log.slice().reverse() : [],
            all_users: rows.filter((r) => r.user_id !== "0"),
            game_users: game ? game.players.map(gameUser) : [],
            chaal: game && game.status === 1 ? game.turn : "",
            game_amount: game ? String(game.pot) : "0",
            cards: game && game.seen.has(userId) ? [{ card1: game.hands[userId][0], card2: game.hands[userId][1], card3: game.hands[userId][2] }] : [],
            slide_show: game ? game.slides : [],
            slide_show_from_cards: revealed ? [cardRow(game.reveal.from)] : [],
            slide_show_to_cards: revealed ? [cardRow(game.reveal.to)] : [],
            game_gifts: [],
            message: "Success",
            winner_user_id: over ? game.winner : "",
            code: 200,
        };
    };

    const left = (game) => game.players.filter((u) => !game.packed.has(u.id));

    const endGame = (table, winner) => {
        const game = table.game;
        stopTimer(table);
        game.status = 2;
        game.winner = winner;
        table.wallets[winner] += game.pot;
        trigger(table, String(game.id));
    };

    const logMove = (game, userId, action, plus, amount) =>
        game.log.push({ id: String(nextLog++), game_id: String(game.id), user_id: userId, action, plus: plus ? "1" : "0", seen: game.seen.has(userId) ? "1" : "0", amount: String(amount), points: "0", timeout: "0", added_date: "" });

    const passTurn = (table) => {
        const game = table.game;
        const order = game.players.map((u) => u.id);
        let at = order.indexOf(game.turn);
        do at = (at + 1) % order.length;
        while (game.packed.has(order[at]));
        game.turn = order[at];
        game.seconds = TURN_SECONDS;
        push(table, "timer", String(game.seconds));
        trigger(table);
        const bot = BOTS.find((b) => b.id === game.turn);
        if (bot) table.botMove = setTimeout(() => botTurn(table, bot), 1500);
    };

    const pack = (table, userId) => {
        const game = table.game;
        game.packed.add(userId);
        logMove(game, userId, "pack", false, 0);
        const rest = left(game);
        if (rest.length === 1) return endGame(table, rest[0].id);
        passTurn(table);
    };

    const stake = (table, userId, plus) => {
        const game = table.game;
        if (plus) game.stake *= 2;
        const amount = game.stake;
        table.wallets[userId] -= amount;
        game.pot += amount;
        logMove(game, userId, "chaal", plus, amount);
    };

    const botTurn = (table, bot) => {
        const game = table.game;
        if (!game || game.status !== 1 || game.turn !== bot.id) return;
        if (bot.packsFirst) return pack(table, bot.id);
        stake(table, bot.id, false);
        passTurn(table);
    };

    const startGame = (table) => {
        if (table.game && table.game.status === 1) return;
        const players = table.seats.filter(Boolean);
        if (players.length < 2) return;
        const deck = [];
        for (const s of SUITS) for (const r of RANKS) deck.push(s + r);
        const cards = shuffled(deck, nextSeed++);
        const game = { id: nextGame++, status: 1, players, hands: {}, packed: new Set(), seen: new Set(), log: [], slides: [], reveal: null, stake: table.boot, pot: 0, turn: players[0].id, winner: "", seconds: TURN_SECONDS };
        for (const u of players) {
            game.hands[u.id] = cards.splice(0, 3);
            table.wallets[u.id] -= table.boot;
            game.pot += table.boot;
            logMove(game, u.id, "boot", false, table.boot);
        }
        table.game = game;
        trigger(table, String(game.id));
        push(table, "timer", String(game.seconds));
        stopTimer(table);
        table.ticker = setInterval(() => {
            if (game.status !== 1) return stopTimer(table);
            game.seconds -= 1;
            push(table, "timer", String(Math.max(game.seconds, 0)));
            if (game.seconds <= 0) pack(table, game.turn);
        }, 1000);
    };

    const tableOf = (userId) => [...tables.values()].find((t) => t.seats.some((u) => u && u.id === userId));

    const onConnection = (socket) => {
        let me = null;
        const reply = (event, body) => socket.emit(event, JSON.stringify(body));
        const myTurn = () => {
            const table = me && tableOf(me.id);
            const game = table && table.game;
            return game && game.status === 1 && game.turn === me.id && !game.packed.has(me.id) ? { table, game } : null;
        };
        const notYourTurn = (event) => reply(event, { message: "Please wait for your turn", code: 403 });

        socket.on("get-table", (arg) => {
            const form = argOf(arg);
            const user = ctx.session(form, "user_id");
            if (!user) return reply("get-table", { message: "Invalid user", table_data: [], code: 406 });
            const boot = parseInt(form.boot_value, 10);
            if (!(boot >= 1)) return reply("get-table", { message: "Choose a table", table_data: [], code: 404 });
            if (Number(user.wallet) < boot * 10)
                return reply("get-table", { message: "You need at least " + boot * 10 + " chips", table_data: [], code: 406 });
            me = user;
            const master = TABLES.find((t) => t.boot_value === String(boot));
            const id = master ? master.id : String(1000 + boot);
            if (!tables.has(id)) tables.set(id, { id, boot, seats: [], wallets: {}, sockets: new Map(), game: null });
            const table = tables.get(id);
            if (!table.seats.some((u) => u && u.id === user.id)) {
                table.seats[0] = user;
                table.wallets[user.id] = Number(user.wallet);
            }
            BOTS.forEach((bot, i) => {
                if (!table.seats.some((u) => u && u.id === bot.id)) {
                    table.seats[i + 1] = bot;
                    table.wallets[bot.id] = Number(bot.wallet);
                }
            });
            table.sockets.set(user.id, socket);
            reply("get-table", { message: "Success", table_data: [seatRow(table, user, 0)], code: 200 });
            trigger(table);
        });
        socket.on("start-game", () => {
            const table = me && tableOf(me.id);
            if (!table) return reply("start-game", { message: "No table", game_id: 0, table_amount: "0", code: 406 });
            reply("start-game", { message: "Success", game_id: nextGame, table_amount: String(table.boot), code: 200 });
            if (!table.game || table.game.status === 2) setTimeout(() => startGame(table), 500);
        });
        socket.on("chaal", (arg) => {
            const at = myTurn();
            if (!at) return notYourTurn("chaal");
            const plus = argOf(arg).plus === "1";
            if (at.table.wallets[me.id] < at.game.stake * (plus ? 2 : 1)) return reply("chaal", { message: "Insufficient Coins", code: 406 });
            stake(at.table, me.id, plus);
            reply("chaal", { message: "Success", code: 200 });
            passTurn(at.table);
        });
        socket.on("see-card", () => {
            const table = me && tableOf(me.id);
            const game = table && table.game;
            if (!game || game.status !== 1) return;
            game.seen.add(me.id);
            reply("see-card", { message: "Success", code: 200 });
        });
        socket.on("pack-game", () => {
            const at = myTurn();
            if (!at) return notYourTurn("pack-game");
            reply("pack-game", { message: "Success", code: 200 });
            pack(at.table, me.id);
        });
        socket.on("show-game", () => {
            const at = myTurn();
            if (!at || left(at.game).length !== 2) return notYourTurn("show-game");
            const [a, b] = left(at.game);
            stake(at.table, me.id, false);
            const winner = handScore(at.game.hands[a.id]) >= handScore(at.game.hands[b.id]) ? a.id : b.id;
            endGame(at.table, winner);
        });
        socket.on("slide-show", (arg) => {
            const at = myTurn();
            const form = argOf(arg);
            if (!at || !at.game.players.some((u) => u.id === form.prev_user_id)) return notYourTurn("slide-show");
            const request = { id: String(nextSlide++), user_id: me.id, prev_id: form.prev_user_id, game_id: String(at.game.id), status: "0", added_date: "", updated_date: "", name: me.name };
            at.game.slides.push(request);
            reply("slide-show", { message: "Success", code: 200 });
            trigger(at.table);
            // The bots decline: the turn passes on.
            setTimeout(() => {
                if (request.status !== "0") return;
                request.status = "2";
                passTurn(at.table);
            }, 1000);
        });
        socket.on("do-slide-show", (arg) => {
            const form = argOf(arg);
            const table = me && tableOf(me.id);
            const game = table && table.game;
            const request = game && game.slides.find((s) => s.id === form.slide_id && s.prev_id === me.id && s.status === "0");
            if (!request) return reply("do-slide-show", { message: "No side show asked", code: 404 });
            request.status = form.type === "1" ? "1" : "2";
            if (form.type === "1") {
                game.reveal = { from: request.user_id, to: me.id };
                const loser = handScore(game.hands[request.user_id]) >= handScore(game.hands[me.id]) ? me.id : request.user_id;
                game.packed.add(loser);
            }
            reply("do-slide-show", { message: "Success", code: 200 });
            passTurn(table);
        });
        onLeaving(socket, { seated: () => me && tableOf(me.id), me: () => me, reply, leftReply: { message: "Success", code: 200 } });
    };

    ctx.io.on("new_namespace", (nsp) => {
        if (nsp.name === "/teenpatti") nsp.on("connection", onConnection);
    });

    statusFor = (form) => {
        const user = ctx.session(form, "user_id");
        const table = user && tableOf(user.id);
        if (!table) return { message: "You are not at this table", table_users: [], code: 403 };
        return status(table, user.id);
    };
}

function replies(ctx) {
    const authorised = (rec, handle) => {
        if (rec.headers.token !== ctx.data.apiToken) return ctx.json({ message: "Unauthorized", code: 401 }, 401);
        const form = ctx.formOf(rec);
        if (!ctx.session(form, "user_id")) return ctx.json({ message: "Invalid user", code: 406 });
        return handle(form);
    };
    const bootOf = (form) => {
        const boot = Number(form.boot_value);
        return Number.isInteger(boot) && boot >= 1 ? boot : 0;
    };
    return [
        {
            method: "POST",
            path: "/api/game/get_table_master",
            choose: (rec) =>
                authorised(rec, () => {
                    const rows = TABLES.map((t) => Object.assign({ added_date: "", updated_date: "", isDeleted: "0" }, t));
                    return ctx.json({ message: "Success", table_data: rows, code: 200 });
                }),
        },
        {
            method: "POST",
            path: "/api/game/get_private_table",
            choose: (rec) =>
                authorised(rec, (form) => {
                    const boot = bootOf(form);
                    if (!boot) return ctx.json({ message: "Enter a valid boot", code: 404 });
                    const id = 5000 + privateTables.size + 1;
                    privateTables.set(String(id), boot);
                    return ctx.json({ message: "Success", table_id: id, table_data: [], code: 200 });
                }),
        },
        {
            method: "POST",
            path: "/api/game/join_table",
            choose: (rec) =>
                authorised(rec, (form) =>
                    privateTables.has(form.table_id)
                        ? ctx.json({ message: "Success", code: 200 })
                        : ctx.json({ message: "Invalid table code", code: 404 }),
                ),
        },
        {
            method: "POST",
            path: "/api/game/get_customise_table",
            choose: (rec) =>
                authorised(rec, (form) =>
                    bootOf(form) ? ctx.json({ message: "Success", code: 200 }) : ctx.json({ message: "Enter a valid boot", code: 404 }),
                ),
        },
        {
            method: "POST",
            path: "/api/game/status",
            choose: (rec) => authorised(rec, (form) => ctx.json(statusFor ? statusFor(form) : { message: "No table", code: 403 })),
        },
    ];
}

module.exports = { replies, sockets };
