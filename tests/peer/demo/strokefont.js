// A bold stroke font for the demo's banner texts: each glyph is polylines and arcs on a grid six units tall
// (capital height, y down), laid out into segments for raster.strokes.
"use strict";

// A part is a polyline [[x, y], ...] or an arc {arc: [cx, cy, rx, ry, fromDegrees, toDegrees]}.
const arc = (cx, cy, rx, ry, from, to) => ({ arc: [cx, cy, rx, ry, from, to] });

const GLYPHS = {
    A: [4, [[0, 6], [2, 0], [4, 6]], [[0.7, 4], [3.3, 4]]],
    B: [3.8, [[0, 0], [0, 6]], [[0, 0], [2.3, 0]], arc(2.3, 1.5, 1.5, 1.5, -90, 90), [[0, 3], [2.5, 3]],
        arc(2.5, 4.5, 1.5, 1.5, -90, 90), [[2.5, 6], [0, 6]]],
    C: [4, arc(2.2, 3, 2.2, 3, -40, -320)],
    D: [4, [[0, 0], [0, 6]], [[0, 0], [1.4, 0]], arc(1.4, 3, 2.6, 3, -90, 90), [[1.4, 6], [0, 6]]],
    E: [3.6, [[3.6, 0], [0, 0], [0, 6], [3.6, 6]], [[0, 3], [3, 3]]],
    F: [3.6, [[3.6, 0], [0, 0], [0, 6]], [[0, 3], [3, 3]]],
    G: [4.4, arc(2.2, 3, 2.2, 3, -40, -360), [[2.4, 3], [4.4, 3]]],
    H: [4, [[0, 0], [0, 6]], [[4, 0], [4, 6]], [[0, 3], [4, 3]]],
    I: [0, [[0, 0], [0, 6]]],
    J: [3.4, [[3.4, 0], [3.4, 4.3]], arc(1.7, 4.3, 1.7, 1.7, 0, 180)],
    K: [3.8, [[0, 0], [0, 6]], [[3.8, 0], [0, 3.8]], [[1.4, 2.6], [3.8, 6]]],
    L: [3.4, [[0, 0], [0, 6], [3.4, 6]]],
    M: [5, [[0, 6], [0, 0], [2.5, 4], [5, 0], [5, 6]]],
    N: [4, [[0, 6], [0, 0], [4, 6], [4, 0]]],
    O: [4.6, arc(2.3, 3, 2.3, 3, 0, 360)],
    P: [3.8, [[0, 6], [0, 0], [2.2, 0]], arc(2.2, 1.6, 1.6, 1.6, -90, 90), [[2.2, 3.2], [0, 3.2]]],
    R: [3.8, [[0, 6], [0, 0], [2.2, 0]], arc(2.2, 1.6, 1.6, 1.6, -90, 90), [[2.2, 3.2], [0, 3.2]],
        [[2, 3.2], [3.8, 6]]],
    S: [4, arc(2, 1.5, 1.9, 1.5, -20, -270), arc(2, 4.5, 2, 1.5, -90, 160)],
    T: [4, [[0, 0], [4, 0]], [[2, 0], [2, 6]]],
    U: [4, [[0, 0], [0, 4]], arc(2, 4, 2, 2, 180, 0), [[4, 4], [4, 0]]],
    V: [4, [[0, 0], [2, 6], [4, 0]]],
    W: [5.4, [[0, 0], [1.35, 6], [2.7, 1.5], [4.05, 6], [5.4, 0]]],
    X: [4, [[0, 0], [4, 6]], [[4, 0], [0, 6]]],
    Y: [4, [[0, 0], [2, 3], [4, 0]], [[2, 3], [2, 6]]],
    Z: [4, [[0, 0], [4, 0], [0, 6], [4, 6]]],
    0: [4, arc(2, 3, 2, 3, 0, 360)],
    1: [2.2, [[0, 1.2], [1.6, 0], [1.6, 6]]],
    2: [4, arc(2, 1.8, 2, 1.8, -160, 30), [[3.73, 2.7], [0, 6], [4, 6]]],
    3: [4, arc(2, 1.5, 1.9, 1.5, -160, 90), arc(2, 4.5, 2, 1.5, -90, 160)],
    4: [4, [[3, 6], [3, 0], [0, 4.2], [4, 4.2]]],
    5: [4, [[3.8, 0], [0.5, 0], [0.3, 2.7]], arc(2, 4.1, 2, 1.9, -135, 150)],
    6: [4, arc(2, 4, 2, 2, 0, 360), [[0.1, 3.6], [2.6, 0]]],
    7: [4, [[0, 0], [4, 0], [1.5, 6]]],
    8: [4, arc(2, 1.5, 1.7, 1.5, 0, 360), arc(2, 4.5, 2, 1.5, 0, 360)],
    9: [4, arc(2, 2, 2, 2, 0, 360), [[3.9, 2.4], [1.4, 6]]],
    "%": [4.4, arc(0.9, 1, 0.9, 1, 0, 360), arc(3.5, 5, 0.9, 1, 0, 360), [[4, 0], [0.4, 6]]],
    "+": [3.4, [[0, 3], [3.4, 3]], [[1.7, 1.3], [1.7, 4.7]]],
    "!": [0, [[0, 0], [0, 4.2]], [[0, 5.9], [0, 6]]],
    ",": [0.4, [[0.4, 5.7], [0, 6.9]]],
    "\u20b9": [3.8, [[0, 0], [3.8, 0]], [[0, 1.7], [3.8, 1.7]], [[0.4, 3.3], [1.4, 3.3]],
        arc(1.4, 1.65, 1.8, 1.65, 90, -90), [[1.4, 3.3], [3.6, 6]]],
    " ": [2],
};

// The gap between glyphs, in grid units.
const SPACING = 1.6;

function glyphOf(ch) {
    return GLYPHS[ch] || GLYPHS[" "];
}

// How far the pen moves past ch, in grid units.
function step(ch) {
    return glyphOf(ch)[0] + SPACING;
}

// How wide text is, in grid units.
function advance(text) {
    let width = 0;
    for (const ch of text) width += glyphOf(ch)[0] + SPACING;
    return Math.max(0, width - SPACING);
}

function partPoints(part) {
    if (Array.isArray(part)) return part;
    const [cx, cy, rx, ry, from, to] = part.arc;
    const steps = Math.max(6, Math.ceil(Math.abs(to - from) / 15));
    const points = [];
    for (let i = 0; i <= steps; ++i) {
        const a = ((from + ((to - from) * i) / steps) * Math.PI) / 180;
        points.push([cx + rx * Math.cos(a), cy + ry * Math.sin(a)]);
    }
    return points;
}

// The segments of text with its top-left at (x, y), each grid unit `unit` pixels.
function layout(text, x, y, unit) {
    const segments = [];
    let pen = 0;
    for (const ch of text) {
        const [width, ...parts] = glyphOf(ch);
        for (const part of parts) {
            const points = partPoints(part).map(([px, py]) => [x + (pen + px) * unit, y + py * unit]);
            for (let i = 1; i < points.length; ++i) segments.push([points[i - 1], points[i]]);
        }
        pen += width + SPACING;
    }
    return segments;
}

module.exports = { advance, layout, step };
