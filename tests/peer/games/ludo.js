// Demo server of the online Ludo lobby and table: "/api/LudoOld/get_table_master" lists the paid tables for a
// player count, "/api/LudoOld/status" answers the table's status, and the "/ludo_old" namespace seats a
// player who asks for a table by its boot value beside a waiting player, pushes "trigger", then plays a
// short game against that player in the mode the sign-up names (see lib/ludo-table.js). A "message" is
// taken and not answered.
"use strict";

const { LudoTables } = require("./lib/ludo-table");

const TABLES = [
    { id: "31", room_id: "1", boot_value: "10", online_members: "14" },
    { id: "32", room_id: "2", boot_value: "50", online_members: "6" },
    { id: "33", room_id: "3", boot_value: "5000", online_members: "2" },
];
const WAITING = { id: "9201", name: "Kiran", profile_pic: "avatar_6.png", wallet: "800.00" };

function tableRow(table, players) {
    return Object.assign(
        { maximum_blind: "0", chaal_limit: "0", pot_limit: "0", added_date: "", updated_date: "", isDeleted: "0" },
        table,
        { no_of_players: players },
    );
}

function seatRow(table, user, seat) {
    return {
        id: String(400 + seat),
        ludo_table_id: table.id,
        user_id: user.id,
        seat_position: String(seat + 1),
        game_amount: table.boot_value,
        added_date: "",
        updated_date: "",
        isDeleted: "0",
        user_type: user.id === WAITING.id ? "1" : "0",
        name: user.name,
        mobile: "",
        profile_pic: user.profile_pic || "",
        wallet: String(user.wallet),
    };
}

function sockets(ctx) {
    const tables = new LudoTables();
    const onConnection = (socket) => {
        tables.connected(socket);
        socket.on("get-table", (payload) => {
            const form = typeof payload === "string" ? JSON.parse(payload) : payload || {};
            const user = ctx.session(form, "user_id");
            if (!user) return socket.emit("get-table", { message: "Invalid user", table_data: [], code: 403 });
            const table = TABLES.find((t) => t.boot_value === form.boot_value);
            if (!table) return socket.emit("get-table", { message: "Invalid boot value", table_data: [], code: 404 });
            if (Number(user.wallet) < Number(table.boot_value))
                return socket.emit("get-table", { message: "Insufficient balance", table_data: [], code: 406 });
            socket.emit("get-table", {
                message: "Success",
                table_data: [seatRow(table, WAITING, 0), seatRow(table, user, 1)],
                code: 200,
            });
            setTimeout(() => socket.emit("trigger", "call_status"), 200);
            tables.seat(socket, table, user, WAITING);
        });
        socket.on("message", () => {});
    };
    ctx.io.on("new_namespace", (nsp) => {
        if (nsp.name === "/ludo_old") nsp.on("connection", onConnection);
    });
}

function replies(ctx) {
    const authorised = (rec, handle) => {
        if (rec.headers.token !== ctx.data.apiToken) return ctx.json({ message: "Unauthorized", code: 401 }, 401);
        const form = ctx.formOf(rec);
        if (!ctx.session(form, "user_id")) return ctx.json({ message: "Invalid user", code: 406 });
        return handle(form);
    };
    return [
        {
            method: "POST",
            path: "/api/LudoOld/get_table_master",
            choose: (rec) =>
                authorised(rec, (form) =>
                    ctx.json({ message: "Success", table_data: TABLES.map((t) => tableRow(t, form.no_of_players)), code: 200 }),
                ),
        },
        {
            method: "POST",
            path: "/api/LudoOld/status",
            choose: (rec) => authorised(rec, () => ctx.json({ message: "Success", code: 200 })),
        },
    ];
}

module.exports = { replies, sockets };
