// The online Ludo table of the demo server: a short game of two seats between the waiting player (seat 0,
// played by the server) and the user (seat 1), in the mode the sign-up's "gameType" names ("DICE" when it
// names none): "DICE" rolls on a tap, "CLASSIC" too with the tokens starting in the yard, a six taking one
// out and playing again, no clock and no scores on the way; "NUMBER" has no dice: both seats take the
// same number of the list in turn, so the short game ends level. Every event goes out as {data: {en, ...}}; the turn
// start, the move, the result and the start timer carry their record beside "en", the others under "data".
//
// The game: the user waits alone until the server's player sits down, a 3-second start countdown, then turns in seat order. The server's player rolls and moves its
// first token; the user's turn waits TURN_SECONDS for "DICE_ANIMATION_STARTED" and then "MOVE_TOKEN" and
// counts a missed turn when it runs out (the time stops while the user is away). "SCORE_CHECK" answers with
// a token's steps. An emoji of the user goes back to the user's seat and the server's player answers with
// one of its own. The game ends after the user's second move: the higher score wins the pot; the user's wallet
// pays the fee at the start and takes the win at the end. A lost connection keeps the table: "RECONNECTION"
// with the room name rejoins it and asks the player back with a two-button popup.
"use strict";

const TURN_SECONDS = 10;
const EXTRA_SECONDS = 5;
const START_SECONDS = 3;
const GAME_SECONDS = 300;
const BOT_STEP_MS = 800;
// After the user's missed turn the next turn waits this long: the seat's info button stays up meanwhile.
const MISS_STEP_MS = 3000;
const EMOJI_COUNT = 6;
// The user sits alone this long before the server's player joins.
const JOIN_WAIT_MS = 3000;
// What a rejoined player is asked.
const WELCOME_BACK = {
    isPopup: false,
    popupType: "commonPopup",
    title: "Welcome back",
    message: "You are back at your table.",
    buttonCounts: 2,
    button_text: ["Play on", "Leave"],
    button_color: ["green", "red"],
    button_methods: ["", "LeaveTable"],
};
const USER_MOVES = 2;
// The rolls, in order, for both seats.
const ROLLS = [3, 5, 2, 4, 6, 1, 3, 2, 5, 4];
// "CLASSIC": the server's player takes a token out and moves it, then the user does the same.
const CLASSIC_ROLLS = [6, 2, 6, 3, 5, 4, 6, 1];
// "NUMBER": the user's numbers, one a round for every seat.
const NUMBERS = [3, 5, 2, 4, 6, 1, 3, 2, 5, 4, 6, 1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6, 1];
const MODES = ["CLASSIC", "DICE", "NUMBER"];
const YARD = -1;
const TOKENS = 4;
const HOME = 56;

function send(socket, en, record, nested) {
    if (!socket || !socket.connected) return;
    socket.emit(en, { data: nested ? { en, data: record } : Object.assign({ en }, record) });
}

// A request's record: its one argument, as JSON text or as an object.
function requestOf(payload) {
    if (typeof payload !== "string") return payload || {};
    try {
        return JSON.parse(payload);
    } catch (e) {
        return {};
    }
}

class Table {
    constructor(id, boot, server, user) {
        this.tableId = `T${id}`;
        this.roomName = `room-${id}`;
        this.boot = Number(boot);
        this.players = [
            { seatIndex: 0, userId: server.id, username: server.name, avatar: server.profile_pic || "" },
            { seatIndex: 1, userId: String(user.id), username: user.name, avatar: user.profile_pic || "" },
        ];
        this.setMode("DICE");
        this.scores = [0, 0];
        this.missed = [0, 0];
        this.rolls = 0;
        this.userMoves = 0;
        this.turn = -1;
        this.rolled = false;
        this.dice = 0;
        this.state = "WAITING_FOR_PLAYERS";
        this.endsAt = 0;
        this.timer = null;
        this.socket = null;
        // The user's account: the fee is taken when the game starts and the win paid at its end.
        this.user = user;
        this.booked = false;
    }

    setMode(mode) {
        this.mode = MODES.includes(mode) ? mode : "DICE";
        const start = this.mode === "CLASSIC" ? YARD : 0;
        this.tokens = [new Array(TOKENS).fill(start), new Array(TOKENS).fill(start)];
        this.round = 0;
    }

    rollsOf() {
        return this.mode === "CLASSIC" ? CLASSIC_ROLLS : ROLLS;
    }

    canMove(seat, token) {
        const at = this.tokens[seat][token];
        if (at === YARD) return this.dice === 6;
        return at + this.dice <= HOME;
    }

    movable(seat) {
        const tokens = [];
        for (let token = 0; token < TOKENS; token++) if (this.canMove(seat, token)) tokens.push(token);
        return tokens;
    }

    book(amount) {
        this.user.wallet = (Number(this.user.wallet) + amount).toFixed(2);
    }

    stop() {
        clearTimeout(this.timer);
        this.timer = null;
    }

    later(ms, step) {
        this.stop();
        this.timer = setTimeout(step, ms);
    }

    // The user is seated first and waits; the server's player joins a moment later and the countdown starts.
    join() {
        this.seatPlayers(this.players.slice(1));
        this.later(JOIN_WAIT_MS, () => this.start());
    }

    seatPlayers(players) {
        send(
            this.socket,
            "JOIN_TABLE",
            {
                playerInfo: players.map((p) => ({
                    playerSeatIndex: p.seatIndex,
                    userId: p.userId,
                    username: p.username,
                    userProfile: p.avatar,
                })),
                thisPlayerSeatIndex: 1,
                turnTimer: TURN_SECONDS,
                extraTimer: EXTRA_SECONDS,
                playerMoves: this.mode === "NUMBER" ? NUMBERS : [],
                tableId: this.tableId,
                queueKey: "",
                maxPlayerCount: 2,
            },
            true,
        );
    }

    start() {
        this.seatPlayers(this.players);
        this.book(-this.boot);
        this.state = "GAME_TIMER_STARTED";
        send(this.socket, "GAME_TIMER_START", { waitingTimer: START_SECONDS });
        this.later(START_SECONDS * 1000, () => {
            this.state = "PLAYING";
            this.endsAt = Date.now() + GAME_SECONDS * 1000;
            if (this.mode === "DICE") send(this.socket, "MAIN_GAME_TIMER_START", { waitingTimer: GAME_SECONDS }, true);
            this.startTurn(0, false);
        });
    }

    // "NUMBER": the turn's number stands for its roll.
    startTurn(seat, extra) {
        const number = this.mode === "NUMBER";
        this.turn = seat;
        this.extra = extra;
        this.rolled = number;
        this.dice = number ? NUMBERS[this.round % NUMBERS.length] : 0;
        send(this.socket, "USER_TURN_START", {
            startTurnSeatIndex: seat,
            diceValue: this.dice,
            isExtraTurn: extra,
            movesLeft: number ? NUMBERS.length - this.round : 0,
            tokenPosition: this.tokens.map((t, i) => ({ seatIndex: i, tokenDetails: t })),
            userTurnCount: number ? this.round : 0,
        });
        if (seat === 0) this.later(BOT_STEP_MS, () => (number ? this.botMove() : this.roll(0)));
        else this.later(TURN_SECONDS * 1000, () => this.missTurn());
    }

    roll(seat) {
        if (this.mode === "NUMBER" || seat !== this.turn || this.rolled || this.state !== "PLAYING") return false;
        this.rolled = true;
        const rolls = this.rollsOf();
        this.dice = rolls[this.rolls++ % rolls.length];
        send(this.socket, "DICE_ANIMATION_STARTED", { startTurnSeatIndex: seat, diceValue: this.dice, isSix: this.dice === 6 }, true);
        // A roll no token can take passes the turn.
        if (this.movable(seat).length === 0) this.later(BOT_STEP_MS, () => this.nextTurn(seat));
        else if (seat === 0) this.later(BOT_STEP_MS, () => this.botMove());
        return true;
    }

    botMove() {
        const tokens = this.movable(0);
        if (tokens.length === 0) return this.nextTurn(0);
        return this.move(0, tokens[0]);
    }

    // After a turn: a six of "CLASSIC" plays again; the last seat's turn in "NUMBER" ends the round.
    nextTurn(seat) {
        if (this.mode === "CLASSIC" && this.dice === 6) return this.startTurn(seat, true);
        if (this.mode === "NUMBER" && seat === 1) this.round += 1;
        return this.startTurn(1 - seat, false);
    }

    move(seat, token) {
        if (seat !== this.turn || !this.rolled || !(token >= 0 && token < TOKENS)) return false;
        if (!this.canMove(seat, token)) return false;
        this.stop();
        const fromYard = this.tokens[seat][token] === YARD;
        this.tokens[seat][token] = fromYard ? 0 : this.tokens[seat][token] + this.dice;
        this.scores[seat] += fromYard ? 1 : this.dice;
        this.rolled = false;
        send(this.socket, "MOVE_TOKEN", {
            tokenMove: token,
            movementValue: this.dice,
            isCapturedToken: false,
            capturedTokenIndex: -1,
            capturedSeatIndex: -1,
            updatedScore: this.mode === "CLASSIC" ? [] : this.scores.map((score, seatIndex) => ({ seatIndex, score })),
            playerFurthestTokenIndex: [],
        });
        if (seat === 1 && ++this.userMoves >= USER_MOVES) this.later(BOT_STEP_MS, () => this.finish());
        else this.later(BOT_STEP_MS, () => this.nextTurn(seat));
        return true;
    }

    missTurn() {
        this.missed[1] += 1;
        this.rolled = false;
        if (this.mode === "NUMBER") this.round += 1;
        send(this.socket, "TURN_MISSED", { playerSeatIndex: 1, totalTurnMissCounter: this.missed[1], remainingTimer: 0 }, true);
        this.later(MISS_STEP_MS, () => this.startTurn(0, false));
    }

    // The score of one of the user's tokens: the steps it has come.
    scoreOf(request) {
        const token = Number(request.tokenIndex);
        if (!(token >= 0 && token < TOKENS)) return;
        send(this.socket, "SCORE_CHECK", { score: this.tokens[1][token], tokenIndex: token, seatIndex: 1 }, true);
    }

    // The user's emoji goes round the table; the server's player answers with the next one.
    emoji(request) {
        const number = Number(request.emoji);
        if (!Number.isInteger(number) || number < 1 || number > EMOJI_COUNT) return;
        const shown = (seatIndex, emoji) =>
            send(this.socket, "EMOJI", { Data: { seatIndex, tableId: this.tableId, emoji, message: "" } });
        shown(1, number);
        setTimeout(() => shown(0, (number % EMOJI_COUNT) + 1), 300);
    }

    finish() {
        this.state = "WINNER_DECLARED";
        this.stop();
        const pot = this.boot * 2;
        const tie = this.scores[0] === this.scores[1];
        const winner = this.scores[1] > this.scores[0] ? 1 : 0;
        if (!this.booked) {
            this.booked = true;
            this.book(tie ? this.boot : winner === 1 ? pot : 0);
        }
        send(this.socket, "BATTLE_FINISH", {
            showResultOnAlert: "",
            payload: {
                players: this.players.map((p) => ({
                    userId: p.userId,
                    username: p.username,
                    seatIndex: p.seatIndex,
                    isPlaying: true,
                    avatar: p.avatar,
                    score: this.scores[p.seatIndex],
                    winAmount: tie ? this.boot : p.seatIndex === winner ? pot : 0,
                    winType: tie ? "tie" : p.seatIndex === winner ? "win" : "loss",
                })),
            },
        });
    }

    // The whole table, as the reply to a sign-up or a reconnection gives it.
    snapshot(reconnect) {
        return {
            data: {
                isAbleToReconnect: reconnect,
                roomName: this.roomName,
                activePlayer: 2,
                numberOfPlayers: 2,
                tableState: this.state,
                playerInfo: this.players.map((p) => ({
                    seatIndex: p.seatIndex,
                    userId: p.userId,
                    username: p.username,
                    avatar: p.avatar,
                    tokenDetails: this.tokens[p.seatIndex],
                    score: this.scores[p.seatIndex],
                    missedTurnCount: this.missed[p.seatIndex],
                })),
                movesLeft: this.mode === "NUMBER" ? NUMBERS.length - this.round : 0,
                thisPlayerSeatIndex: 1,
                playerMoves: this.mode === "NUMBER" ? NUMBERS : [],
                userTurnDetails: {
                    currentTurnSeatIndex: this.turn,
                    isExtraTurn: Boolean(this.extra),
                    remainingTimer: 0,
                    isExtraTime: false,
                    diceValue: this.dice,
                    isDiceAnimated: this.rolled,
                },
                turnTimer: TURN_SECONDS,
                extraTimer: EXTRA_SECONDS,
                gameTimer: START_SECONDS,
                mainGameTimer: Math.max(0, Math.round((this.endsAt - Date.now()) / 1000)),
                isSix: this.dice === 6,
                userTurnCount: this.mode === "NUMBER" ? this.round : 0,
            },
            userId: this.players[1].userId,
            tableId: this.tableId,
        };
    }
}

class LudoTables {
    constructor() {
        this.byRoom = new Map();
        this.count = 0;
    }

    // Every connection hears "CONNECTION_SUCCESS": a client that lost its table answers with a reconnection.
    connected(socket) {
        send(socket, "CONNECTION_SUCCESS", {}, true);
        socket.on("disconnect", () => this.away(socket));
        socket.on("SIGNUP", (payload, ack) => this.signUp(socket, requestOf(payload), ack));
        socket.on("RECONNECTION", (payload, ack) => this.reconnect(socket, requestOf(payload), ack));
        socket.on("DICE_ANIMATION_STARTED", () => socket.data.ludo && socket.data.ludo.roll(1));
        socket.on("MOVE_TOKEN", (payload) => {
            const table = socket.data.ludo;
            const data = requestOf(payload).data || {};
            if (table) table.move(1, Number(data.tokenMove));
        });
        socket.on("SCORE_CHECK", (payload, ack) => {
            const table = socket.data.ludo;
            if (typeof ack === "function") ack({ success: Boolean(table) });
            if (table) table.scoreOf(requestOf(payload).data || {});
        });
        socket.on("EMOJI", (payload) => {
            const table = socket.data.ludo;
            if (table) table.emoji(requestOf(payload).data || {});
        });
        socket.on("LEAVE_TABLE", () => {
            const table = socket.data.ludo;
            if (!table) return;
            table.stop();
            this.byRoom.delete(table.roomName);
            send(socket, "LEAVE_TABLE", { playerSeatIndex: 1, userSelfLeave: true }, true);
            socket.data.ludo = null;
        });
    }

    // The user's turn waits while the user is away and starts its time again on the rejoin.
    away(socket) {
        const table = socket.data.ludo;
        if (table && table.socket === socket && table.turn === 1 && table.state === "PLAYING") table.stop();
    }

    // After "get-table": the seated player signs up next.
    seat(socket, table, user, waiting) {
        this.count += 1;
        socket.data.seated = new Table(`${table.id}-${this.count}`, table.boot_value, waiting, user);
        send(socket, "CONNECTION_SUCCESS", {}, true);
    }

    signUp(socket, request, ack) {
        const table = socket.data.seated;
        if (typeof ack !== "function") return;
        if (!table) return ack({ data: {}, userId: "", tableId: "", message: "Take a seat first" });
        if (socket.data.ludo === table) return ack(table.snapshot(true));
        table.setMode((request.data || {}).gameType);
        socket.data.ludo = table;
        table.socket = socket;
        this.byRoom.set(table.roomName, table);
        ack(table.snapshot(true));
        setTimeout(() => table.join(), 300);
    }

    reconnect(socket, request, ack) {
        if (typeof ack !== "function") return;
        const room = (request.data || {}).roomName;
        const table = this.byRoom.get(room);
        if (!table) return ack({ data: { isAbleToReconnect: false } });
        table.socket = socket;
        socket.data.ludo = table;
        socket.data.seated = table;
        ack(table.snapshot(true));
        // The result went out while the player was away: it comes again.
        if (table.state === "WINNER_DECLARED") return table.finish();
        send(socket, "SHOW_POPUP", WELCOME_BACK, true);
        if (table.turn === 1 && table.state === "PLAYING") table.later(TURN_SECONDS * 1000, () => table.missTurn());
    }
}

module.exports = { LudoTables };
