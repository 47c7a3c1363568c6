// What the seated card tables (rummy, teen patti, poker) share: an emit's argument, the table's timers, and
// a player leaving the table or dropping off it.
"use strict";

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

module.exports = { argOf, stopTimer, onLeaving };
