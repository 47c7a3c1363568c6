// Demo data for `server.js --demo`, built from demo/demo.json: the account road's replies over a small
// in-memory user table (login, sign-up, guest login, password reset, profile, settings, game switches,
// bots, wallet, tournament types), the pictures those replies name (drawn by demo/pictures.js) and the
// content host's bundles as the build packed them.
"use strict";

const fs = require("fs");
const path = require("path");
const { picture } = require("./demo/pictures");
const { documentPicture } = require("./demo/documents");

const REPO = path.resolve(__dirname, "..", "..");
// Where the build leaves the packed bundles and their catalogue (CLIENT_CONTENT_DIR overrides).
const CONTENT_DIRS = [path.join(REPO, "build", "release", "content", "host"), path.join(REPO, "build", "asan", "content", "host")];

// The text fields of a recorded request, whatever its body kind.
function formOf(rec) {
    const form = {};
    for (const part of rec.multipart || []) if (part.name !== null && part.value !== undefined) form[part.name] = part.value;
    for (const field of rec.urlencoded || []) form[field.name] = field.value;
    if (rec.jsonText) {
        try {
            Object.assign(form, JSON.parse(rec.jsonText));
        } catch (e) {
            // not JSON: no fields
        }
    }
    return form;
}

function json(body, status = 200) {
    return { status, json: body };
}

function accountReplies(data, ctx) {
    const users = data.users.map((u) => Object.assign({}, u));
    // Passwords live beside the user rows, never in them, so no reply can carry one.
    const passwords = new Map([[data.login.mobile, data.login.password]]);
    let nextId = 2001;
    const otpId = "5521";
    const otp = "1234";

    const newUser = (fields) => {
        const id = String(nextId++);
        const user = Object.assign({}, data.users[0], {
            id,
            name: fields.name,
            mobile: fields.mobile || "",
            email: fields.email || "",
            profile_pic: "",
            total_recharge: "0",
            referral_code: `DEMO${id}`,
            referred_by: fields.referral_code || "",
            wallet: "100.00",
            unutilized_wallet: "100.00",
            winning_wallet: "0.00",
            bonus_wallet: "0.00",
            game_played: "0",
            token: `demo-session-${id}`,
        });
        users.push(user);
        return user;
    };
    const byId = (id) => users.find((u) => u.id === id);
    // The user whose id (under idField) and session token the form carries.
    ctx.users = users;
    ctx.passwords = passwords;
    ctx.session = (form, idField) => session(form, idField);
    const session = (form, idField) => {
        const user = byId(form[idField]);
        return user && user.token === form.token ? user : null;
    };
    const profileOf = (user) => ({
        message: "Success",
        user_data: [user],
        user_kyc: user.id === data.users[0].id ? data.kyc : [],
        user_bank_details: user.id === data.users[0].id ? data.bank : [],
        avatar: data.avatars,
        setting: data.appSettings,
        notification_image: data.welcomeBanner,
        app_banner: data.banners,
        reward_info: data.rewardInfo,
        code: 200,
    });
    const invalidSession = json({ message: "Invalid user", code: 403 });

    const handlers = {
        "/api/User/login": (form) => {
            const user = users.find((u) => u.mobile === form.mobile);
            if (!user || passwords.get(form.mobile) !== form.password)
                return json({ message: "Invalid mobile number or password", code: 404 });
            return json(Object.assign(profileOf(user), { message: "Login Successfully" }));
        },
        "/api/User/register": (form) => {
            if (!form.mobile || !form.password || !form.name)
                return json({ message: "Name, mobile number and password are required", code: 400 });
            if (passwords.has(form.mobile)) return json({ message: "Mobile number already registered", code: 406 });
            const user = newUser(form);
            passwords.set(form.mobile, form.password);
            return json({ message: "Registered Successfully", user_id: user.id, token: user.token, code: 200 });
        },
        "/api/user/guest_register": (form) => {
            if (!form.unique_token) return json({ message: "unique_token is required", code: 400 });
            const user = newUser({ name: "" });
            user.name = `Guest${user.id}`;
            return json({ message: "Success", user_id: user.id, token: user.token, code: 200 });
        },
        "/api/User/forgot_password": (form) => {
            if (!passwords.has(form.mobile)) return json({ message: "Mobile number not registered", code: 404 });
            return json({ message: `OTP sent to ${form.mobile} (demo code ${otp})`, otp_id: otpId, code: 200 });
        },
        "/api/User/update_password": (form) => {
            if (form.otp !== otp || form.otp_id !== otpId || !passwords.has(form.mobile))
                return json({ message: "Invalid OTP", code: 406 });
            if (!form.new_password) return json({ message: "New password is required", code: 400 });
            passwords.set(form.mobile, form.new_password);
            return json({ message: "Password updated successfully", code: 200 });
        },
        "/api/User/profile": (form) => {
            // Most screens name the player "id"; the colour screen sends "user_id".
            const user = byId(form.id ?? form.user_id);
            if (!user) return invalidSession;
            if (user.token !== form.token)
                return json({ message: "You are logged in on another device", code: 411 });
            return json(profileOf(user));
        },
        "/api/user/setting": (form) => {
            if (!session(form, "user_id")) return invalidSession;
            // No welcome pop-up over the home screen unless a test scripts one.
            return json({
                message: "Success",
                notification_image: "",
                app_banner: data.banners,
                avatar: data.avatars,
                setting: data.adminSetting,
                code: 200,
            });
        },
        "/api/user/game_on_off": (form) => {
            if (!session(form, "id")) return invalidSession;
            return json({ message: "Success", game_setting: data.gameSetting, code: 200 });
        },
        "/api/User/randomBoatUsers": () => json({ List: data.bots, message: "Success", code: 200 }),
        "/api/User/wallet": (form) => {
            const user = session(form, "user_id");
            if (!user) return invalidSession;
            return json({
                message: "Success",
                wallet: user.wallet,
                winning_wallet: user.winning_wallet,
                unutilized_wallet: user.unutilized_wallet,
                bonus_wallet: user.bonus_wallet,
                code: 200,
            });
        },
        "/api/rummy-tournament/types": () => json({ message: "Success", data: data.tournamentTypes, code: 200 }),
    };

    return Object.entries(handlers).map(([p, handle]) => ({
        method: "POST",
        path: p,
        // Every POST of the system carries the deployment's API token.
        choose: (rec) =>
            rec.headers.token === data.apiToken
                ? handle(formOf(rec))
                : json({ message: "Unauthorized", code: 401 }, 401),
    }));
}

function pictureReplies(data) {
    const pictures = [];
    const add = (folder, name, kind) => pictures.push({ folder, name, draw: () => picture(kind, name) });
    // A document picture carries its holder's name and number, as the photo of the real one would.
    const addDocument = (name, kind, details) =>
        pictures.push({ folder: "/data/post/", name, draw: () => documentPicture(kind, details) });
    const holderOf = (userId) => (data.users.find((u) => u.id === userId) || { name: "" }).name.toUpperCase();
    for (const u of data.users) if (u.profile_pic) add("/data/post/", u.profile_pic, "face");
    for (const name of data.avatars) add("/data/post/", name, "face");
    for (const k of data.kyc) {
        addDocument(k.pan_img, "pan", { holder: holderOf(k.user_id), number: k.pan_no });
        addDocument(k.aadhar_img, "aadhaar", { holder: holderOf(k.user_id), number: k.aadhar_no });
    }
    for (const b of data.bank)
        addDocument(b.passbook_img, "passbook", { holder: b.acc_holder_name.toUpperCase(), number: b.acc_no,
            bank: b.bank_name.toUpperCase(), ifsc: b.ifsc_code });
    for (const b of data.banners) add("/uploads/banner/", b.banner, "banner");
    add("/uploads/images/", data.welcomeBanner, "banner");
    for (const t of data.tournamentTypes) add("/uploads/images/", t.image, "trophy");
    return pictures.map((p) => ({
        method: "GET",
        path: p.folder + p.name,
        contentType: "image/png",
        base64: p.draw().toString("base64"),
    }));
}

function contentStatic() {
    const candidates = process.env.CLIENT_CONTENT_DIR ? [process.env.CLIENT_CONTENT_DIR] : CONTENT_DIRS;
    const dir = candidates.find((d) => fs.existsSync(path.join(d, "catalog.json")));
    if (!dir) {
        console.error(`demo: no built content in ${candidates.join(" or ")}; build the client first`);
        return {};
    }
    return { "/content": dir };
}

// Each game's demo server lives in games/<game>.js and exports replies(ctx) (more scripted replies, as
// accountReplies gives) and sockets(ctx) (handlers on ctx.io for its namespaces: rounds, tables). ctx
// holds the demo data, the user rows, session(form, idField), json(body, status) and formOf(rec).
const GAMES_DIR = path.join(__dirname, "games");

function gameModules() {
    if (!fs.existsSync(GAMES_DIR)) return [];
    return fs
        .readdirSync(GAMES_DIR)
        .filter((f) => f.endsWith(".js"))
        .sort()
        .map((f) => require(path.join(GAMES_DIR, f)));
}

// Two games may answer one path (the instant slot and the slot room both bet on "/api/user/slot_spin"):
// the later game's reply goes first, and a choose that answers nothing hands the request to the earlier.
function chainSharedPaths(replies) {
    const chained = [];
    for (const reply of replies) {
        const earlier = chained.findIndex((r) => r.method === reply.method && r.path === reply.path);
        if (earlier < 0 || typeof reply.choose !== "function" || typeof chained[earlier].choose !== "function") {
            chained.push(reply);
            continue;
        }
        const first = reply.choose;
        const second = chained[earlier].choose;
        chained[earlier] = { ...reply, choose: (rec) => first(rec) || second(rec) };
    }
    return chained;
}

function loadDemo(file) {
    const data = JSON.parse(fs.readFileSync(file, "utf8"));
    const ctx = { data, json, formOf };
    const account = accountReplies(data, ctx);
    const games = gameModules();
    const gameReplies = chainSharedPaths(games.flatMap((g) => (g.replies ? g.replies(ctx) : [])));
    return {
        apiToken: data.apiToken,
        replies: [...(data.replies || []), ...account, ...gameReplies, ...pictureReplies(data)],
        static: Object.assign({}, data.static || {}, contentStatic()),
        games,
        ctx,
    };
}

module.exports = { loadDemo };
