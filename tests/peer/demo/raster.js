// A small anti-aliased raster for the demo's drawn pictures: shapes are signed distance functions (negative
// inside, in pixels), and each pixel is covered by how far its centre lies inside the edge.
"use strict";

const { encode } = require("./png");

class Raster {
    constructor(width, height) {
        this.width = width;
        this.height = height;
        this.rgb = new Float32Array(width * height * 3);
    }

    // colorAt(x, y) gives [r, g, b] for every pixel.
    shade(colorAt) {
        for (let y = 0; y < this.height; ++y)
            for (let x = 0; x < this.width; ++x) this.put(x, y, colorAt(x + 0.5, y + 0.5), 1);
    }

    // Fills where distance(x, y) < 0 inside box [x0, y0, x1, y1]; color is [r, g, b] or a function of (x, y).
    fill(box, distance, color, alpha = 1) {
        const x0 = Math.max(0, Math.floor(box[0]) - 1);
        const y0 = Math.max(0, Math.floor(box[1]) - 1);
        const x1 = Math.min(this.width, Math.ceil(box[2]) + 1);
        const y1 = Math.min(this.height, Math.ceil(box[3]) + 1);
        for (let y = y0; y < y1; ++y)
            for (let x = x0; x < x1; ++x) {
                const cover = Math.min(1, Math.max(0, 0.5 - distance(x + 0.5, y + 0.5)));
                if (cover <= 0) continue;
                this.put(x, y, typeof color === "function" ? color(x + 0.5, y + 0.5) : color, cover * alpha);
            }
    }

    put(x, y, color, alpha) {
        const at = (y * this.width + x) * 3;
        for (let i = 0; i < 3; ++i) this.rgb[at + i] += (color[i] - this.rgb[at + i]) * alpha;
    }

    png() {
        return encode(this.width, this.height, (x, y) => {
            const at = (y * this.width + x) * 3;
            const channel = (i) => Math.max(0, Math.min(255, Math.round(this.rgb[at + i])));
            return [channel(0), channel(1), channel(2), 255];
        });
    }
}

const circle = (cx, cy, r) => (x, y) => Math.hypot(x - cx, y - cy) - r;

const ellipse = (cx, cy, rx, ry) => (x, y) => {
    const k = Math.hypot((x - cx) / rx, (y - cy) / ry);
    return (k - 1) * Math.min(rx, ry);
};

const roundBox = (x0, y0, x1, y1, r) => (x, y) => {
    const hx = (x1 - x0) / 2 - r;
    const hy = (y1 - y0) / 2 - r;
    const dx = Math.abs(x - (x0 + x1) / 2) - hx;
    const dy = Math.abs(y - (y0 + y1) / 2) - hy;
    return Math.hypot(Math.max(dx, 0), Math.max(dy, 0)) + Math.min(Math.max(dx, dy), 0) - r;
};

function segmentDistance(x, y, a, b) {
    const vx = b[0] - a[0];
    const vy = b[1] - a[1];
    const length = vx * vx + vy * vy;
    const t = length ? Math.max(0, Math.min(1, ((x - a[0]) * vx + (y - a[1]) * vy) / length)) : 0;
    return Math.hypot(x - a[0] - t * vx, y - a[1] - t * vy);
}

// Round-capped strokes of the given half width along segments [[a, b], ...].
const strokes = (segments, halfWidth) => (x, y) => {
    let best = Infinity;
    for (const [a, b] of segments) best = Math.min(best, segmentDistance(x, y, a, b));
    return best - halfWidth;
};

const mix = (from, to, t) => from.map((c, i) => c + (to[i] - c) * t);

module.exports = { Raster, circle, ellipse, roundBox, strokes, mix };
