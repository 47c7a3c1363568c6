// Demo andar bahar server: endless rounds on "/ander_bahar" (a betting phase with a timer tick and a
// status every second, the draw with its last tick, then a closed phase of statuses), bets on the socket
// host's "/api/AnderBahar/place_bet" (JSON body) and own results on "//api/AnderBahar/get_result", both
// moving the demo user's wallet. ANDAR_BAHAR_BETTING_SECONDS and ANDAR_BAHAR_CLOSED_SECONDS set the phases;
// ANDAR_BAHAR_DRAW_CARDS makes every draw that long (its last card the match).
"use strict";

const { runRounds, placedBy, bookBet } = require("./lib/roundLoop");

const NSP = "/ander_bahar";
const BETTING_SECONDS = Number(process.env.ANDAR_BAHAR_BETTING_SECONDS || 12);
const CLOSED_SECONDS = Number(process.env.ANDAR_BAHAR_CLOSED_SECONDS || 9);
const DRAW_CARDS = Number(process.env.ANDAR_BAHAR_DRAW_CARDS || 0);
const SUITS = ["rp", "bl", "rs", "bp"];
const RANKS = ["a", "2", "3", "4", "5", "6", "7", "8", "9", "10", "j", "q", "k"];
const ANDAR = "0";
const BAHAR = "1";

const pick = (list) => list[Math.floor(Math.random() * list.length)];
const card = () => pick(SUITS) + pick(RANKS);
const rankOf = (code) => code.slice(2);
const stamp = () => new Date().toISOString().replace("T", " ").slice(0, 19);

let nextRound = 7001;
let round = null;
const history = [];
// round id -> user id -> [{ bet, amount }]
const bets = new Map();

// The draw: cards from the rest of the deck to andar and bahar in turn until one matches the joker's rank;
// that side wins. Up to 49 cards, as a real deck gives.
function draw(joker) {
    const deck = [];
    for (const suit of SUITS) for (const rank of RANKS) if (suit + rank !== joker) deck.push(suit + rank);
    for (let i = deck.length - 1; i > 0; --i) {
        const j = Math.floor(Math.random() * (i + 1));
        [deck[i], deck[j]] = [deck[j], deck[i]];
    }
    const matches = (code) => rankOf(code) === rankOf(joker);
    let cards;
    if (DRAW_CARDS > 0) {
        cards = deck.filter((c) => !matches(c)).slice(0, DRAW_CARDS - 1);
        cards.push(deck.find(matches));
    } else {
        cards = deck.slice(0, deck.findIndex(matches) + 1);
    }
    return { cards, winning: (cards.length - 1) % 2 === 0 ? ANDAR : BAHAR };
}

function newRound() {
    const joker = card();
    round = { id: String(nextRound++), joker, status: "0", seconds: BETTING_SECONDS, closed: 0, settled: false };
    Object.assign(round, draw(joker));
}

function statusRecord(data) {
    const cards = round.status === "1" ? round.cards : [];
    return {
        bot_user: data.bots,
        message: "Success",
        game_data: [
            {
                id: round.id,
                room_id: "1",
                main_card: round.joker.toUpperCase(),
                winning: round.status === "1" ? round.winning : "",
                status: round.status,
                added_date: stamp(),
                time_remaining: round.seconds,
                end_datetime: stamp(),
                updated_date: stamp(),
            },
        ],
        game_cards: cards.map((c, i) => ({ id: String(i + 1), ander_bahar_id: round.id, card: c.toUpperCase(), added_date: stamp() })),
        last_bet: [],
        online: 12,
        ander_bet: 0,
        bahar_bet: 0,
        last_winning: history.slice(0, 10).map((h) => ({ id: h.id, room_id: "1", main_card: h.joker, winning: h.winning, status: "1" })),
        code: 200,
    };
}

function settle(users) {
    if (round.settled) return;
    round.settled = true;
    for (const [userId, placed] of bets.get(round.id) || []) {
        const user = users.find((u) => u.id === userId);
        const won = placed.filter((b) => b.bet === round.winning).reduce((sum, b) => sum + b.amount * 2, 0);
        if (user && won > 0) user.wallet = (Number(user.wallet) + won).toFixed(2);
    }
    history.unshift({ id: round.id, joker: round.joker, winning: round.winning });
}

function sockets(ctx) {
    const nsp = ctx.io.of(NSP);
    newRound();
    const push = runRounds(nsp, {
        timerEvent: "ander_bahar_timer",
        statusEvent: "ander_bahar_status",
        status: () => statusRecord(ctx.data),
        closedSeconds: () => CLOSED_SECONDS,
        current: () => round,
        newRound,
        settle: () => settle(ctx.users),
    });
    nsp.on("connection", (socket) => {
        socket.on("ander_bahar_timer", () => push(socket));
    });
}

function replies(ctx) {
    const authorised = (rec) => rec.headers.token === ctx.data.apiToken;
    const placeBet = (rec) => {
        if (!authorised(rec)) return ctx.json({ message: "Unauthorized", code: 401 }, 401);
        const form = ctx.formOf(rec);
        const user = ctx.session(form, "user_id");
        if (!user) return ctx.json({ message: "Invalid user", code: 403 });
        const refused = bookBet(bets, round, user, form, [ANDAR, BAHAR]);
        if (refused) return ctx.json(refused);
        return ctx.json({ message: "Bet placed", bet_id: Date.now() % 100000, wallet: user.wallet, code: 200 });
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
        const win = placed.filter((b) => b.bet === settled.winning).reduce((sum, b) => sum + b.amount * 2, 0);
        return ctx.json({ win_amount: win, bet_amount: bet, diff_amount: win - bet, message: "Success", code: win > 0 ? 102 : 103, wallet: user.wallet });
    };
    return [
        { method: "POST", path: "/api/AnderBahar/place_bet", choose: placeBet },
        { method: "POST", path: "//api/AnderBahar/get_result", choose: getResult },
    ];
}

module.exports = { sockets, replies };
