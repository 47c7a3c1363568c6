// The demo's promotional banners, drawn here: a sunburst backdrop, a headline with its offer, a call to act
// and a motif (coins, a trophy, a gift, a star) chosen by the banner's file name; and the tournament types'
// trophy badges.
"use strict";

const { Raster, circle, ellipse, roundBox, strokes, mix } = require("./raster");
const font = require("./strokefont");

const GOLD = [255, 204, 64];
const GOLD_DARK = [176, 112, 16];
const WHITE = [255, 255, 255];
const INK = [40, 24, 8];

const THEMES = [
    { match: "cashback", from: [74, 20, 120], to: [196, 40, 140], motif: "coins",
      headline: "10% CASHBACK", offer: "ON EVERY DEPOSIT THIS WEEKEND", action: "ADD CASH" },
    { match: "tournament", from: [12, 32, 96], to: [30, 110, 200], motif: "trophy",
      headline: "MEGA TOURNAMENT", offer: "WIN UP TO \u20b950,000 EVERY EVENING", action: "JOIN NOW" },
    { match: "referral", from: [8, 84, 64], to: [24, 170, 110], motif: "gift",
      headline: "INVITE FRIENDS", offer: "EARN \u20b9100 FOR EVERY FRIEND", action: "REFER NOW" },
    { match: "welcome", from: [140, 20, 20], to: [236, 96, 24], motif: "coins",
      headline: "WELCOME BONUS", offer: "100% ON YOUR FIRST DEPOSIT", action: "CLAIM NOW" },
];

function themeOf(name) {
    const found = THEMES.find((t) => name.includes(t.match));
    if (found) return found;
    // Any other name: its words as the headline, on a theme of its own.
    const words = name.replace(/\.[a-z]+$/i, "").replace(/^(banner|notice)_/, "").replace(/_/g, " ");
    return { from: [40, 40, 90], to: [110, 60, 170], motif: "star", headline: words.toUpperCase(), offer: "",
             action: "" };
}

// Text with its left edge at x and its capital height `height`, shrunk to fit maxWidth.
function text(raster, line, x, y, height, maxWidth, color, shadow) {
    const unit = Math.min(height / 6, maxWidth / Math.max(1, font.advance(line)));
    const half = Math.max(0.9, unit * 0.55);
    // Glyph by glyph, so each pixel measures only its own glyph's strokes.
    let pen = x;
    for (const ch of line) {
        const width = font.advance(ch) * unit;
        const box = [pen - half - 3, y - half - 3, pen + width + half + 3, y + 7 * unit + half + 3];
        if (shadow) raster.fill(box, strokes(font.layout(ch, pen + 1.5, y + 2, unit), half + 0.8), [0, 0, 0], 0.55);
        raster.fill(box, strokes(font.layout(ch, pen, y, unit), half), color);
        pen += font.step(ch) * unit;
    }
    return 6 * unit;
}

function sunburst(raster, theme, cx, cy) {
    const reach = Math.hypot(raster.width, raster.height);
    raster.shade((x, y) => {
        const t = Math.min(1, (x / raster.width) * 0.7 + (y / raster.height) * 0.3);
        const base = mix(theme.from, theme.to, t);
        const ray = Math.floor(((Math.atan2(y - cy, x - cx) + Math.PI) / (2 * Math.PI)) * 28) % 2 ? 1 : 1.1;
        const glow = Math.max(0, 1 - Math.hypot(x - cx, y - cy) / (reach * 0.35));
        return mix(base.map((c) => c * ray), [255, 230, 150], glow * 0.45);
    });
}

function coin(raster, cx, cy, r) {
    const rim = ellipse(cx, cy + r * 0.12, r, r * 0.42);
    raster.fill([cx - r, cy - r, cx + r, cy + r], rim, GOLD_DARK);
    raster.fill([cx - r, cy - r, cx + r, cy + r], ellipse(cx, cy, r, r * 0.42), (x, y) =>
        mix(GOLD, [255, 244, 190], Math.max(0, 1 - Math.hypot(x - cx + r * 0.3, y - cy + r * 0.15) / r)));
    raster.fill([cx - r, cy - r, cx + r, cy + r], (x, y) => Math.abs(ellipse(cx, cy, r * 0.72, r * 0.29)(x, y)) - 1,
        GOLD_DARK, 0.6);
}

function coins(raster, cx, cy) {
    for (let i = 0; i < 6; ++i) coin(raster, cx - 34, cy + 44 - i * 11, 30);
    for (let i = 0; i < 4; ++i) coin(raster, cx + 30, cy + 48 - i * 11, 28);
    raster.fill([cx - 40, cy - 60, cx + 40, cy + 20], circle(cx, cy - 22, 34), GOLD_DARK);
    raster.fill([cx - 40, cy - 60, cx + 40, cy + 20], circle(cx, cy - 24, 32), (x, y) =>
        mix(GOLD, [255, 246, 200], Math.max(0, 1 - Math.hypot(x - cx + 10, y - cy + 36) / 40)));
    text(raster, "\u20b9", cx - 12, cy - 42, 36, 40, GOLD_DARK);
}

function trophy(raster, cx, cy) {
    const shine = (x) => mix(GOLD_DARK, [255, 240, 170], Math.max(0, 1 - Math.abs(x - cx + 12) / 34));
    raster.fill([cx - 70, cy - 60, cx + 70, cy + 20], (x, y) => Math.abs(circle(cx - 40, cy - 22, 22)(x, y)) - 5, GOLD_DARK);
    raster.fill([cx - 70, cy - 60, cx + 70, cy + 20], (x, y) => Math.abs(circle(cx + 40, cy - 22, 22)(x, y)) - 5, GOLD_DARK);
    const cup = (x, y) => Math.max(ellipse(cx, cy - 40, 42, 62)(x, y), cy - 52 - y);
    raster.fill([cx - 44, cy - 54, cx + 44, cy + 24], cup, shine);
    raster.fill([cx - 44, cy - 62, cx + 44, cy - 42], ellipse(cx, cy - 52, 42, 9), [255, 236, 150]);
    raster.fill([cx - 10, cy + 18, cx + 10, cy + 44], roundBox(cx - 8, cy + 18, cx + 8, cy + 44, 3), shine);
    raster.fill([cx - 36, cy + 40, cx + 36, cy + 62], roundBox(cx - 34, cy + 40, cx + 34, cy + 62, 5), [96, 52, 20]);
    raster.fill([cx - 20, cy + 45, cx + 20, cy + 57], roundBox(cx - 18, cy + 45, cx + 18, cy + 57, 2), GOLD);
    star(raster, cx, cy - 14, 18, [255, 250, 220]);
}

function gift(raster, cx, cy) {
    const red = [214, 36, 60];
    raster.fill([cx - 54, cy - 20, cx + 54, cy + 64], roundBox(cx - 50, cy - 12, cx + 50, cy + 62, 6), (x) =>
        mix(red, [255, 110, 120], Math.max(0, 1 - Math.abs(x - cx + 20) / 60)));
    raster.fill([cx - 60, cy - 36, cx + 60, cy - 6], roundBox(cx - 58, cy - 34, cx + 58, cy - 8, 6), [236, 60, 80]);
    raster.fill([cx - 12, cy - 36, cx + 12, cy + 64], roundBox(cx - 10, cy - 34, cx + 10, cy + 62, 2), GOLD);
    for (const side of [-1, 1]) {
        const loop = (x, y) => Math.abs(ellipse(cx + side * 24, cy - 50, 24, 14)(x, y)) - 5;
        raster.fill([cx - 56, cy - 70, cx + 56, cy - 30], loop, GOLD);
    }
    raster.fill([cx - 14, cy - 62, cx + 14, cy - 36], circle(cx, cy - 48, 11), GOLD_DARK);
}

function starShape(cx, cy, r) {
    const points = [];
    for (let i = 0; i <= 10; ++i) {
        const a = -Math.PI / 2 + (i * Math.PI) / 5;
        const k = i % 2 ? 0.45 : 1;
        points.push([cx + r * k * Math.cos(a), cy + r * k * Math.sin(a)]);
    }
    // Inside when the point is closer to the centre than the outline along its ray.
    return (x, y) => {
        const a = Math.atan2(y - cy, x - cx) + Math.PI / 2;
        const sector = ((a % (2 * Math.PI)) + 2 * Math.PI) % (2 * Math.PI);
        const i = Math.min(9, Math.floor(sector / (Math.PI / 5)));
        const [p, q] = [points[i], points[i + 1]];
        const nx = q[1] - p[1];
        const ny = p[0] - q[0];
        const n = Math.hypot(nx, ny);
        return ((x - p[0]) * nx + (y - p[1]) * ny) / n;
    };
}

function star(raster, cx, cy, r, color) {
    raster.fill([cx - r, cy - r, cx + r, cy + r], starShape(cx, cy, r), color);
}

function stars(raster, cx, cy) {
    star(raster, cx, cy, 62, GOLD_DARK);
    star(raster, cx - 2, cy - 3, 56, GOLD);
    star(raster, cx - 62, cy - 44, 16, [255, 246, 200]);
    star(raster, cx + 58, cy + 40, 12, [255, 246, 200]);
}

const MOTIFS = { coins, trophy, gift, star: stars };

function banner(name, width, height) {
    const theme = themeOf(name);
    const raster = new Raster(width, height);
    const cx = width * 0.8;
    const cy = height * (theme.motif === "gift" ? 0.56 : 0.5);
    sunburst(raster, theme, cx, cy);
    MOTIFS[theme.motif](raster, cx, cy);

    const left = width * 0.06;
    const room = width * 0.6;
    // A headline alone sits in the middle.
    let y = theme.offer || theme.action ? height * 0.16 : height * 0.39;
    y += text(raster, theme.headline, left, y, height * 0.22, room, WHITE, true) + height * 0.1;
    if (theme.offer) y += text(raster, theme.offer, left, y, height * 0.09, room, GOLD, true) + height * 0.1;
    if (theme.action) {
        const h = height * 0.2;
        const w = font.advance(theme.action) * (h * 0.45 / 6) + h * 1.2;
        raster.fill([left, y + 3, left + w, y + h + 3], roundBox(left, y + 3, left + w, y + h + 3, h / 2), [0, 0, 0], 0.4);
        raster.fill([left, y, left + w, y + h], roundBox(left, y, left + w, y + h, h / 2), (px, py) =>
            mix([255, 226, 110], [222, 140, 20], (py - y) / h));
        text(raster, theme.action, left + h * 0.6, y + h * 0.275, h * 0.45, w, INK, false);
    }
    // A thin gold frame.
    raster.fill([0, 0, width, height], (x, y) => Math.abs(roundBox(3, 3, width - 3, height - 3, 10)(x, y)) - 1.2, GOLD);
    return raster.png();
}

// A square picture for a tournament type: its trophy on a sunburst whose colours follow from the name.
function trophyBadge(name, size) {
    let hue = 0;
    for (const ch of name) hue = (hue * 31 + ch.charCodeAt(0)) % THEMES.length;
    const raster = new Raster(size, size);
    sunburst(raster, THEMES[hue], size / 2, size / 2);
    trophy(raster, size / 2, size / 2 - 4);
    raster.fill([0, 0, size, size], (x, y) => Math.abs(roundBox(3, 3, size - 3, size - 3, 12)(x, y)) - 1.2, GOLD);
    return raster.png();
}

module.exports = { banner, trophyBadge, text };
