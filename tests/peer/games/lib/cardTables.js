// What the seated card tables (rummy, teen patti, poker) share: the shuffle, an emit's argument, the table's
// timers, and a player leaving the table or dropping off it.
"use strict";

// A repeatable shuffle, so a demo game deals the same hands each run.
function shuffled(cards, seed) {
    let state = seed;
    const next = () => {
        state = (state * 1103515245 + 12345) % 2147483648;
        return state / 2147483648;
    };
    const out = cards.slice();
    for (let i = out.length - 1; i > 0; --i) {
        const j = Math.floor(next() * (i + 1));
        [out[i], out[j]] = [out[j], out[i]];
    }
    return out;
}

// An emit's argument, sent as a JSON text or an object; anything unreadable is an empty form.
const argOf = (arg) => {
    if (typeof arg !== "string") return arg || {};
    try {
        return JSON.parse(arg);
    } catch (e) {
        return {};
    }
};

// Stops the turn's ticker and the bot's pending move.
const stopTimer = (table) => {
    clearInterval(table.ticker);
    table.ticker = null;
    clearTimeout(table.botMove);
    table.botMove = null;
};

// "leave-table" frees the player's seat and ends the game there, answered with leftReply; a dropped socket
// that is still the player's ends the game too. seated() is the player's table (null before a seat), me()
// the player.
function onLeaving(socket, { seated, me, reply, leftReply }) {
    socket.on("leave-table", () => {
        const table = seated();
        if (table) {
            stopTimer(table);
            table.game = null;
            table.seats = table.seats.map((u) => (u && u.id === me().id ? null : u));
            table.sockets.delete(me().id);
        }
        reply("leave-table", leftReply);
    });
    socket.on("disconnect", () => {
        const table = seated();
        if (table && table.sockets.get(me().id) === socket) {
            table.sockets.delete(me().id);
            stopTimer(table);
            table.game = null;
        }
    });
}

module.exports = { shuffled, argOf, stopTimer, onLeaving };
