#!/usr/bin/env node
// The reference clients (socket.io-client, Node's fetch) running the same scenarios as bench_net against
// the same peer. One process runs every pass, so Node's JIT stays warm: each "run" line on stdin runs one
// pass and prints its figures as one JSON line; stdin's end stops it.
//   node reference.js PORT EVENTS PINGS POSTS
"use strict";

const path = require("path");
const { spawnSync } = require("child_process");
const { io } = require(path.join(__dirname, "..", "..", "tests", "peer", "node_modules", "socket.io-client"));

const [port, events, pings, posts] = process.argv.slice(2).map(Number);
const base = `http://127.0.0.1:${port}`;
const control = (p, body) =>
    fetch(`${base}/__peer${p}`, {
        method: "POST",
        headers: { "content-type": "application/json" },
        body: JSON.stringify(body),
    }).then((r) => r.json());
const sendsDelivered = () =>
    fetch(`${base}/__peer/emit-counts`)
        .then((r) => r.json())
        .then((counts) => counts["/bench bench-send"] || 0);

function percentile(sorted, p) {
    return sorted[Math.min(sorted.length - 1, Math.floor(p * sorted.length))];
}

async function socketScenarios(payload) {
    const socket = io(`${base}/bench`, { transports: ["websocket"] });
    await new Promise((resolve) => socket.once("connect", resolve));

    // Receive: the server queues `events` pushes while this event loop is blocked; time to drain them.
    let received = 0;
    const done = new Promise((resolve) =>
        socket.on("bench-flood", () => {
            if (++received === events) resolve(process.hrtime.bigint());
        })
    );
    const flood = JSON.stringify({ namespace: "/bench", event: "bench-flood", args: [payload], count: events });
    const script = `fetch(${JSON.stringify(base + "/__peer/flood")}, { method: "POST", headers: { "content-type": "application/json" }, body: process.argv[1] }).then((r) => r.text())`;
    spawnSync(process.execPath, ["-e", script, flood]);
    const first = process.hrtime.bigint();
    const last = await done;
    const receivePerSecond = events / (Number(last - first) / 1e9);

    // Send: `events` emits (their client-side cost), then one acknowledged emit; time until its ack, which
    // the server sends once it has received every emit before it (delivered throughput, checked against
    // the server's count).
    const before = await sendsDelivered();
    const sendStart = process.hrtime.bigint();
    for (let i = 0; i < events; ++i) socket.emit("bench-send", payload);
    const emitPerSecond = events / (Number(process.hrtime.bigint() - sendStart) / 1e9);
    await new Promise((resolve) => socket.emit("bench-ping", "done", resolve));
    const sendPerSecond = events / (Number(process.hrtime.bigint() - sendStart) / 1e9);
    const delivered = (await sendsDelivered()) - before;

    // Latency: acknowledged emits one after another.
    const rtts = [];
    for (let i = 0; i < pings; ++i) {
        const t = process.hrtime.bigint();
        await new Promise((resolve) => socket.emit("bench-ping", "x", resolve));
        rtts.push(Number(process.hrtime.bigint() - t) / 1e6);
    }
    rtts.sort((a, b) => a - b);
    socket.close();
    return { receivePerSecond, emitPerSecond, sendPerSecond, delivered, medianMs: percentile(rtts, 0.5), p99Ms: percentile(rtts, 0.99) };
}

async function httpPass() {
    const latencies = [];
    const start = process.hrtime.bigint();
    for (let i = 0; i < posts; ++i) {
        const t = process.hrtime.bigint();
        const form = new FormData();
        form.append("user_id", "5");
        form.append("token", "t".repeat(32));
        form.append("game_id", String(i));
        const r = await fetch(`${base}/api/User/wallet`, { method: "POST", headers: { Token: "a".repeat(128) }, body: form });
        await r.json();
        latencies.push(Number(process.hrtime.bigint() - t) / 1e6);
    }
    latencies.sort((a, b) => a - b);
    return {
        postsPerSecond: posts / (Number(process.hrtime.bigint() - start) / 1e9),
        postMedianMs: percentile(latencies, 0.5),
        postP99Ms: percentile(latencies, 0.99),
    };
}

(async () => {
    const payload = JSON.parse(process.env.BENCH_PAYLOAD);
    const lines = require("readline").createInterface({ input: process.stdin });
    for await (const line of lines) {
        if (line.trim() !== "run") continue;
        const result = { ...(await socketScenarios(payload)), ...(await httpPass()) };
        process.stdout.write(JSON.stringify(result) + "\n");
    }
    process.exit(0);
})().catch((e) => {
    console.error(e);
    process.exit(1);
});
