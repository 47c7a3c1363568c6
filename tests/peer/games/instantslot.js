// The instant slot's demo server: "/api/user/slot_spin" takes the bet from the player's wallet and answers
// the next win of a scripted sequence; "/api/user/slot_payout" adds the win to the wallet when the client
// reports exactly that win, to the cent. A payout that differs, or one for a spin that won nothing, is
// refused with code 406, and a bet above the balance with code 402.
"use strict";

// Wins of successive spins, round and round, in multiples of the bet per line (the bet over the lines, which
// max_amount carries as bet x lines), rounded to the cent: at 10 over 9 lines 45 is 50.00, 15 is 16.67 and
// 10 is 11.11.
const WIN_SEQUENCE = [45, 0, 15, 90, 0, 10];

function money(value) {
    return value.toFixed(2);
}

function replies(ctx) {
    let spins = 0;
    // The spin of each user that still awaits its payout: its id and its win.
    const openSpins = new Map();
    const spin = (form) => {
        const user = ctx.session(form, "user_id");
        if (!user) return ctx.json({ message: "Invalid user", code: 403 });
        const amount = Number(form.amount);
        if (!Number.isInteger(amount) || amount <= 0) return ctx.json({ message: "Invalid amount", code: 406 });
        const wallet = Number(user.wallet);
        if (amount > wallet) return ctx.json({ message: "Insufficient balance", code: 402 });
        const lines = Number(form.max_amount) / amount;
        const perLine = Number.isFinite(lines) && lines > 0 ? amount / lines : amount;
        const win = Math.round(WIN_SEQUENCE[spins % WIN_SEQUENCE.length] * perLine * 100) / 100;
        spins += 1;
        user.wallet = money(wallet - amount);
        const slotId = `SLOT${1000 + spins}`;
        if (win > 0) openSpins.set(user.id, { slotId, win });
        else openSpins.delete(user.id);
        return ctx.json({ win_amount: win, message: "Success", bet_id: spins, wallet: Number(user.wallet), slot_id: slotId, code: 200 });
    };
    const payout = (form) => {
        const user = ctx.session(form, "user_id");
        if (!user) return ctx.json({ message: "Invalid user", code: 403 });
        const open = openSpins.get(user.id);
        if (!open || open.slotId !== form.slot_id) return ctx.json({ message: "Unknown spin", code: 406 });
        if (form.payout !== money(open.win)) return ctx.json({ message: "Payout does not match the win", code: 406 });
        openSpins.delete(user.id);
        user.wallet = money(Number(user.wallet) + open.win);
        return ctx.json({ win_amount: open.win, message: "Success", bet_id: 0, wallet: Number(user.wallet), slot_id: form.slot_id, code: 200 });
    };
    const token = ctx.data.apiToken;
    const guarded = (handle) => (rec) =>
        rec.headers.token === token ? handle(ctx.formOf(rec)) : ctx.json({ message: "Unauthorized", code: 401 }, 401);
    return [
        { method: "POST", path: "/api/user/slot_spin", choose: guarded(spin) },
        { method: "POST", path: "/api/user/slot_payout", choose: guarded(payout) },
    ];
}

module.exports = { replies };
