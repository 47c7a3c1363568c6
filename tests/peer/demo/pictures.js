// The demo's pictures, drawn here: avatars and profile pictures (a face on a disc), promotional banners and
// tournament trophies (demo/banners.js) and emblems (a diamond). The colours follow from the file name, so
// every name looks different and the same name always looks the same.
"use strict";

const { encode } = require("./png");
const { banner, trophyBadge } = require("./banners");

function hueOf(name) {
    let h = 0;
    for (const ch of name) h = (h * 31 + ch.charCodeAt(0)) % 360;
    return h;
}

function hsl(h, s, l) {
    const k = (n) => (n + h / 30) % 12;
    const a = s * Math.min(l, 1 - l);
    const f = (n) => l - a * Math.max(-1, Math.min(k(n) - 3, Math.min(9 - k(n), 1)));
    return [Math.round(f(0) * 255), Math.round(f(8) * 255), Math.round(f(4) * 255)];
}

function face(name, size) {
    const hue = hueOf(name);
    const skin = hsl((hue + 30) % 360, 0.55, 0.72);
    const back = hsl(hue, 0.6, 0.45);
    const c = size / 2;
    return encode(size, size, (x, y) => {
        const dx = x - c + 0.5;
        const dy = y - c + 0.5;
        const r = Math.hypot(dx, dy);
        if (r > c) return [0, 0, 0, 0];
        const head = Math.hypot(dx, dy + size * 0.08) < size * 0.27;
        const body = dy > size * 0.22 && Math.hypot(dx, dy - size * 0.5) < size * 0.36;
        const eye = Math.abs(Math.abs(dx) - size * 0.1) < size * 0.035 && Math.abs(dy + size * 0.12) < size * 0.035;
        if (eye && head) return [40, 40, 40, 255];
        if (head || body) return [...skin, 255];
        return [...back, 255];
    });
}

function emblem(name, size) {
    const hue = hueOf(name);
    const fill = hsl(hue, 0.75, 0.5);
    const back = hsl((hue + 180) % 360, 0.3, 0.2);
    const c = size / 2;
    return encode(size, size, (x, y) => {
        const d = Math.abs(x - c + 0.5) + Math.abs(y - c + 0.5);
        if (d < size * 0.3) return [...fill, 255];
        if (d < size * 0.34) return [255, 255, 255, 255];
        return [...back, 255];
    });
}

// kind: "face", "banner", "trophy" or "emblem".
function picture(kind, name) {
    if (kind === "face") return face(name, 128);
    if (kind === "banner") return banner(name, 480, 160);
    if (kind === "trophy") return trophyBadge(name, 160);
    return emblem(name, 160);
}

module.exports = { picture };
