// Demo server of the rummy tournaments: the lobby's list of one tournament type, a tournament's rounds
// and prizes, registration, and the winners of a finished one. A player's registration changes the row's
// status from "open" (0) to "registered" (1); a full tournament refuses it.

const TOURNAMENTS = [
    { id: 11, type: "1", name: "Daily Freeroll", fee: 10, prize: 500, max: 50, joined: 12, status: 0, startsIn: "310" },
    { id: 12, type: "1", name: "Evening Cup", fee: 25, prize: 1000, max: 20, joined: 18, status: 4, round: "1", roundIn: 95 },
    { id: 13, type: "1", name: "Weekly Mega", fee: 50, prize: 5000, max: 100, joined: 100, status: 0, full: true },
    { id: 14, type: "1", name: "Morning Sprint", fee: 5, prize: 200, max: 30, joined: 30, status: 5 },
    { id: 15, type: "1", name: "Festival Final", fee: 20, prize: 2000, max: 40, joined: 40, status: 5, completed: true },
    { id: 21, type: "2", name: "Weekend Special", fee: 100, prize: 10000, max: 200, joined: 44, status: 0 },
];

const ROUNDS = [
    { round: 1, start_time: "18:00", winner_user_count: 8 },
    { round: 2, start_time: "18:30", winner_user_count: 3 },
];

const WINNERS = [
    { user_id: 9001, user_name: "Ravi", position: 1, amount: 1200.5, total_points: 0 },
    { user_id: 9002, user_name: "Meera", position: 2, amount: 500, total_points: 12 },
    { user_id: 9003, user_name: "Kabir", position: 3, amount: 299.5, total_points: 27 },
];

const PRIZES = [
    { from_position: 1, to_position: 1, players: "1", winning_price: "500.00" },
    { from_position: 2, to_position: 5, players: "4", winning_price: "100.00" },
];

function replies(ctx) {
    const authorised = (rec, handle) =>
        rec.headers.token === ctx.data.apiToken ? handle(ctx.formOf(rec)) : ctx.json({ message: "Unauthorized", code: 401 }, 401);
    const registered = new Set(); // "user/tournament"
    const statusOf = (user, t) => (t.status === 0 && registered.has(`${user.id}/${t.id}`) ? 1 : t.status);
    const row = (user, t) => ({
        id: t.id,
        registration_start_date: "2026-12-27",
        registration_start_time: "09:00:00",
        start_date: "2026-12-29",
        start_time: "18:00:00",
        registration_fee: t.fee,
        winning_amount: t.prize,
        name: t.name,
        max_player: t.max,
        total_round: ROUNDS.length,
        is_mega_tournament: t.prize >= 5000 ? 1 : 0,
        is_completed: t.completed ? 1 : 0,
        participationStatus: statusOf(user, t) === 1 ? 1 : 0,
        total_participants: t.joined + (registered.has(`${user.id}/${t.id}`) ? 1 : 0),
        is_full: t.full ? 1 : 0,
        can_register: t.status === 0 && !t.full ? 1 : 0,
        tournament_status: statusOf(user, t),
        upcoming_round_time: t.roundIn || 0,
        upcoming_round: t.round || null,
        current_round: t.round ? Number(t.round) : 0,
        registration_start_time_format: "09:00 AM",
        registration_start_date_format: "27 Dec",
        start_date_format: "29 Dec",
        start_time_format: "06:00 PM",
        start_time_in_second: t.startsIn || "",
    });
    const byId = (id) => TOURNAMENTS.find((t) => String(t.id) === String(id));
    return [
        {
            method: "POST",
            path: "/api/rummy-tournament",
            choose: (rec) =>
                authorised(rec, (form) => {
                    const user = ctx.session(form, "user_id");
                    if (!user) return ctx.json({ message: "Invalid user", code: 406 });
                    const rows = TOURNAMENTS.filter((t) => t.type === String(form.tournament_type_id || "")).map((t) => row(user, t));
                    return ctx.json({ message: "Success", tournaments: rows, code: 200 });
                }),
        },
        {
            method: "POST",
            path: "/api/rummy-tournament/info",
            choose: (rec) =>
                authorised(rec, (form) => {
                    const t = byId(form.tournament_id);
                    if (!t) return ctx.json({ message: "No such tournament", code: 404 });
                    const rounds = ROUNDS.map((r, i) =>
                        Object.assign({ id: String(i + 1), tournament_id: String(t.id), start_date: "2026-12-29", status: 0 }, r),
                    );
                    const prizes = PRIZES.map((p, i) => Object.assign({ id: String(i + 1), tournament_id: String(t.id), given_in_round: 2 }, p));
                    return ctx.json({
                        message: "Success",
                        tournament: {
                            id: String(t.id),
                            start_date: "2026-12-29",
                            start_time: "18:00:00",
                            registration_fee: t.fee,
                            winning_amount: t.prize,
                            name: t.name,
                            max_player: String(t.max),
                            total_participants: String(t.joined),
                            rounds,
                            prizes,
                        },
                        code: 200,
                    });
                }),
        },
        {
            method: "POST",
            path: "/api/rummy-tournament/participate",
            choose: (rec) =>
                authorised(rec, (form) => {
                    const user = ctx.session(form, "user_id");
                    if (!user) return ctx.json({ message: "Invalid user", code: 406 });
                    const t = byId(form.tournament_id);
                    if (!t || t.status !== 0) return ctx.json({ message: "Registration is closed", code: 201 });
                    if (t.full) return ctx.json({ message: "Tournament is full", code: 201 });
                    if (registered.has(`${user.id}/${t.id}`)) return ctx.json({ message: "Already joined", code: 201 });
                    registered.add(`${user.id}/${t.id}`);
                    return ctx.json({ message: "Success", code: 200 });
                }),
        },
        {
            method: "GET",
            path: "/api/rummy-tournament/winners/",
            prefix: true,
            choose: (rec) => {
                if (rec.headers.token !== ctx.data.apiToken) return ctx.json({ message: "Unauthorized", code: 401 }, 401);
                const t = byId(rec.path.split("?")[0].slice("/api/rummy-tournament/winners/".length));
                if (!t || !t.completed) return ctx.json({ message: "The winners are not declared yet", winners: [], code: 201 });
                const winners = WINNERS.map((w) => Object.assign({ tournament_id: t.id, round: ROUNDS.length, is_ticket_win: 0, profile_pic: "" }, w));
                return ctx.json({ message: "Success", winners, code: 200 });
            },
        },
    ];
}

module.exports = { replies };
