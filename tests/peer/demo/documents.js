// The demo player's own document pictures, drawn here as the cards and the passbook page they are photos
// of: a PAN card, an Aadhaar card and a bank passbook, each with the player's name and number on it.
"use strict";

const { Raster, circle, ellipse, roundBox, strokes, mix } = require("./raster");
const { text } = require("./banners");

const WIDTH = 320;
const HEIGHT = 200;
const NAVY = [18, 44, 96];
const INK = [34, 34, 40];
const GREY = [110, 116, 128];

// A card's body: a rounded plate with a soft shadow and a fill of its own.
function card(raster, fill) {
    raster.shade(() => [222, 226, 232]);
    raster.fill([4, 6, WIDTH, HEIGHT], roundBox(6, 8, WIDTH - 2, HEIGHT - 1, 14), [0, 0, 0], 0.25);
    raster.fill([0, 0, WIDTH - 4, HEIGHT - 5], roundBox(2, 2, WIDTH - 6, HEIGHT - 7, 14), fill);
}

// The holder's photo: a head and shoulders on a pale box.
function photo(raster, x0, y0, w, h) {
    raster.fill([x0, y0, x0 + w, y0 + h], roundBox(x0, y0, x0 + w, y0 + h, 4), [206, 214, 226]);
    const cx = x0 + w / 2;
    raster.fill([x0, y0, x0 + w, y0 + h], (x, y) => Math.max(ellipse(cx, y0 + h * 1.02, w * 0.42, h * 0.36)(x, y),
        roundBox(x0, y0, x0 + w, y0 + h, 4)(x, y)), [76, 96, 128]);
    raster.fill([x0, y0, x0 + w, y0 + h], circle(cx, y0 + h * 0.4, w * 0.22), [96, 118, 150]);
    raster.fill([x0, y0, x0 + w, y0 + h], (x, y) => Math.abs(roundBox(x0, y0, x0 + w, y0 + h, 4)(x, y)) - 0.8, GREY);
}

// A signature: a loose pen stroke.
function signature(raster, x0, y0, w) {
    const points = [];
    for (let i = 0; i <= 24; ++i) {
        const t = i / 24;
        points.push([x0 + w * t, y0 + Math.sin(t * 11) * 5 * (1 - t * 0.5) - t * 4]);
    }
    const segments = points.slice(1).map((p, i) => [points[i], p]);
    raster.fill([x0 - 4, y0 - 14, x0 + w + 4, y0 + 10], strokes(segments, 1.1), NAVY);
}

function pan(details) {
    const raster = new Raster(WIDTH, HEIGHT);
    card(raster, (x, y) => mix([190, 218, 242], [246, 238, 214], Math.min(1, (x / WIDTH) * 0.6 + (y / HEIGHT) * 0.4)));
    raster.fill([0, 0, WIDTH, 44], (x, y) => Math.max(roundBox(2, 2, WIDTH - 6, HEIGHT - 7, 14)(x, y), y - 40), NAVY);
    text(raster, "INCOME TAX DEPARTMENT", 16, 14, 13, 230, [255, 255, 255]);
    raster.fill([WIDTH - 52, 8, WIDTH - 16, 38], circle(WIDTH - 34, 22, 14), [226, 178, 60]);
    raster.fill([WIDTH - 52, 8, WIDTH - 16, 38], circle(WIDTH - 34, 22, 8), NAVY);
    text(raster, "PERMANENT ACCOUNT NUMBER", 16, 56, 8, 200, GREY);
    text(raster, details.number, 16, 72, 20, 200, INK);
    text(raster, details.holder, 16, 110, 12, 190, INK);
    signature(raster, 20, 162, 110);
    photo(raster, WIDTH - 100, 58, 76, 94);
    return raster.png();
}

function aadhaar(details) {
    const raster = new Raster(WIDTH, HEIGHT);
    card(raster, [252, 252, 248]);
    const inside = roundBox(2, 2, WIDTH - 6, HEIGHT - 7, 14);
    raster.fill([0, 0, WIDTH, 32], (x, y) => Math.max(inside(x, y), y - 26), [246, 146, 40]);
    raster.fill([0, HEIGHT - 40, WIDTH, HEIGHT], (x, y) => Math.max(inside(x, y), HEIGHT - 30 - y), [26, 136, 72]);
    text(raster, "GOVERNMENT OF INDIA", 96, 8, 10, 180, [255, 255, 255]);
    text(raster, "AADHAAR", 112, 40, 16, 180, [196, 40, 40]);
    photo(raster, 16, 40, 70, 86);
    text(raster, details.holder, 112, 72, 12, 190, INK);
    text(raster, "RESIDENT", 112, 94, 8, 190, GREY);
    raster.fill([108, 132, WIDTH - 16, 133.5], roundBox(108, 132, WIDTH - 16, 133.5, 0.5), [200, 200, 200]);
    text(raster, details.number, 60, 138, 18, 220, INK);
    return raster.png();
}

function passbook(details) {
    const raster = new Raster(WIDTH, HEIGHT);
    card(raster, [250, 246, 234]);
    const inside = roundBox(2, 2, WIDTH - 6, HEIGHT - 7, 14);
    raster.fill([0, 0, WIDTH, 50], (x, y) => Math.max(inside(x, y), y - 46), [20, 92, 84]);
    raster.fill([14, 8, 50, 42], circle(32, 25, 15), [240, 196, 80]);
    text(raster, "B", 28, 19, 12, 12, [20, 92, 84]);
    text(raster, details.bank, 60, 12, 14, 230, [255, 255, 255]);
    text(raster, "SAVINGS ACCOUNT PASSBOOK", 60, 32, 7, 230, [210, 236, 228]);
    const rows = [["NAME", details.holder], ["ACCOUNT NO", details.number], ["IFSC", details.ifsc]];
    rows.forEach(([label, value], i) => {
        const y = 64 + i * 40;
        text(raster, label, 18, y, 8, 90, GREY);
        text(raster, value, 18, y + 14, 12, 280, INK);
        raster.fill([14, y + 32, WIDTH - 18, y + 34], roundBox(14, y + 32, WIDTH - 18, y + 33, 0.5), [214, 206, 186]);
    });
    return raster.png();
}

const KINDS = { pan, aadhaar, passbook };

// kind: "pan", "aadhaar" or "passbook"; details: holder, number, and the passbook's bank and ifsc.
function documentPicture(kind, details) {
    return KINDS[kind]({ holder: "", number: "", bank: "", ifsc: "", ...details });
}

module.exports = { documentPicture };
