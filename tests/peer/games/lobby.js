// The home screen's lobby demo server: the notification list (with their pictures); the welcome-bonus
// calendar of seven days, today's bonus already collected by the demo user (a test that plays a new day
// scripts the calendar's and the collection's replies); the players the demo user referred, by level; and the
// support tickets, a new one kept as "Pending".
"use strict";

const { picture } = require("../demo/pictures");

const NOTIFICATIONS = [
    { id: "1", msg: "Weekend cashback: 10% back on every deposit", image: "notice_cashback.png", url: "", added_date: "2024-03-05 14:07:00" },
    { id: "2", msg: "New tournament every evening at 8 PM", image: "notice_tournament.png", url: "", added_date: "2024-03-06 09:30:00" },
    { id: "3", msg: "Maintenance finished, thank you for waiting", image: "notice_maintenance.png", url: "", added_date: "06/03/2024 23:10" },
    { id: "4", msg: "Invite friends and earn on their games", image: "notice_referral.png", url: "", added_date: "2024-03-07 20:45:10" },
];
const WELCOME_BONUS = [10, 20, 30, 40, 50, 75, 100].map((coin, i) => ({
    id: String(i + 1),
    coin: coin.toFixed(2),
    game_played: "0",
    added_date: "2024-03-01 00:00:00",
    updated_date: "2024-03-01 00:00:00",
}));

const REFERRALS = [
    { id: "31", user_id: "1001", referred_user_id: "2101", coin: "25.00", added_date: "2024-03-02 18:20:00", name: "Ravi Kumar", refer_count: "1", level: "0" },
    { id: "32", user_id: "1001", referred_user_id: "2102", coin: "12.50", added_date: "2024-03-04 08:05:00", name: "Meera Shah", refer_count: "1", level: "0" },
    { id: "41", user_id: "1001", referred_user_id: "3107", coin: "4.75", added_date: "2024-03-06 19:40:00", name: "Arjun Das", refer_count: "1", level: "1" },
];

function isPicture(base64) {
    const bytes = Buffer.from(base64 || "", "base64");
    return (bytes.length > 8 && bytes.readUInt32BE(0) === 0x89504e47) || (bytes.length > 3 && bytes[0] === 0xff && bytes[1] === 0xd8);
}

function replies(ctx) {
    const { json, formOf, data } = ctx;
    const tickets = [
        { id: "61", user_id: "1001", description: "Deposit not credited yet", img: "ticket_61.png", status: "2", category: "2", reply: "Credited", added_date: "2024-03-03 10:15:00", updated_date: "2024-03-03 12:00:00", isDeleted: "0" },
    ];
    const now = () => new Date().toISOString().slice(0, 19).replace("T", " ");
    const handlers = {
        "/api/User/reffer_level": (form) => {
            const rows = REFERRALS.filter((r) => r.level === form.level);
            return json({ refferearnlog: rows, message: rows.length ? "Success" : "No referrals", code: 200 });
        },
        "/api/User/getTickets": () => json({ message: "Success", tickets, code: 200 }),
        "/api/User/createTicket": (form) => {
            if (!form.description || !["1", "2", "3"].includes(form.category)) return json({ message: "Description and category are required", code: 406 });
            if (!isPicture(form.img)) return json({ message: "The screenshot must be a PNG or JPEG picture", code: 406 });
            const id = String(61 + tickets.length);
            tickets.push({ id, user_id: "1001", description: form.description, img: `ticket_${id}.png`, status: "0", category: form.category, reply: "", added_date: now(), updated_date: now(), isDeleted: "0" });
            return json({ message: `Ticket #${id} created, our team will reply soon`, code: 200 });
        },
        "/api/User/getNotifications": () =>
            json({ message: "Success", notification: NOTIFICATIONS.map((n) => Object.assign({ updated_date: n.added_date, isDeleted: "0" }, n)), code: 200 }),
        "/api/User/welcome_bonus": () =>
            json({ message: "Success", today_collected: "1", collected_days: 3, welcome_bonus: WELCOME_BONUS, code: 200 }),
        "/api/User/collect_welcome_bonus": () => json({ message: "Today's bonus is already collected", code: 406 }),
    };
    const posts = Object.entries(handlers).map(([p, handle]) => ({
        method: "POST",
        path: p,
        choose: (rec) => {
            if (rec.headers.token !== data.apiToken) return json({ message: "Unauthorized", code: 401 }, 401);
            const form = formOf(rec);
            return ctx.session(form, "user_id") ? handle(form) : json({ message: "Invalid user", code: 403 });
        },
    }));
    const pictures = NOTIFICATIONS.map((n) => ({
        method: "GET",
        path: `/uploads/images/${n.image}`,
        contentType: "image/png",
        base64: picture("banner", n.image).toString("base64"),
    }));
    return [...posts, ...pictures];
}

module.exports = { replies };
