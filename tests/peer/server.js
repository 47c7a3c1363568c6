#!/usr/bin/env node
// Stand-in for the admin host, the socket host and the content host, bound to loopback only.
// Tests script it through the control API under /__peer/ and read back what it received.
//
//   node server.js [--port-file FILE] [--demo] [--ping-interval MS] [--ping-timeout MS] [--exit-with-stdin]
//                  [--tls-cert PEM --tls-key PEM]
//   node server.js --print-demo-token
"use strict";

const fs = require("fs");
const http = require("http");
const https = require("https");
const path = require("path");
const express = require("express");
const { Server } = require("socket.io");

const CONTROL = "/__peer";
const DEMO_FILE = path.join(__dirname, "demo", "demo.json");

function parseArgs(argv) {
    const args = {
        portFile: null,
        demo: false,
        printDemoToken: false,
        exitWithStdin: false,
        pingInterval: 25000,
        pingTimeout: 20000,
    };
    for (let i = 0; i < argv.length; ++i) {
        const a = argv[i];
        if (a === "--port-file") args.portFile = argv[++i];
        else if (a === "--demo") args.demo = true;
        else if (a === "--exit-with-stdin") args.exitWithStdin = true;
        else if (a === "--print-demo-token") args.printDemoToken = true;
        else if (a === "--ping-interval") args.pingInterval = Number(argv[++i]);
        else if (a === "--ping-timeout") args.pingTimeout = Number(argv[++i]);
        else if (a === "--tls-cert") args.tlsCert = argv[++i];
        else if (a === "--tls-key") args.tlsKey = argv[++i];
        else {
            console.error(`unknown argument ${a}`);
            process.exit(2);
        }
    }
    return args;
}

function loadDemo() {
    return JSON.parse(fs.readFileSync(DEMO_FILE, "utf8"));
}

const args = parseArgs(process.argv.slice(2));
if (args.printDemoToken) {
    process.stdout.write(`${loadDemo().apiToken}\n`);
    process.exit(0);
}

const started = process.hrtime.bigint();
const now = () => Number(process.hrtime.bigint() - started) / 1e6;

// ---- scripted state ------------------------------------------------------------------------------------

const state = {
    replies: new Map(), // "METHOD path" -> { standing, queue: [] }
    prefixReplies: [], // [{ method, prefix, reply }]
    statics: [], // [{ prefix, dir }]
    acks: new Map(), // "namespace event" -> { args, delayMs }
    rejects: new Map(), // namespace -> { message, data }
    holds: new Map(), // namespace -> { delayMs } (no delayMs: never confirmed)
    pingsPaused: false,
    socketsDown: false,
    recordEmits: true,
    emitCounts: new Map(), // "namespace event" -> emits received, kept while recording is off too
};
const records = { http: [], sockets: [], handshakes: [], pongs: [] };
let nextSocketRecord = 1;

function resetState() {
    state.replies.clear();
    state.prefixReplies = [];
    state.statics = [];
    state.acks.clear();
    state.rejects.clear();
    state.holds.clear();
    if (state.pingsPaused) resumePings();
    io.engine.opts.pingInterval = args.pingInterval;
    io.engine.opts.pingTimeout = args.pingTimeout;
    state.socketsDown = false;
    state.recordEmits = true;
    state.emitCounts.clear();
    records.http = [];
    records.sockets = [];
    records.handshakes = [];
    records.pongs = [];
}

// Game servers attach their namespace handlers once per process, whatever the resets.
const demoSocketsAttached = new Set();

function applyDemo() {
    const demo = require("./demo").loadDemo(DEMO_FILE);
    for (const r of demo.replies || []) setReply(r);
    for (const game of demo.games || []) {
        if (!game.sockets || demoSocketsAttached.has(game)) continue;
        demoSocketsAttached.add(game);
        game.sockets(Object.assign({ io }, demo.ctx));
    }
    for (const [prefix, dir] of Object.entries(demo.static || {}))
        state.statics.push({ prefix, dir: path.resolve(path.dirname(DEMO_FILE), dir) });
}

function setReply(r) {
    const method = (r.method || "POST").toUpperCase();
    if (r.prefix) {
        state.prefixReplies.push({ method, prefix: r.path, reply: r });
        return;
    }
    const key = `${method} ${r.path}`;
    if (!state.replies.has(key)) state.replies.set(key, { standing: null, queue: [] });
    const slot = state.replies.get(key);
    if (r.once) slot.queue.push(r);
    else slot.standing = r;
}

function findReply(method, rawPath) {
    const pathOnly = rawPath.split("?")[0];
    for (const key of [`${method} ${rawPath}`, `${method} ${pathOnly}`, `ANY ${rawPath}`, `ANY ${pathOnly}`]) {
        const slot = state.replies.get(key);
        if (!slot) continue;
        if (slot.queue.length) return slot.queue.shift();
        if (slot.standing) return slot.standing;
    }
    for (let i = state.prefixReplies.length - 1; i >= 0; --i) {
        const p = state.prefixReplies[i];
        if ((p.method === method || p.method === "ANY") && pathOnly.startsWith(p.prefix)) return p.reply;
    }
    return null;
}

// ---- HTTP: recording and scripted replies --------------------------------------------------------------

function readBody(req) {
    return new Promise((resolve) => {
        const chunks = [];
        req.on("data", (c) => chunks.push(c));
        req.on("end", () => resolve(Buffer.concat(chunks)));
        req.on("error", () => resolve(Buffer.concat(chunks)));
    });
}

// Form fields in wire order, decoded the way a server framework would ("+" is a space).
function parseUrlEncoded(text) {
    if (text === "") return [];
    const decode = (s) => {
        try {
            return decodeURIComponent(s.replace(/\+/g, " "));
        } catch (e) {
            return s;
        }
    };
    return text.split("&").map((pair) => {
        const eq = pair.indexOf("=");
        const name = eq < 0 ? pair : pair.slice(0, eq);
        const value = eq < 0 ? "" : pair.slice(eq + 1);
        return { name: decode(name), value: decode(value) };
    });
}

// Parts in wire order with their own headers, parsed by hand so nothing (a part's charset, a quoted
// boundary) is normalised away before a test looks at it.
function parseMultipart(contentType, body) {
    const m = /boundary=("?)([^";]+)\1/i.exec(contentType);
    if (!m) return { boundary: null, parts: [], error: "no boundary" };
    const boundary = m[2];
    const delimiter = Buffer.from(`--${boundary}`, "latin1");
    const parts = [];
    let at = body.indexOf(delimiter);
    if (at < 0) return { boundary, parts, error: "no delimiter" };
    for (;;) {
        at += delimiter.length;
        if (body.slice(at, at + 2).toString("latin1") === "--") return { boundary, parts, error: null };
        at += 2; // CRLF after the delimiter
        const next = body.indexOf(Buffer.from(`\r\n--${boundary}`, "latin1"), at);
        if (next < 0) return { boundary, parts, error: "unterminated part" };
        const part = body.slice(at, next);
        const split = part.indexOf("\r\n\r\n");
        const headText = split < 0 ? part.toString("latin1") : part.slice(0, split).toString("latin1");
        const value = split < 0 ? Buffer.alloc(0) : part.slice(split + 4);
        const headers = {};
        for (const line of headText.split("\r\n")) {
            const colon = line.indexOf(":");
            if (colon > 0) headers[line.slice(0, colon).trim().toLowerCase()] = line.slice(colon + 1).trim();
        }
        const disposition = headers["content-disposition"] || "";
        const name = /\bname="([^"]*)"/.exec(disposition);
        const filename = /\bfilename="([^"]*)"/.exec(disposition);
        const entry = {
            name: name ? Buffer.from(name[1], "latin1").toString("utf8") : null,
            contentType: headers["content-type"] || null,
            headers,
        };
        if (filename) {
            entry.filename = Buffer.from(filename[1], "latin1").toString("utf8");
            entry.base64 = value.toString("base64");
        } else {
            entry.value = value.toString("utf8");
        }
        parts.push(entry);
        at = next + 2;
    }
}

async function recordRequest(req) {
    const body = await readBody(req);
    const rec = {
        time: now(),
        method: req.method,
        path: req.originalUrl,
        httpVersion: req.httpVersion,
        remotePort: req.socket.remotePort,
        headers: req.headers,
        rawHeaders: req.rawHeaders,
        contentType: req.headers["content-type"] || null,
        bodyBase64: body.toString("base64"),
    };
    const type = (rec.contentType || "").toLowerCase();
    if (type.startsWith("multipart/form-data")) {
        const { boundary, parts, error } = parseMultipart(rec.contentType, body);
        rec.boundary = boundary;
        rec.multipart = parts;
        if (error) rec.multipartError = error;
    } else if (type.startsWith("application/x-www-form-urlencoded")) {
        rec.urlencoded = parseUrlEncoded(body.toString("latin1"));
    } else if (type.startsWith("application/json")) {
        rec.jsonText = body.toString("utf8");
    }
    if (!rec.multipart && !rec.urlencoded) rec.bodyText = body.toString("utf8");
    records.http.push(rec);
    return rec;
}

function replyBody(r) {
    if (r.base64 !== undefined) return { bytes: Buffer.from(r.base64, "base64"), type: "application/octet-stream" };
    if (r.text !== undefined) return { bytes: Buffer.from(String(r.text), "utf8"), type: "text/plain; charset=utf-8" };
    if (r.json !== undefined) return { bytes: Buffer.from(JSON.stringify(r.json), "utf8"), type: "application/json" };
    return { bytes: Buffer.alloc(0), type: null };
}

const STATUS_TEXT = http.STATUS_CODES;

// Written by hand where Node would refuse (a body on a 304) or where the reply must break off midway.
function writeRawReply(res, status, headers, bytes, truncate) {
    const socket = res.socket;
    const announced = truncate ? bytes.length + Math.max(16, bytes.length) : bytes.length;
    let head = `HTTP/1.1 ${status} ${STATUS_TEXT[status] || "Status"}\r\n`;
    for (const [k, v] of Object.entries(headers)) head += `${k}: ${v}\r\n`;
    head += `Content-Length: ${announced}\r\nConnection: close\r\n\r\n`;
    socket.write(Buffer.concat([Buffer.from(head, "latin1"), bytes]), () => {
        if (truncate) socket.destroy();
        else socket.end();
    });
}

function sendReply(req, res, r) {
    const status = r.status || 200;
    const { bytes, type } = replyBody(r);
    const headers = Object.assign({}, r.headers || {});
    const contentType = r.contentType || type;
    if (contentType) headers["Content-Type"] = contentType;
    const noBodyStatus = status === 204 || status === 304 || (status >= 100 && status < 200);
    if (r.truncate || (noBodyStatus && bytes.length > 0)) {
        writeRawReply(res, status, headers, bytes, !!r.truncate);
        return;
    }
    res.status(status);
    for (const [k, v] of Object.entries(headers)) res.setHeader(k, v);
    if (r.chunked) {
        // No length announced: Node frames the body with chunked transfer coding, a few chunks at a time.
        const step = Math.max(1, Math.ceil(bytes.length / 3));
        const writeFrom = (at) => {
            if (at >= bytes.length) return res.end();
            res.write(bytes.slice(at, at + step));
            setTimeout(() => writeFrom(at + step), 5);
        };
        writeFrom(0);
        return;
    }
    res.setHeader("Content-Length", bytes.length);
    res.end(bytes);
}

function serveStatic(req, res) {
    let pathOnly;
    try {
        pathOnly = decodeURIComponent(req.originalUrl.split("?")[0]);
    } catch (e) {
        return false;
    }
    for (const s of state.statics) {
        if (!pathOnly.startsWith(s.prefix)) continue;
        const file = path.resolve(s.dir, "." + pathOnly.slice(s.prefix.length));
        if (!file.startsWith(s.dir + path.sep)) continue;
        if (fs.existsSync(file) && fs.statSync(file).isFile()) {
            res.status(200).setHeader("Content-Type", "application/octet-stream");
            res.end(fs.readFileSync(file));
            return true;
        }
    }
    return false;
}

// ---- control API -----------------------------------------------------------------------------------------

const control = express.Router();
control.use(express.json({ limit: "50mb" }));
control.post("/reset", (req, res) => {
    resetState();
    if (req.body && req.body.demo) applyDemo();
    res.json({ ok: true });
});
control.post("/reply", (req, res) => {
    const list = Array.isArray(req.body) ? req.body : [req.body];
    for (const r of list) setReply(r);
    res.json({ ok: true });
});
control.post("/static", (req, res) => {
    state.statics.push({ prefix: req.body.prefix, dir: path.resolve(req.body.dir) });
    res.json({ ok: true });
});
control.get("/records", (req, res) => res.json(records));
control.post("/config", (req, res) => {
    const b = req.body || {};
    if (b.pingInterval !== undefined) io.engine.opts.pingInterval = b.pingInterval;
    if (b.pingTimeout !== undefined) io.engine.opts.pingTimeout = b.pingTimeout;
    res.json({ ok: true, pingInterval: io.engine.opts.pingInterval, pingTimeout: io.engine.opts.pingTimeout });
});
control.post("/emit", (req, res) => {
    const b = req.body;
    const targets = findSockets(b.namespace, b.socketId);
    for (const { socket, rec } of targets) {
        const argsList = b.args || [];
        if (b.ack) {
            socket.emit(b.event, ...argsList, (...ackArgs) =>
                rec.serverAcks.push({ time: now(), event: b.event, args: ackArgs })
            );
        } else {
            socket.emit(b.event, ...argsList);
        }
    }
    res.json({ ok: true, count: targets.length });
});
// Many events at once, for benchmarks: `count` emits of the same event and arguments.
control.post("/flood", (req, res) => {
    const b = req.body;
    const targets = findSockets(b.namespace, b.socketId);
    const start = now();
    for (const { socket } of targets) for (let i = 0; i < b.count; ++i) socket.emit(b.event, ...(b.args || []));
    res.json({ ok: true, count: targets.length, elapsedMs: now() - start });
});
// Stops keeping emits in the socket records (a benchmark sends too many to keep).
control.post("/recording", (req, res) => {
    state.recordEmits = !!req.body.emits;
    res.json({ ok: true });
});
// How many emits of each event every socket of a namespace has sent since the last reset.
control.get("/emit-counts", (req, res) => res.json(Object.fromEntries(state.emitCounts)));
// A frame written straight to the websocket, bypassing the parsers: for malformed-input tests.
control.post("/raw", (req, res) => {
    const b = req.body;
    const targets = findSockets(b.namespace, b.socketId);
    const conns = new Set(targets.map((t) => t.socket.conn));
    for (const conn of conns) {
        const ws = conn.transport && conn.transport.socket;
        if (!ws || typeof ws.send !== "function") continue;
        if (b.base64 !== undefined) ws.send(Buffer.from(b.base64, "base64"), { binary: true });
        else if (b.fragments !== undefined)
            b.fragments.forEach((part, i) => ws.send(String(part), { binary: false, fin: i === b.fragments.length - 1 }));
        else if (b.ping !== undefined) ws.ping(String(b.ping));
        else if (b.close !== undefined) ws.close(b.close);
        else ws.send(String(b.frame), { binary: false });
    }
    res.json({ ok: true, count: conns.size });
});
control.post("/disconnect", (req, res) => {
    const b = req.body;
    const targets = findSockets(b.namespace, b.socketId);
    for (const { socket } of targets) {
        if (b.drop) {
            const ws = socket.conn.transport && socket.conn.transport.socket;
            if (ws && typeof ws.terminate === "function") ws.terminate();
        } else {
            socket.disconnect(!!b.close);
        }
    }
    res.json({ ok: true, count: targets.length });
});
control.post("/ack", (req, res) => {
    const b = req.body;
    state.acks.set(`${b.namespace} ${b.event}`, { args: b.args || [], delayMs: b.delayMs || 0 });
    res.json({ ok: true });
});
control.post("/namespace", (req, res) => {
    const b = req.body;
    if (b.reject) state.rejects.set(b.namespace, b.reject);
    else state.rejects.delete(b.namespace);
    res.json({ ok: true });
});
// Holds CONNECT to the namespace: confirmed after delayMs, or never without it.
control.post("/hold", (req, res) => {
    const b = req.body;
    state.holds.set(b.namespace, { delayMs: b.delayMs });
    res.json({ ok: true });
});
control.post("/pings", (req, res) => {
    if (req.body.paused) pausePings();
    else resumePings();
    res.json({ ok: true });
});
// Stops the socket server (every connection dropped, every new handshake refused) or starts it again.
control.post("/sockets", (req, res) => {
    const b = req.body;
    if (b.down) {
        state.socketsDown = true;
        for (const socket of io.engine.clients ? Object.values(io.engine.clients) : []) {
            const ws = socket.transport && socket.transport.socket;
            if (ws && typeof ws.terminate === "function") ws.terminate();
            else socket.close();
        }
        if (b.upAfterMs !== undefined)
            setTimeout(() => {
                state.socketsDown = false;
            }, b.upAfterMs);
    } else {
        state.socketsDown = false;
    }
    res.json({ ok: true });
});
// Takes the whole server off the network (the port refuses connections, every open one is cut) and puts
// it back on the same port after upAfterMs; the answer goes out first.
control.post("/offline", (req, res) => {
    const upAfterMs = Number(req.body.upAfterMs);
    if (!(upAfterMs > 0)) {
        res.status(400).json({ ok: false, message: "upAfterMs must be above 0" });
        return;
    }
    const port = server.address().port;
    res.once("finish", () => {
        server.close();
        server.closeAllConnections();
        setTimeout(() => server.listen(port, "127.0.0.1"), upAfterMs);
    });
    res.json({ ok: true });
});
// Closes every idle keep-alive HTTP connection, as a server does when its keep-alive time runs out. They
// are closed before the answer goes out, so a request the caller sends after it never meets a connection
// that is still closing.
control.post("/close-idle", (req, res) => {
    server.closeIdleConnections();
    res.json({ ok: true });
});
control.post("/quit", (req, res) => {
    res.json({ ok: true });
    setImmediate(() => process.exit(0));
});

// ---- app -------------------------------------------------------------------------------------------------

const app = express();
app.disable("x-powered-by");
app.disable("etag");
app.use(CONTROL, control);
app.use(async (req, res) => {
    try {
        const rec = await recordRequest(req);
        let reply = findReply(req.method, req.originalUrl);
        // A demo reply may depend on the request (a login checks the password).
        if (reply && typeof reply.choose === "function") reply = reply.choose(rec);
        if (!reply) {
            if (serveStatic(req, res)) return;
            res.status(404).json({ code: 404, message: `no reply set for ${req.method} ${rec.path}` });
            return;
        }
        if (reply.delayMs) setTimeout(() => sendReply(req, res, reply), reply.delayMs);
        else sendReply(req, res, reply);
    } catch (e) {
        // A request the peer cannot take apart (a malformed escape, say) must not stop the peer.
        if (!res.headersSent) res.status(500).json({ code: 500, message: String(e.message || e) });
    }
});

// With a certificate the one port speaks TLS (https and wss) instead.
const server =
    args.tlsCert && args.tlsKey
        ? https.createServer({ cert: fs.readFileSync(args.tlsCert), key: fs.readFileSync(args.tlsKey) }, app)
        : http.createServer(app);
server.keepAliveTimeout = 60000;

// ---- Socket.IO -------------------------------------------------------------------------------------------

const io = new Server(server, {
    pingInterval: args.pingInterval,
    pingTimeout: args.pingTimeout,
    cors: { origin: true },
    allowRequest: (req, fn) => {
        records.handshakes.push({ time: now(), url: req.url, accepted: !state.socketsDown });
        if (state.socketsDown) fn("socket server down", false);
        else fn(null, true);
    },
});

function findSockets(namespace, socketId) {
    const found = [];
    for (const rec of records.sockets) {
        if (!rec.live) continue;
        if (namespace !== undefined && rec.namespace !== namespace) continue;
        if (socketId !== undefined && rec.id !== socketId) continue;
        found.push({ socket: rec.socket, rec });
    }
    return found;
}

// Frames of one engine connection, queued per namespace so each decoded event gets its raw text.
function namespaceOfFrame(text) {
    let i = 1;
    while (i < text.length && text[i] >= "0" && text[i] <= "9") ++i;
    if (text[i] === "-") ++i;
    else i = 1;
    if (text[i] !== "/") return "/";
    const comma = text.indexOf(",", i);
    return comma < 0 ? text.slice(i) : text.slice(i, comma);
}

io.engine.on("connection", (conn) => {
    conn.rawFrames = new Map();
    const ws = conn.transport && conn.transport.socket;
    if (ws && typeof ws.on === "function")
        ws.on("pong", (data) => records.pongs.push({ time: now(), connection: conn.id, data: data.toString() }));
    conn.on("packet", (packet) => {
        if (packet.type !== "message" || typeof packet.data !== "string") return;
        const text = packet.data;
        if (text[0] !== "2") return;
        const nsp = namespaceOfFrame(text);
        if (!conn.rawFrames.has(nsp)) conn.rawFrames.set(nsp, []);
        conn.rawFrames.get(nsp).push(text);
    });
    const originalSchedule = conn.schedulePing.bind(conn);
    conn.schedulePing = () => {
        if (!state.pingsPaused) originalSchedule();
    };
    if (state.pingsPaused) silence(conn);
});

function silence(conn) {
    clearTimeout(conn.pingIntervalTimer);
    clearTimeout(conn.pingTimeoutTimer);
    conn.pingIntervalTimer = null;
    conn.pingTimeoutTimer = null;
}

function pausePings() {
    state.pingsPaused = true;
    for (const conn of Object.values(io.engine.clients)) silence(conn);
}

function resumePings() {
    state.pingsPaused = false;
    for (const conn of Object.values(io.engine.clients)) conn.schedulePing();
}

const everyNamespace = io.of(/^\/.*$/);
for (const nsp of [io.of("/"), everyNamespace]) {
    nsp.use((socket, next) => {
        const reject = state.rejects.get(socket.nsp.name);
        if (!reject) return next();
        const err = new Error(reject.message || "rejected");
        if (reject.data !== undefined) err.data = reject.data;
        next(err);
    });
    nsp.on("connection", onSocket);
}

for (const nsp of [io.of("/"), everyNamespace]) {
    nsp.use((socket, next) => {
        const hold = state.holds.get(socket.nsp.name);
        if (!hold) return next();
        if (hold.delayMs !== undefined) setTimeout(next, hold.delayMs);
    });
}

function onSocket(socket) {
    const rec = {
        record: nextSocketRecord++,
        id: socket.id,
        namespace: socket.nsp.name,
        connection: socket.conn.id,
        time: now(),
        auth: socket.handshake.auth,
        query: socket.handshake.query,
        headers: socket.handshake.headers,
        live: true,
        emits: [],
        serverAcks: [],
        disconnect: null,
    };
    Object.defineProperty(rec, "socket", { value: socket, enumerable: false });
    records.sockets.push(rec);
    socket.onAny((event, ...rest) => {
        const queue = socket.conn.rawFrames.get(rec.namespace) || [];
        const raw = queue.shift() || null;
        const ack = rest.length && typeof rest[rest.length - 1] === "function" ? rest.pop() : null;
        const entry = { time: now(), event, args: rest, raw, withAck: !!ack, acked: null };
        if (state.recordEmits) rec.emits.push(entry);
        const key = `${rec.namespace} ${event}`;
        state.emitCounts.set(key, (state.emitCounts.get(key) || 0) + 1);
        if (!ack) return;
        const scripted = state.acks.get(`${rec.namespace} ${event}`);
        if (!scripted) return;
        const answer = () => {
            entry.acked = scripted.args;
            ack(...scripted.args);
        };
        if (scripted.delayMs) setTimeout(answer, scripted.delayMs);
        else answer();
    });
    socket.on("disconnect", (reason) => {
        rec.live = false;
        rec.disconnect = { time: now(), reason };
    });
}

// ---- start -----------------------------------------------------------------------------------------------

if (args.demo) applyDemo();
server.listen(0, "127.0.0.1", () => {
    const port = server.address().port;
    if (args.portFile) fs.writeFileSync(args.portFile, `${port}\n`);
    process.stdout.write(`${port}\n`);
    // After the port line, which fixtures read first.
    process.stdout.write(`peer listening on 127.0.0.1:${port}\n`);
});
process.on("SIGTERM", () => process.exit(0));
process.on("SIGINT", () => process.exit(0));
// The fixture closes our stdin when it stops, so a crashed test never leaves us running.
if (args.exitWithStdin) {
    process.stdin.on("end", () => process.exit(0));
    process.stdin.resume();
}
