// The wallet's demo server: deposit plans, gateway orders (a UPI payment link, or a crypto address),
// the operator's QRs for manual UPI and USDT with proof, two payment agents taking proofs, the deposit
// history, redeem options, withdrawals that move the demo user's balances, the withdrawal log, the
// statement and a few game histories.
"use strict";

const { picture } = require("../demo/pictures");

const PLANS = [
    { id: "3", coin: "1100", price: "1000", title: "Gold" },
    { id: "1", coin: "100", price: "100", title: "Starter" },
    { id: "2", coin: "550", price: "500", title: "Silver" },
];
const REDEEM = [
    { id: "11", amount: "100", coin: "100", title: "Small" },
    { id: "12", amount: "500", coin: "500", title: "Medium" },
];
const QR_PATH = "/uploads/qr/operator-upi.png";
const USDT_QR_PATH = "/uploads/qr/operator-usdt.png";
const AGENTS = [
    { id: "41", user_id: "1001", name: "Ramesh Payments", image: "agent_qr_41.png", created_at: "2024-03-01 09:00:00", updated_at: "2024-03-01 09:00:00", isDeleted: "0" },
    { id: "42", user_id: "1001", name: "Sunita Cash Point", image: "agent_qr_42.png", created_at: "2024-03-02 09:00:00", updated_at: "2024-03-02 09:00:00", isDeleted: "0" },
];

const money = (n) => (Math.round(n * 100) / 100).toFixed(2);
const now = () => new Date().toISOString().slice(0, 19).replace("T", " ");

function replies(ctx) {
    const { json, formOf, data } = ctx;
    const invalidSession = json({ message: "Invalid user", code: 403 });
    const purchases = [
        { id: "501", plan_id: "1", coin: "100", price: "100", status: "1", utr: "", added_date: "2024-03-05 19:30:00" },
        { id: "502", plan_id: "", coin: "250", price: "250", status: "0", utr: "UTR250", added_date: "2024-03-06 09:05:00" },
    ];
    const withdrawals = [{ id: "701", redeem_id: "11", coin: "100", status: "1", created_date: "2024-02-20 11:15:00" }];
    const statement = [
        { id: "9001", source: "Add Cash", source_id: "501", amount: "100", current_wallet: "1250.00", added_date: "2024-03-05 19:31:00" },
        { id: "9002", source: "Teen Patti", source_id: "88", amount: "-20", current_wallet: "1230.00", added_date: "2024-03-06 20:00:00" },
    ];
    let nextOrder = 8001;
    const COIN_MINIMUMS = { usdttrc20: 12.5, btc: 0.00021, eth: 0.0042 };
    let nextWithdrawal = 702;

    const withdraw = (user, amount, kind) => {
        const balanceKey = { winning_wallet: "winning_wallet", bonus_wallet: "bonus_wallet", unutilized_wallet: "unutilized_wallet" }[kind];
        const available = Number(user[balanceKey] || 0);
        if (!(amount > 0)) return json({ message: "Invalid amount", code: 406 });
        if (amount > available) return json({ message: "Insufficient balance", code: 406 });
        user[balanceKey] = money(available - amount);
        user.wallet = money(Number(user.wallet) - amount);
        withdrawals.push({ id: String(nextWithdrawal++), redeem_id: "", coin: money(amount), status: "0", created_date: now() });
        statement.push({ id: String(9000 + statement.length + 1), source: "Withdraw", source_id: String(nextWithdrawal - 1), amount: money(-amount), current_wallet: user.wallet, added_date: now() });
        return json({ message: "Withdrawal request placed successfully", code: 200 });
    };

    const betLog = (rows) => json({ GameLog: rows, MinRedeem: "100", message: "Success", code: 200 });
    const handlers = {
        "/api/plan": (form, user) => json({ code: 200, message: "Success", PlanDetails: PLANS }),
        "/api/Plan/Place_Order_Upi_Gateway": (form, user) => {
            if (!(Number(form.amount) > 0)) return json({ message: "Amount must be above 0", code: 406 });
            const order = nextOrder++;
            const link = `upi://pay?pa=demo@upi&pn=Demo&am=${encodeURIComponent(form.amount)}&tr=${order}`;
            return json({ order_id: order, Total_Amount: form.amount, intent_url: link, intentData: link, message: "Order placed", code: 200 });
        },
        // The crypto gateway: an address to pay the amount's worth of USDT to, at a fixed demo rate.
        "/api/Plan/Place_Order_NowPayment": (form) => {
            // Without an amount it is an order for the named coin at the gateway's minimum.
            if (form.amount === undefined) {
                const minimum = COIN_MINIMUMS[String(form.coin || "").toLowerCase()];
                if (minimum === undefined) return json({ message: "Coin not supported", code: 400 });
                const order = nextOrder++;
                return json({ order_id: order, Total_Amount: "", payment_id: `np-${order}`, pay_address: `TXdemo${form.coin.toLowerCase()}Coin7d2e`, pay_amount: minimum, coin_type: form.coin.toLowerCase(), message: "Order placed", code: 200 });
            }
            if (!/^\d+(\.\d{1,2})?$/.test(form.amount || "") || !(Number(form.amount) > 0))
                return json({ message: "Amount must be above 0", code: 406 });
            const order = nextOrder++;
            return json({ order_id: order, Total_Amount: form.amount, payment_id: `np-${order}`, pay_address: "TXdemoUsdtWallet8a1f3cQ", pay_amount: Number((Number(form.amount) / 80).toFixed(6)), coin_type: "usdttrc20", message: "Order placed", code: 200 });
        },
        "/api/Plan/get_usdt_qr": (form, user, rec) =>
            json({ code: 200, message: "Success", qr_image: `http://${rec.headers.host}${USDT_QR_PATH}`, upi_id: "", usdt_address: "TXoperatorUsdt5f9e2dQ" }),
        "/api/User/get_payment_method_by_user_id": () => json({ message: "Success", code: 200, agent_name: "", data: AGENTS }),
        "/api/User/addPaymentProof": (form) => {
            if (!AGENTS.some((a) => a.id === form.agent_id)) return json({ message: "Unknown agent", code: 404 });
            if (!form.txn_id || !form.image) return json({ message: "UTR and screenshot are required", code: 406 });
            return json({ message: "Payment proof sent to the agent", Utr: form.txn_id, code: 200 });
        },
        "/api/Plan/get_qr": (form, user, rec) =>
            json({ code: 200, message: "Success", qr_image: `http://${rec.headers.host}${QR_PATH}`, upi_id: "demo@upi" }),
        "/api/Plan/addcash": (form, user) => {
            if (!form.utr || !form.ss_image) return json({ message: "UTR and screenshot are required", code: 406 });
            if (!(Number(form.price) > 0)) return json({ message: "Amount must be above 0", code: 406 });
            purchases.push({ id: String(500 + purchases.length + 1), plan_id: "", coin: form.price, price: form.price, status: "0", utr: form.utr, added_date: now() });
            return json({ message: "Payment proof submitted, it will be checked soon", Utr: form.utr, code: 200 });
        },
        "/api/User/purchase_history": (form, user) =>
            json({ message: "Success", purchase_history: purchases.map((p) => Object.assign({ user_id: user.id }, p)), code: 200 }),
        "/api/Redeem/list": () => json({ List: REDEEM, message: "Success", code: 200 }),
        "/api/Redeem/Withdraw": (form, user) => {
            const option = REDEEM.find((r) => r.id === form.redeem_id);
            if (!option) return json({ message: "Invalid redeem option", code: 404 });
            return withdraw(user, Number(option.amount), form.wallet_type);
        },
        "/api/Redeem/Withdraw_custom": (form, user) => {
            // A whole amount or one with one or two decimals, nothing the number reader merely accepts.
            if (!/^\d+(\.\d{1,2})?$/.test(form.amount || "")) return json({ message: "Invalid amount", code: 406 });
            return withdraw(user, Number(form.amount), "winning_wallet");
        },
        "/api/User/withdrawal_log": (form, user) =>
            json({ message: "Success", data: withdrawals.map((w) => Object.assign({ user_id: user.id, mobile: user.mobile }, w)), code: 200 }),
        "/api/User/getStatement": (form, user) =>
            json({ message: "Success", statement: statement.map((s) => Object.assign({ user_id: user.id }, s)), code: 200 }),
        "/api/User/aviator_myHistory": () =>
            json({ game_data: [{ id: "1", amount: "50", user_amount: "95", comission_amount: "5", added_date: "2024-03-06 21:10:00" }], code: 200 }),
        "/api/User/wallet_history_dragon": () =>
            betLog([{ id: "2", dragon_tiger_id: "40", amount: "20", user_amount: "38", comission_amount: "2", added_date: "2024-03-06 21:00:00" }]),
        "/api/User/wallet_history_roulette": () => betLog([]),
        "/api/User/teenpatti_gamelog_history": () =>
            json({ TeenPattiGameLog: [{ game_id: "88", invest: "20", winning_amount: "0", admin_commission: "0", added_date: "2024-03-06 20:00:00" }], message: "Success", code: 200 }),
        "/api/User/rummy_gamelog_history": () =>
            json({ RummyGameLog: [{ game_id: "5521", amount: "10", user_amount: "18", comission_amount: "2", added_date: "2024-03-04 08:45:00" }], message: "Success", code: 200 }),
    };

    const posts = Object.entries(handlers).map(([p, handle]) => ({
        method: "POST",
        path: p,
        choose: (rec) => {
            if (rec.headers.token !== data.apiToken) return json({ message: "Unauthorized", code: 401 }, 401);
            const form = formOf(rec);
            // The USDT history asks by the player's id alone, behind the header token.
            const user =
                form.token === undefined && p === "/api/User/purchase_history"
                    ? ctx.users.find((u) => u.id === form.user_id)
                    : ctx.session(form, "user_id");
            return user ? handle(form, user, rec) : invalidSession;
        },
    }));
    const qr = { method: "GET", path: QR_PATH, contentType: "image/png", base64: picture("emblem", "operator-upi").toString("base64") };
    const usdtQr = { method: "GET", path: USDT_QR_PATH, contentType: "image/png", base64: picture("emblem", "operator-usdt").toString("base64") };
    const agentQrs = AGENTS.map((a) => ({ method: "GET", path: `/uploads/banner/${a.image}`, contentType: "image/png", base64: picture("emblem", a.image).toString("base64") }));
    return [...posts, qr, usdtQr, ...agentQrs];
}

module.exports = { replies };
