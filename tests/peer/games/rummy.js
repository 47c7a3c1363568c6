// Demo server of the points, pool, deals and tournament rummy tables: the table lists, the private tables
// by code, the "/rummy", "/rummy_pool", "/rummy_deal" and "/rummy_tournament" namespaces and their status
// calls.
// A player who asks for a table sits with one bot; a game deals 13 cards each from two decks with their
// printed jokers, the player moves first, the bot draws from the deck and throws the card it drew, each
// turn runs 30 seconds ("rummy_timer") and a turn that runs out throws the card drawn in it. A drop, a
// declaration or a wrong declaration ends the game; "start-game" after the result starts the next one.
"use strict";

const { argOf, stopTimer, onLeaving, shuffled } = require("./lib/cardTables");

const SUITS = ["rp", "bl", "rs", "bp"];
const RANKS = ["a", "2", "3", "4", "5", "6", "7", "8", "9", "10", "j", "q", "k"];
const TURN_SECONDS = 30;
const BOT = { id: "9001", name: "Ravi", wallet: "1500.00", profile_pic: "avatar_1.png" };

const TABLES = [
    { id: "11", point_value: "0.05", boot_value: "0.00", online_members: "0" },
    { id: "12", point_value: "0.10", boot_value: "80.00", online_members: "4" },
    { id: "13", point_value: "1.00", boot_value: "800.00", online_members: "2" },
];

function freshDeck(seed) {
    const cards = [];
    for (let d = 0; d < 2; ++d) for (const s of SUITS) for (const r of RANKS) cards.push(s + r);
    cards.push("jkr1", "jkr2");
    return shuffled(cards, seed);
}

const rankOf = (code) => RANKS.indexOf(code.slice(2)) + 1;
const pointsOf = (code) => {
    const rank = rankOf(code);
    if (rank <= 0) return 0;
    return rank === 1 || rank >= 10 ? 10 : rank;
};

function parseGroups(json) {
    try {
        const groups = JSON.parse(json || "[]");
        return Array.isArray(groups) ? groups.filter((g) => g && Array.isArray(g.cards)) : [];
    } catch (e) {
        return [];
    }
}

function groupsBySuit(hand) {
    const groups = [];
    for (const s of [...SUITS, "jk"]) {
        const cards = hand.filter((c) => c.startsWith(s)).map((c) => c.toUpperCase());
        if (cards.length) groups.push({ card_group: "0", cards });
    }
    return groups;
}

// The status of the table a user sits at, per namespace; set once the namespaces are up (sockets() gets
// its own ctx).
const statusFor = {};

// A pool ("/rummy_pool") and a series of deals ("/rummy_deal") keep each player's total from game to
// game: a drop scores 20 before the player has drawn and 40 after, a lost hand its count up to 80. A
// total past the limit ends the pool; the series ends after its deals, won by the lower total.
const POOL_LIMIT = 100;
const DEALS = 2;
// A tournament's round at a table ("/rummy_tournament") is a series of deals without a table winner; its
// end sends the player back to the tournament list. Only the tournament whose seats are open seats.
const SEATED_TOURNAMENT = "12";
const TOURNAMENT_ROUNDS = 2;
const ROUND_START_SECONDS = 2;

function tableServer(ctx, nspName, mode) {
    const pool = mode === "pool";
    const tournament = mode === "tournament";
    const deals = mode === "deals" || tournament;
    const counts = pool || deals;
    const tables = new Map(); // "players/boot" -> table
    let nextGame = 501;
    let nextSeed = 7;

    const seatRow = (table, user, seat) => ({
        id: String(100 + seat),
        table_id: table.id,
        user_id: user.id,
        seat_position: String(seat + 1),
        added_date: "",
        updated_date: "",
        isDeleted: "0",
        name: user.name,
        mobile: "",
        total_points: "0",
        profile_pic: user.profile_pic || "",
        wallet: user.wallet,
        user_type: user.id === BOT.id ? "1" : "0",
        no_of_players: String(table.players),
    });

    const push = (table, event, payload) => {
        for (const socket of table.sockets.values()) socket.emit(event, payload);
    };
    const trigger = (table, payload) => push(table, "trigger", payload || "call_status");

    const status = (table, userId) => {
        const game = table.game;
        const rows = [];
        for (let seat = 0; seat < table.players; ++seat) {
            const user = table.seats[seat];
            rows.push(user ? seatRow(table, user, seat) : Object.assign(seatRow(table, { id: "0", name: "", wallet: "" }, seat)));
        }
        const players = game ? game.players : [];
        const over = game && game.status === 2;
        const gameUser = (u) => ({
            user_id: u.id,
            packed: game.packed.has(u.id) ? "1" : "0",
            name: u.name,
            win: over && game.winner === u.id ? String(game.pot) : "0",
            result: over ? (game.winner === u.id ? "1" : "0") : "",
            score: over ? String(game.scores[u.id] || 0) : "0",
            total: String(table.totals[u.id] || 0),
            cards: over ? game.groups[u.id] || groupsBySuit(game.hands[u.id]) : [],
        });
        const last = game && game.last;
        return {
            message: "Success",
            table_users: rows,
            table_detail: { id: table.id, boot_value: table.boot, no_of_players: String(table.players) },
            active_game_id: game ? String(game.id) : "",
            game_status: game ? game.status : 0,
            table_amount: game ? String(game.pot) : "0",
            points: table.history,
            game_log: [],
            all_users: rows,
            declare: false,
            declare_user_id: "",
            game_users: players.map(gameUser),
            chaal: game && game.status === 1 ? game.turn : "",
            game_amount: game ? String(game.pot) : "0",
            last_card: last
                ? { id: "1", game_id: String(game.id), user_id: last.user, card: "", packed: "0", is_drop_card: last.fromPile ? "1" : "0", isDeleted: "0" }
                : {},
            cut_point: 0,
            round: table.history.length / Math.max(players.length, 1) + 1,
            drop_card: game ? game.pile.slice().reverse().map((card) => ({ card: card.toUpperCase() })) : [],
            joker: game ? game.joker.toUpperCase() : "",
            game_users_cards: over ? players.map((u) => ({ user: gameUser(u) })) : [],
            winner_user_id: over ? game.winner : "",
            table_winner_id: table.seriesWinner || "0",
            code: userId && table.seats.some((u) => u && u.id === userId) ? 200 : 403,
        };
    };

    // A tournament table's reply names its round and deal; a deal's end says "Game Completed", the
    // round's end what comes next.
    const tournamentStatus = (table, reply) => {
        const dealt = table.history.length / 2;
        const over = table.game && table.game.status === 2;
        Object.assign(reply.table_detail, { tournament_id: table.tournament, round: 1, total_deal_round: DEALS, deal_round: Math.min(dealt + (over ? 0 : 1), DEALS), start_seat_no: 1 });
        reply.total_round = TOURNAMENT_ROUNDS;
        reply.message = over ? (table.poolOver ? "Round 1 is over, you go through to round 2" : "Game Completed") : "Success";
        reply.next_round_start_time = table.poolOver ? "Round 2 starts at 06:30 PM" : "";
        return reply;
    };

    const passTurn = (table) => {
        const game = table.game;
        const order = game.players.filter((u) => !game.packed.has(u.id)).map((u) => u.id);
        game.turn = order[(order.indexOf(game.turn) + 1) % order.length];
        game.drew = null;
        game.seconds = TURN_SECONDS;
        push(table, "rummy_timer", String(game.seconds));
        trigger(table);
        if (game.turn === BOT.id) table.botMove = setTimeout(() => botTurn(table), 1500);
    };

    const throwCard = (table, userId, code) => {
        const game = table.game;
        const hand = game.hands[userId];
        const at = hand.indexOf(code.toLowerCase());
        if (at < 0) return false;
        hand.splice(at, 1);
        game.pile.push(code.toLowerCase());
        return true;
    };

    const botTurn = (table) => {
        const game = table.game;
        if (!game || game.status !== 1 || game.turn !== BOT.id) return;
        const card = game.deck.pop();
        game.hands[BOT.id].push(card);
        game.last = { user: BOT.id, fromPile: false };
        trigger(table);
        table.botMove = setTimeout(() => {
            if (table.game !== game || game.status !== 1) return;
            throwCard(table, BOT.id, card);
            passTurn(table);
        }, 1000);
    };

    const endGame = (table, winner) => {
        const game = table.game;
        stopTimer(table);
        game.status = 2;
        game.winner = winner;
        for (const u of game.players) {
            if (u.id === winner) continue;
            const points = game.hands[u.id].reduce((sum, c) => sum + pointsOf(c), 0);
            const dropped = counts && game.drewBy.has(u.id) ? 40 : 20;
            game.scores[u.id] = game.packed.has(u.id) ? dropped : Math.min(80, points);
        }
        game.scores[winner] = 0;
        if (counts) {
            for (const u of game.players) {
                table.totals[u.id] = (table.totals[u.id] || 0) + game.scores[u.id];
                table.history.push({ game_id: String(game.id), user_id: u.id, points: String(game.scores[u.id]), total_points: String(table.totals[u.id]), name: u.name });
            }
            if (pool) table.poolOver = game.players.some((u) => table.totals[u.id] > POOL_LIMIT);
            if (deals && table.history.length >= DEALS * game.players.length) {
                const ranked = game.players.slice().sort((a, b) => table.totals[a.id] - table.totals[b.id]);
                if (!tournament) table.seriesWinner = ranked[0].id;
                table.poolOver = true;
            }
        }
        trigger(table, String(game.id));
    };

    const startGame = (table) => {
        if ((table.game && table.game.status === 1) || table.poolOver) return;
        const players = table.seats.filter(Boolean);
        if (players.length < 2) return;
        const deck = freshDeck(nextSeed++);
        const game = {
            id: nextGame++,
            status: 1,
            players,
            hands: {},
            groups: {},
            scores: {},
            packed: new Set(),
            drewBy: new Set(),
            deck,
            pile: [],
            joker: "",
            turn: players[0].id,
            drew: null,
            last: null,
            winner: "",
            pot: Number(table.boot) * players.length,
            seconds: TURN_SECONDS,
        };
        for (const u of players) game.hands[u.id] = deck.splice(0, 13);
        game.joker = deck.find((c) => !c.startsWith("jkr"));
        deck.splice(deck.indexOf(game.joker), 1);
        game.pile.push(deck.find((c) => rankOf(c) !== rankOf(game.joker) && !c.startsWith("jkr")));
        deck.splice(deck.indexOf(game.pile[0]), 1);
        table.game = game;
        trigger(table, String(game.id));
        if (tournament) push(table, "tournament_start_time", 0);
        push(table, "rummy_timer", String(game.seconds));
        stopTimer(table);
        table.ticker = setInterval(() => {
            if (game.status !== 1) return stopTimer(table);
            game.seconds -= 1;
            push(table, "rummy_timer", String(Math.max(game.seconds, 0)));
            if (game.seconds > 0) return;
            // The turn ran out: a card drawn in it goes to the pile.
            if (game.drew) throwCard(table, game.turn, game.drew);
            passTurn(table);
        }, 1000);
    };

    const tableOf = (userId) => [...tables.values()].find((t) => t.seats.some((u) => u && u.id === userId));

    const onConnection = (socket) => {
        let me = null;
        const reply = (event, body) => socket.emit(event, JSON.stringify(body));
        const myGame = () => {
            const table = me && tableOf(me.id);
            return table && table.game && table.game.status === 1 ? { table, game: table.game } : null;
        };

        socket.on("get-table", (arg) => {
            const form = argOf(arg);
            const user = ctx.session(form, "user_id");
            if (!user) return reply("get-table", { message: "Invalid user", table_data: [], code: 406 });
            if (tournament && String(form.tournament_id) !== SEATED_TOURNAMENT)
                return reply("get-table", { message: "The seats of this tournament are not open", table_data: [], code: 406 });
            me = user;
            const players = form.no_of_players === "6" ? 6 : 2;
            // The boot is read as an amount, as a server does: "80" and "80.00" are one table.
            const key = tournament ? `tournament/${form.tournament_id}` : `${players}/${Number(form.boot_value)}/${form.Id || ""}`;
            // A pool or series that ended starts afresh for the next player who sits down.
            if (tables.has(key) && tables.get(key).poolOver && !tables.get(key).sockets.size) tables.delete(key);
            if (!tables.has(key)) {
                const master = TABLES.find((t) => Number(t.boot_value) === Number(form.boot_value)) || TABLES[1];
                const id = tournament ? "41" : form.Id || master.id;
                tables.set(key, { id, players, boot: form.boot_value || master.boot_value, seats: [], sockets: new Map(), game: null, totals: {}, history: [], poolOver: false, tournament: form.tournament_id });
            }
            const table = tables.get(key);
            if (!table.seats.some((u) => u && u.id === user.id)) table.seats[0] = user;
            if (!table.seats.some((u) => u && u.id === BOT.id)) table.seats[1] = BOT;
            table.sockets.set(user.id, socket);
            reply("get-table", { message: "Success", table_data: [seatRow(table, user, 0)], code: 200 });
            trigger(table);
            if (tournament) socket.emit("tournament_start_time", ROUND_START_SECONDS);
            if (!table.game || table.game.status === 2) setTimeout(() => startGame(table), 1500);
        });
        socket.on("my-card", () => {
            const table = me && tableOf(me.id);
            const game = table && table.game;
            if (!game) return reply("my-card", { cards: [], message: "No game", code: 406 });
            const cards = game.hands[me.id].map((c, i) => ({ id: String(i + 1), card: c.toUpperCase(), card_group: "0" }));
            reply("my-card", { cards, message: "Success", code: 200 });
        });
        const draw = (event, fromPile) => {
            const at = myGame();
            if (!at || at.game.turn !== me.id || at.game.drew)
                return reply(event, { message: "Please wait for your turn", code: 406, card: [] });
            const card = fromPile ? at.game.pile.pop() : at.game.deck.pop();
            at.game.hands[me.id].push(card);
            at.game.drew = card;
            at.game.drewBy.add(me.id);
            at.game.last = { user: me.id, fromPile };
            reply(event, fromPile ? { message: "Success", code: 200, card: [{ id: "1", card: card.toUpperCase() }] }
                                  : { message: "Success", code: 200, card: [{ cards: card.toUpperCase() }] });
            trigger(at.table);
        };
        socket.on("get-card", () => draw("get-card", false));
        socket.on("get-drop-card", () => draw("get-drop-card", true));
        socket.on("drop-card", (arg) => {
            const form = argOf(arg);
            const at = myGame();
            if (!at || at.game.turn !== me.id || !at.game.drew || !throwCard(at.table, me.id, String(form.card || "")))
                return reply("drop-card", { message: "You cannot discard now", code: 406 });
            at.game.groups[me.id] = parseGroups(form.json);
            reply("drop-card", { message: "Success", code: 200 });
            at.game.drew = null;
            if (!at.game.declaring) passTurn(at.table);
        });
        socket.on("pack-game", (arg) => {
            const at = myGame();
            if (!at) return;
            at.game.groups[me.id] = parseGroups(argOf(arg).json);
            at.game.packed.add(me.id);
            reply("pack-game", { message: "Success", code: 200 });
            endGame(at.table, BOT.id);
        });
        const declare = (event, valid) => (arg) => {
            const table = me && tableOf(me.id);
            const game = table && table.game;
            if (!game || game.status !== 1) return;
            game.groups[me.id] = parseGroups(argOf(arg).json);
            reply(event, { message: "Success", code: 200 });
            endGame(table, valid ? me.id : BOT.id);
        };
        socket.on("declare", declare("declare", true));
        socket.on("wrong-delclare", declare("wrong-delclare", false));
        socket.on("declare-back", () => reply("declare-back", { message: "Success", code: 200 }));
        socket.on("start-game", () => {
            const table = me && tableOf(me.id);
            if (!table) return reply("start-game", { message: "No table", game_id: 0, table_amount: "0", code: 406 });
            reply("start-game", { message: "Success", game_id: nextGame, table_amount: table.boot, code: 200 });
            if (!table.game || table.game.status === 2) setTimeout(() => startGame(table), 1000);
        });
        onLeaving(socket, { seated: () => me && tableOf(me.id), me: () => me, reply, leftReply: { message: "Success", code: 200 } });
    };

    ctx.io.on("new_namespace", (nsp) => {
        if (nsp.name === nspName) nsp.on("connection", onConnection);
    });

    statusFor[nspName] = (form) => {
        const table = tableOf(form.user_id);
        const user = ctx.session(form, "user_id");
        if (!table || !user) return { message: "You are not at this table", code: 403 };
        return tournament ? tournamentStatus(table, status(table, user.id)) : status(table, user.id);
    };
}

function sockets(ctx) {
    tableServer(ctx, "/rummy", "points");
    tableServer(ctx, "/rummy_pool", "pool");
    tableServer(ctx, "/rummy_deal", "deals");
    tableServer(ctx, "/rummy_tournament", "tournament");
}

const DEAL_TABLES = [
    { id: "31", boot_value: "40.00", online_members: "2" },
    { id: "32", boot_value: "200.00", online_members: "2" },
];

const POOLS = [
    { id: "21", pool_point: "101", boot_value: "50.00", winning_amount: "95.00", online_members: "3" },
    { id: "22", pool_point: "201", boot_value: "100.00", winning_amount: "190.00", online_members: "1" },
];

function replies(ctx) {
    const authorised = (rec, handle) =>
        rec.headers.token === ctx.data.apiToken ? handle(ctx.formOf(rec)) : ctx.json({ message: "Unauthorized", code: 401 }, 401);
    // Private tables by their code; a seat at one is a seat at the table of its boot.
    const privateTables = new Map();
    let nextCode = 7001;
    const privateSeat = (user, code, table) =>
        Object.assign(
            { id: String(code), table_id: String(code), user_id: user.id, seat_position: "1", added_date: "", updated_date: "", isDeleted: "0" },
            { name: user.name, mobile: "", profile_pic: "", wallet: user.wallet, user_type: "0", no_of_players: table.players, boot_value: table.boot },
        );
    return [
        {
            method: "POST",
            path: "/api/rummy/get_private_table",
            choose: (rec) =>
                authorised(rec, (form) => {
                    const user = ctx.session(form, "user_id");
                    if (!user) return ctx.json({ message: "Invalid user", code: 406 });
                    const boot = String(form.boot_value || "");
                    if (!/^[1-9][0-9]*$/.test(boot)) return ctx.json({ message: "Invalid boot value", code: 201 });
                    if (Number(boot) > Number(user.wallet)) return ctx.json({ message: "Insufficient wallet", code: 201 });
                    const code = nextCode++;
                    const table = { boot, players: "2" };
                    privateTables.set(String(code), table);
                    return ctx.json({ message: "Success", table_id: code, table_data: [privateSeat(user, code, table)], table_code: String(code), code: 200 });
                }),
        },
        {
            method: "POST",
            path: "/api/rummy/join_table",
            choose: (rec) =>
                authorised(rec, (form) => {
                    const user = ctx.session(form, "user_id");
                    if (!user) return ctx.json({ message: "Invalid user", code: 406 });
                    const table = privateTables.get(String(form.table_id || ""));
                    if (!table) return ctx.json({ message: "No table has this code", table_data: [], code: 404 });
                    return ctx.json({ message: "Success", table_data: [privateSeat(user, form.table_id, table)], code: 200 });
                }),
        },
        {
            method: "POST",
            path: "/api/rummy/get_table_master",
            choose: (rec) =>
                authorised(rec, (form) => {
                    if (!ctx.session(form, "user_id")) return ctx.json({ message: "Invalid user", code: 406 });
                    const players = form.no_of_players === "6" ? "6" : "2";
                    const rows = TABLES.map((t) =>
                        Object.assign({ added_date: "", updated_date: "", isDeleted: "0", no_of_players: players }, t),
                    );
                    return ctx.json({ message: "Success", table_data: rows, code: 200 });
                }),
        },
        {
            method: "POST",
            path: "/api/rummy/status",
            choose: (rec) =>
                authorised(rec, (form) =>
                    ctx.json(statusFor["/rummy"] ? statusFor["/rummy"](form) : { message: "No table", code: 403 }),
                ),
        },
        {
            method: "POST",
            path: "/api/RummyPool/get_table_master",
            choose: (rec) =>
                authorised(rec, (form) => {
                    if (!ctx.session(form, "user_id")) return ctx.json({ message: "Invalid user", code: 406 });
                    const players = form.no_of_players === "6" ? "6" : "2";
                    const rows = POOLS.map((t) => Object.assign({ added_date: "", updated_date: "", isDeleted: "0", no_of_players: players }, t));
                    return ctx.json({ message: "Success", table_data: rows, code: 200 });
                }),
        },
        {
            method: "POST",
            path: "/api/RummyDeal/get_table_master",
            choose: (rec) =>
                authorised(rec, (form) => {
                    if (!ctx.session(form, "user_id")) return ctx.json({ message: "Invalid user", code: 406 });
                    const rows = DEAL_TABLES.map((t) => Object.assign({ table_id: t.id, added_date: "", updated_date: "", isDeleted: "0" }, t));
                    return ctx.json({ message: "Success", table_data: rows, code: 200 });
                }),
        },
        {
            method: "POST",
            path: "/api/RummyDeal/status",
            choose: (rec) =>
                authorised(rec, (form) =>
                    ctx.json(statusFor["/rummy_deal"] ? statusFor["/rummy_deal"](form) : { message: "No table", code: 403 }),
                ),
        },
        {
            method: "POST",
            path: "/api/rummy-tournament/status",
            choose: (rec) =>
                authorised(rec, (form) =>
                    ctx.json(statusFor["/rummy_tournament"] ? statusFor["/rummy_tournament"](form) : { message: "No table", code: 403 }),
                ),
        },
        {
            method: "POST",
            path: "/api/RummyPool/status",
            choose: (rec) =>
                authorised(rec, (form) =>
                    ctx.json(statusFor["/rummy_pool"] ? statusFor["/rummy_pool"](form) : { message: "No table", code: 403 }),
                ),
        },
    ];
}

module.exports = { replies, sockets };
