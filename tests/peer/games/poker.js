// Demo server of the hold'em table: the room list, the "/poker" namespace and the status call. A player
// who joins sits with one bot; "start-game" deals two cards each, the player posts the small blind and the
// bot the big one, the player acts first in every round, the bot calls or checks, and the board opens at
// 3, 4 and 5 cards. A pack ends the game at once; after the river the better hand takes the pot, which
// the winner's wallet books. Each turn runs 30 seconds ("poker_timer"); a turn that runs out checks when
// it may and packs otherwise.
"use strict";

const { argOf, stopTimer, onLeaving, shuffled } = require("./lib/cardTables");

const NAMESPACE = "/poker";
const SUITS = ["rp", "bl", "rs", "bp"];
const RANKS = ["2", "3", "4", "5", "6", "7", "8", "9", "10", "j", "q", "k", "a"];
const TURN_SECONDS = 30;
const SEATS = 5;
const BOT = { id: "9101", name: "Meera", wallet: "5000.00", profile_pic: "avatar_6.png" };

const ROOMS = [
    { id: "1", boot_value: "500", city: "Goa", image: "", image_bg: "", blind_1: "50", blind_2: "100", maximum_blind: "4", chaal_limit: "100", pot_limit: "20000", online_members: "12" },
    { id: "2", boot_value: "2500", city: "Macau", image: "", image_bg: "", blind_1: "250", blind_2: "500", maximum_blind: "4", chaal_limit: "1000", pot_limit: "100000", online_members: "5" },
    { id: "3", boot_value: "25000", city: "Las Vegas", image: "", image_bg: "", blind_1: "2500", blind_2: "5000", maximum_blind: "4", chaal_limit: "10000", pot_limit: "1000000", online_members: "2" },
];

const money = (value) => (Math.round(value * 100) / 100).toFixed(2);
const rankOf = (code) => RANKS.indexOf(code.slice(2)) + 2;
const wire = (code) => code.toUpperCase();

// One deck in suit order, shuffled afresh for each game.
const DECK = SUITS.flatMap((s) => RANKS.map((r) => s + r));

// The score of five cards as [category, tie-breaks...], compared in order.
function fiveScore(cards) {
    const ranks = cards.map(rankOf).sort((a, b) => b - a);
    const counts = new Map();
    for (const r of ranks) counts.set(r, (counts.get(r) || 0) + 1);
    const groups = [...counts.entries()].sort((a, b) => b[1] - a[1] || b[0] - a[0]);
    const flush = cards.every((c) => c.slice(0, 2) === cards[0].slice(0, 2));
    const distinct = [...new Set(ranks)];
    let high = 0;
    if (distinct.length === 5 && distinct[0] - distinct[4] === 4) high = distinct[0];
    if (distinct.join() === "14,5,4,3,2") high = 5;
    const shape = groups.map((g) => g[1]).join("");
    const order = groups.map((g) => g[0]);
    if (high && flush) return [8, high];
    if (shape === "41") return [7, ...order];
    if (shape === "32") return [6, ...order];
    if (flush) return [5, ...ranks];
    if (high) return [4, high];
    if (shape === "311") return [3, ...order];
    if (shape === "221") return [2, ...order];
    if (shape === "2111") return [1, ...order];
    return [0, ...ranks];
}

const better = (a, b) => {
    for (let i = 0; i < Math.max(a.length, b.length); ++i) if ((a[i] || 0) !== (b[i] || 0)) return (a[i] || 0) - (b[i] || 0);
    return 0;
};

function bestScore(seven) {
    let best = null;
    for (let skipA = 0; skipA < seven.length; ++skipA)
        for (let skipB = skipA + 1; skipB < seven.length; ++skipB) {
            const score = fiveScore(seven.filter((_, i) => i !== skipA && i !== skipB));
            if (!best || better(score, best) > 0) best = score;
        }
    return best;
}

// The status of the table a user sits at; set once the namespace is up.
let statusFor = null;

function sockets(ctx) {
    const tables = new Map(); // blind -> table
    let nextGame = 801;
    let nextSeed = 11;

    const seatRow = (table, user, seat) => ({
        id: user ? String(300 + seat) : "0",
        poker_table_id: table.id,
        user_id: user ? user.id : "0",
        seat_position: seat + 1,
        role: 0,
        game_wallet: "0",
        added_date: "",
        updated_date: "",
        isDeleted: "0",
        user_type: user && user.id === BOT.id ? "1" : "0",
        name: user ? user.name : "",
        mobile: "",
        profile_pic: user ? user.profile_pic || "" : "",
        wallet: user ? user.wallet : "0",
        master_boot_value: table.blind,
    });
    const push = (table, event, payload) => {
        for (const socket of table.sockets.values()) socket.emit(event, payload);
    };
    const trigger = (table, payload) => push(table, "trigger", payload || "call_status");
    const tableOf = (userId) => [...tables.values()].find((t) => t.seats.some((u) => u && u.id === userId));

    const live = (game) => game.players.filter((u) => !game.packed.has(u.id));
    const toCall = (game, id) => Math.max(...Object.values(game.round)) - game.round[id];
    const pay = (game, user, amount) => {
        user.wallet = money(Number(user.wallet) - amount);
        game.round[user.id] += amount;
        game.total[user.id] += amount;
        game.pot += amount;
    };

    const status = (table, userId) => {
        const game = table.game;
        const over = game && game.status === 2;
        const rows = [];
        for (let seat = 0; seat < SEATS; ++seat) rows.push(seatRow(table, table.seats[seat] || null, seat));
        const mine = game && game.hands[userId];
        const shownCards = (u) => (over || u.id === userId ? game.hands[u.id].map(wire) : ["", ""]);
        return {
            table_users: rows,
            table_detail: { id: table.id, master_table_id: table.master, boot_value: table.blind, maximum_blind: "4", chaal_limit: "0", pot_limit: "0", private_table: "0", added_date: "", updated_date: "", isDeleted: "0" },
            active_game_id: game ? game.id : 0,
            game_status: game ? game.status : 0,
            table_amount: game && !over ? toCall(game, userId) : 0,
            last_games: [],
            game_log: [],
            all_users: rows,
            game_users: game
                ? game.players.map((u) => {
                      const [card1, card2] = shownCards(u);
                      return { id: "1", game_id: String(game.id), user_id: u.id, role: "0", card1, card2, packed: game.packed.has(u.id) ? "1" : "0", all_in: "0", total_amount: String(game.total[u.id]), seen: "0", rule: "0", value: "0", added_date: "", updated_date: "", name: u.name };
                  })
                : [],
            chaal: game && !over ? game.turn : "",
            middle_card: game ? game.board.slice(0, game.shown).map((card, i) => ({ card: wire(card), round: String(i < 3 ? 1 : i - 1), pot_amount: String(game.pot), added_date: "" })) : [],
            game_amount: game ? String(game.pot) : "0",
            cards: mine ? [{ card1: wire(mine[0]), card2: wire(mine[1]) }] : [],
            rabbit_cards: [],
            check: game && !over && toCall(game, userId) === 0 ? 1 : 0,
            round: game ? String(game.street) : "0",
            game_gifts: [],
            message: "Success",
            winner_user_id: over ? game.winner : "",
            code: 200,
        };
    };

    const endGame = (table, winner) => {
        const game = table.game;
        stopTimer(table);
        game.status = 2;
        game.winner = winner;
        const user = game.players.find((u) => u.id === winner);
        user.wallet = money(Number(user.wallet) + game.pot);
        trigger(table, String(game.id));
    };

    const showdown = (table) => {
        const game = table.game;
        const [a, b] = live(game);
        const scoreOf = (u) => bestScore([...game.hands[u.id], ...game.board]);
        endGame(table, better(scoreOf(a), scoreOf(b)) >= 0 ? a.id : b.id);
    };

    const nextTurn = (table) => {
        const game = table.game;
        if (live(game).length < 2) return endGame(table, live(game)[0].id);
        const settled = live(game).every((u) => game.acted.has(u.id) && toCall(game, u.id) === 0);
        if (settled) {
            if (game.shown === 5) return showdown(table);
            game.shown = game.shown === 0 ? 3 : game.shown + 1;
            game.street += 1;
            game.acted.clear();
            for (const u of game.players) game.round[u.id] = 0;
            game.turn = game.players[0].id;
        } else {
            const order = live(game).map((u) => u.id);
            game.turn = order[(order.indexOf(game.turn) + 1) % order.length];
        }
        game.seconds = TURN_SECONDS;
        push(table, "poker_timer", String(game.seconds));
        trigger(table);
        if (game.turn === BOT.id) table.botMove = setTimeout(() => botTurn(table), 1200);
    };

    // One action of the player in turn; an error text when it is refused.
    const act = (table, user, type, amount) => {
        const game = table.game;
        if (!game || game.status !== 1 || game.turn !== user.id) return "Please wait for your chaal";
        const owed = toCall(game, user.id);
        if (type === "1") {
            if (owed !== 0) return "You cannot check now";
        } else if (type === "2") {
            if (owed > Number(user.wallet)) return "Insufficient balance";
            pay(game, user, owed);
        } else if (type === "3") {
            if (!(amount > owed)) return "Raise more than the call";
            if (amount > Number(user.wallet)) return "Insufficient balance";
            pay(game, user, amount);
            game.acted.clear();
        } else {
            return "Unknown chaal";
        }
        game.acted.add(user.id);
        nextTurn(table);
        return null;
    };

    const botTurn = (table) => {
        const game = table.game;
        if (!game || game.status !== 1 || game.turn !== BOT.id) return;
        act(table, BOT, toCall(game, BOT.id) === 0 ? "1" : "2", 0);
    };

    const startGame = (table) => {
        if (table.game && table.game.status === 1) return;
        const players = table.seats.filter(Boolean);
        if (players.length < 2) return;
        const deck = shuffled(DECK, nextSeed++);
        const game = { id: nextGame++, status: 1, players, hands: {}, board: [], shown: 0, street: 1, round: {}, total: {}, pot: 0, packed: new Set(), acted: new Set(), turn: players[0].id, winner: "", seconds: TURN_SECONDS };
        for (const u of players) {
            game.hands[u.id] = deck.splice(0, 2);
            game.round[u.id] = 0;
            game.total[u.id] = 0;
        }
        game.board = deck.splice(0, 5);
        table.game = game;
        const blind = Number(table.blind);
        pay(game, players[0], blind);
        pay(game, players[1], 2 * blind);
        trigger(table, String(game.id));
        push(table, "poker_timer", String(game.seconds));
        stopTimer(table);
        table.ticker = setInterval(() => {
            if (game.status !== 1) return stopTimer(table);
            game.seconds -= 1;
            push(table, "poker_timer", String(Math.max(game.seconds, 0)));
            if (game.seconds > 0) return;
            const user = game.players.find((u) => u.id === game.turn);
            if (toCall(game, user.id) === 0) act(table, user, "1", 0);
            else {
                game.packed.add(user.id);
                nextTurn(table);
            }
        }, 1000);
    };

    const onConnection = (socket) => {
        let me = null;
        const reply = (event, body) => socket.emit(event, JSON.stringify(body));
        const myTable = () => me && tableOf(me.id);

        socket.on("table-users", (arg) => {
            const form = argOf(arg);
            const user = ctx.session(form, "user_id");
            if (!user) return reply("table-users", { message: "Invalid user", table_data: [], code: 406 });
            const room = ROOMS.find((r) => r.blind_1 === form.blind_1);
            if (!room) return reply("table-users", { message: "Choose a table", table_data: [], code: 406 });
            if (Number(user.wallet) < 10 * Number(room.blind_1))
                return reply("table-users", { message: "Insufficient balance for this table", table_data: [], code: 406 });
            me = user;
            if (!tables.has(room.blind_1))
                tables.set(room.blind_1, { id: String(70 + Number(room.id)), master: room.id, blind: room.blind_1, seats: [], sockets: new Map(), game: null });
            const table = tables.get(room.blind_1);
            if (!table.seats.some((u) => u && u.id === user.id)) table.seats[0] = user;
            if (!table.seats.some((u) => u && u.id === BOT.id)) table.seats[1] = BOT;
            table.sockets.set(user.id, socket);
            reply("table-users", { message: "Success", table_data: [seatRow(table, user, 0)], code: 200 });
            trigger(table);
        });
        socket.on("start-game", () => {
            const table = myTable();
            if (!table) return reply("start-game", { message: "No table", code: 406 });
            reply("start-game", { message: "Success", code: 200 });
            if (!table.game || table.game.status === 2) setTimeout(() => startGame(table), 500);
        });
        socket.on("chaal", (arg) => {
            const form = argOf(arg);
            const table = myTable();
            const refused = table ? act(table, me, String(form.chaal_type), Number(form.amount)) : "No table";
            reply("chaal", refused ? { message: refused, code: 406 } : { message: "Success", code: 200 });
        });
        socket.on("pack-game", () => {
            const table = myTable();
            const game = table && table.game;
            if (!game || game.status !== 1) return reply("pack-game", { message: "No game", code: 406 });
            game.packed.add(me.id);
            reply("pack-game", { message: "Success", code: 200 });
            nextTurn(table);
        });
        onLeaving(socket, { seated: myTable, me: () => me, reply, leftReply: { message: "Success", table_data: [], code: 200 } });
    };

    ctx.io.on("new_namespace", (nsp) => {
        if (nsp.name === NAMESPACE) nsp.on("connection", onConnection);
    });

    statusFor = (form) => {
        const user = ctx.session(form, "user_id");
        const table = user && tableOf(user.id);
        if (!table || table.id !== form.poker_table_id) return { message: "You are not at this table", code: 403, table_users: [] };
        return status(table, user.id);
    };
}

function replies(ctx) {
    const authorised = (rec, handle) =>
        rec.headers.token === ctx.data.apiToken ? handle(ctx.formOf(rec)) : ctx.json({ message: "Unauthorized", code: 401 }, 401);
    return [
        {
            method: "POST",
            path: "/api/poker/get_table_master",
            choose: (rec) =>
                authorised(rec, (form) => {
                    if (!ctx.session(form, "user_id")) return ctx.json({ message: "Invalid user", code: 406 });
                    const rows = ROOMS.map((r) => Object.assign({ added_date: "", updated_date: "", isDeleted: "0" }, r));
                    return ctx.json({ table_data: rows, code: 200 });
                }),
        },
        {
            method: "POST",
            path: "/api/poker/status",
            choose: (rec) =>
                authorised(rec, (form) => ctx.json(statusFor ? statusFor(form) : { message: "No table", code: 403, table_users: [] })),
        },
    ];
}

module.exports = { replies, sockets };
