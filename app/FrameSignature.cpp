/*
 * Finds what changed between frames without producing pixels. A take paints the scene through a
 * private paint engine, which folds each item's calls into a hash and its reach into a rectangle,
 * then compares that list with the one kept from the take before and keeps the new one in its
 * place. Items are compared by position while the sequence of keys is the same, and matched by key
 * and repeat count otherwise. The rectangles stay available between takes, so a partial paint can
 * ask where an item was.
 */
#include "app/FrameSignature.h"

#include "engine/render/ScenePainter.h"
#include "engine/render/Screen.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace app {

namespace {

// Antialiasing reaches a pixel past a shape's edge.
constexpr qreal Bleed = 2.0;
// A region of more rectangles than this is repainted as their bounding rectangle.
constexpr int MostRects = 48;

// FNV-1a, per item, over every value a drawing call depends on: the whole painter state at the item's
// first call (the state an item inherits from the one before it counts too), the changes after it, and
// the calls themselves.
class SignatureEngine : public QPaintEngine, public engine::ScenePainter::ItemObserver {
public:
    // Claiming every feature makes QPainter pass its calls and state through as they are, instead
    // of emulating some of them with other calls.
    SignatureEngine() : QPaintEngine(AllFeatures) {}

    // In drawing order. The last entry is the open item, and every hash and rectangle goes into
    // it, so the list must not be empty while painting.
    std::vector<FrameSignature::Item> items;

    // Opens an item without a key, so that anything drawn before the scene's first item has an
    // entry to go into.
    bool begin(QPaintDevice*) override {
        items.clear();
        beginItem(nullptr);
        return true;
    }
    bool end() override { return true; }
    Type type() const override { return User; }

    // The painter state carries over from the item before, so clearing the flag makes this item's
    // first drawing call hash the state afresh.
    void beginItem(const void* key) override {
        items.push_back({key, {}, {}});
        m_stateTaken = false;
    }

    // Takes a ready-made hash in place of drawing calls. The bounds are already in device pixels,
    // so they skip the transform in touch() and gain only the bleed; empty bounds leave the item's
    // rectangle as it was.
    void summarisedItem(std::uint64_t hash, const QRectF& deviceBounds) override {
        add(hash);
        if (!deviceBounds.isEmpty())
            items.back().bounds = deviceBounds.adjusted(-Bleed, -Bleed, Bleed, Bleed);
    }

    // Qt calls this before a drawing call with only the parts that changed since the last one,
    // named by the flags.
    void updateState(const QPaintEngineState& state) override {
        const DirtyFlags flags = state.state();
        addState(state, flags);
    }

    void drawRects(const QRectF* rects, int count) override {
        // The letter keeps calls of different kinds apart: a rectangle and an ellipse with the
        // same coordinates hash differently through 'r' and 'e'.
        draw('r');
        for (int i = 0; i < count; ++i) {
            add(rects[i]);
            touch(rects[i], strokeWidth());
        }
    }
    void drawLines(const QLineF* lines, int count) override {
        draw('l');
        for (int i = 0; i < count; ++i) {
            add(lines[i].p1());
            add(lines[i].p2());
            // A line may run up or left, as from (10, 10) to (0, 0), which would give a width and
            // height of -10; normalizing makes it a proper rectangle.
            touch(QRectF(lines[i].p1(), lines[i].p2()).normalized(), strokeWidth());
        }
    }
    void drawEllipse(const QRectF& rect) override {
        draw('e');
        add(rect);
        touch(rect, strokeWidth());
    }
    void drawPath(const QPainterPath& path) override {
        draw('p');
        addPath(path);
        // The control points enclose the curve, so this rectangle may be larger than the shape but
        // not smaller, and it is cheaper than the exact bounds.
        touch(path.controlPointRect(), strokeWidth());
    }
    void drawPoints(const QPointF* points, int count) override {
        draw('.');
        for (int i = 0; i < count; ++i) {
            add(points[i]);
            touch(QRectF(points[i], QSizeF(0, 0)), strokeWidth());
        }
    }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        draw('g');
        add(int(mode));
        // The call and its mode are hashed even for no points, but there is no first point to
        // start the bounds from.
        if (count == 0)
            return;
        qreal left = points[0].x(), right = left, top = points[0].y(), bottom = top;
        for (int i = 0; i < count; ++i) {
            add(points[i]);
            left = std::min(left, points[i].x());
            right = std::max(right, points[i].x());
            top = std::min(top, points[i].y());
            bottom = std::max(bottom, points[i].y());
        }
        touch(QRectF(QPointF(left, top), QPointF(right, bottom)), strokeWidth());
    }
    void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source) override {
        draw('x');
        add(target);
        // The cache key stands for the pixels: Qt gives a pixmap a new one when its contents are
        // modified, so none have to be read.
        add(pixmap.cacheKey());
        add(source);
        // No pen outlines an image, so only the bleed is added around the target.
        touch(target, 0);
    }
    void drawTiledPixmap(const QRectF& target, const QPixmap& pixmap, const QPointF& offset) override {
        draw('t');
        add(target);
        add(pixmap.cacheKey());
        add(offset);
        touch(target, 0);
    }
    void drawImage(const QRectF& target, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags flags) override {
        draw('i');
        add(target);
        add(image.cacheKey());
        add(source);
        add(int(flags));
        touch(target, 0);
    }
    void drawTextItem(const QPointF& position, const QTextItem& item) override {
        draw('T');
        add(position);
        add(item.text());
        addFont(item.font());
        add(item.width());
        add(int(item.renderFlags()));
        // Glyphs may overhang their advance (italics, wide strokes).
        const qreal overhang = item.ascent() / 3;
        // The position is on the baseline, so the box starts one ascent above it. With position
        // (100, 50), width 40, ascent 12 and descent 3, the overhang is 4 and the box runs from
        // (96, 38) to (144, 53) before the transform and the bleed.
        touch(QRectF(position.x() - overhang, position.y() - item.ascent(), item.width() + 2 * overhang,
                     item.ascent() + item.descent()),
              0);
    }

private:
    // A drawing call; the first of an item hashes the whole state it draws with.
    void draw(char call) {
        if (!m_stateTaken) {
            m_stateTaken = true;
            addState(*state, AllDirty);
        }
        add(call);
    }

    // Grows the open item's bounds by one shape. The margin is added after mapping because stroke
    // and bleed are in device pixels: a stroke of 6 gives 6 / 2 + 2 = 5 on each side. The clip is
    // not applied, so the bounds may exceed what shows.
    void touch(const QRectF& rect, qreal stroke) {
        const qreal margin = stroke / 2 + Bleed;
        const QRectF device = state->transform().mapRect(rect).adjusted(-margin, -margin, margin, margin);
        QRectF& bounds = items.back().bounds;
        bounds = bounds.isNull() ? device : bounds.united(device);
    }

    // The pen's reach past a shape's outline, in device pixels.
    qreal strokeWidth() const {
        const QPen pen = state->pen();
        if (pen.style() == Qt::NoPen)
            return 0;
        // A pen of width 0 still draws a line one pixel wide.
        const qreal width = std::max<qreal>(1.0, pen.widthF());
        if (pen.isCosmetic())
            return width;
        const QTransform& t = state->transform();
        // The pen grows with the transform, and the axis stretched more decides: a pen of 4 under
        // a scale of 2 across and 3 down reaches as a stroke of 12. A cosmetic pen keeps its width
        // and has returned already.
        return width * std::max(std::hypot(t.m11(), t.m12()), std::hypot(t.m21(), t.m22()));
    }

    // Hashes just the parts named in flags: the changes when Qt reports them, or everything for an
    // item's first call.
    void addState(const QPaintEngineState& state, DirtyFlags flags) {
        add(int(flags));
        if (flags & DirtyPen)
            addPen(state.pen());
        if (flags & DirtyBrush)
            addBrush(state.brush());
        if (flags & DirtyBrushOrigin)
            add(state.brushOrigin());
        if (flags & DirtyBackground)
            addBrush(state.backgroundBrush());
        if (flags & DirtyBackgroundMode)
            add(int(state.backgroundMode()));
        if (flags & DirtyFont)
            addFont(state.font());
        if (flags & DirtyTransform)
            add(state.transform());
        if (flags & DirtyClipEnabled)
            add(state.isClipEnabled());
        if (flags & DirtyClipRegion)
            for (const QRect& rect : state.clipRegion())
                add(rect);
        if (flags & DirtyClipPath)
            addPath(state.clipPath());
        if (flags & (DirtyClipRegion | DirtyClipPath))
            add(int(state.clipOperation()));
        if (flags & DirtyHints)
            add(int(state.renderHints()));
        if (flags & DirtyCompositionMode)
            add(int(state.compositionMode()));
        if (flags & DirtyOpacity)
            add(state.opacity());
    }

    // Writes to whichever item is open, so the order of calls is part of the hash.
    template <typename T> void add(const T& value) { items.back().hash.add(value); }
    // Qt's font hash covers what the font asks for; the decorations are kept beside it.
    void addFont(const QFont& font) {
        add(qHash(font));
        add(font.underline());
        add(font.overline());
        add(font.strikeOut());
        add(font.letterSpacing());
        add(font.wordSpacing());
        add(int(font.capitalization()));
    }
    void addPath(const QPainterPath& path) {
        add(int(path.fillRule()));
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element element = path.elementAt(i);
            // A curve is stored as several elements, so the type is needed to tell it from
            // straight lines through the same points.
            add(int(element.type));
            add(element.x);
            add(element.y);
        }
    }
    void addBrush(const QBrush& brush) {
        add(int(brush.style()));
        add(brush.color().rgba64());
        add(brush.transform());
        if (brush.style() == Qt::TexturePattern)
            add(brush.textureImage().cacheKey());
        if (const QGradient* gradient = brush.gradient()) {
            add(int(gradient->type()));
            for (const QGradientStop& stop : gradient->stops()) {
                add(stop.first);
                add(stop.second.rgba64());
            }
        }
    }
    void addPen(const QPen& pen) {
        add(int(pen.style()));
        add(pen.widthF());
        add(pen.isCosmetic());
        add(int(pen.capStyle()));
        add(int(pen.joinStyle()));
        addBrush(pen.brush());
    }

    // Whether the open item has hashed the full state yet.
    bool m_stateTaken = false;
};

} // namespace

// The header knows the engine only as a QPaintEngine; take() relies on the concrete type made
// here.
FrameSignature::FrameSignature() : m_engine(std::make_unique<SignatureEngine>()) {}

// Defined here because destroying the engine needs its complete type, which the header only
// declares.
FrameSignature::~FrameSignature() = default;

namespace {
// An item's identity across frames: its key and how many items of that key came before it (a renderer seen
// by two cameras draws twice).
struct Identity {
    const void* key;
    std::size_t nth;
    bool operator==(const Identity&) const = default;
};

struct IdentityHash {
    std::size_t operator()(const Identity& id) const {
        return std::hash<const void*>()(id.key) * 31 + id.nth;
    }
};

// Keys A, B, A become (A, 0), (B, 0), (A, 1). If the first A stops drawing, the other becomes (A,
// 0) and is compared with the old first one, while the old (A, 1) counts as gone.
std::vector<Identity> identities(const std::vector<FrameSignature::Item>& items) {
    std::unordered_map<const void*, std::size_t> seen;
    std::vector<Identity> ids;
    ids.reserve(items.size());
    for (const FrameSignature::Item& item : items)
        ids.push_back({item.key, seen[item.key]++});
    return ids;
}

// Whether two items kept from the last frame now draw in the other order where both draw.
bool swappedWhereTheyOverlap(const std::vector<FrameSignature::Item>& now,
                             const std::vector<std::pair<std::size_t, std::size_t>>& kept) {
    if (std::is_sorted(kept.begin(), kept.end(),
                       [](const auto& a, const auto& b) { return a.second < b.second; }))
        return false;
    for (std::size_t j = 1; j < kept.size(); ++j)
        for (std::size_t i = 0; i < j; ++i)
            if (kept[i].second > kept[j].second &&
                now[kept[i].first].bounds.intersects(now[kept[j].first].bounds))
                return true;
    return false;
}
} // namespace

QRegion FrameSignature::take() {
    auto* recorder = static_cast<SignatureEngine*>(m_engine.get());
    {
        // Starting the painter calls the engine's begin(), which empties the list; leaving the
        // block ends the painting before the list is taken.
        QPainter painter(this);
        engine::ScenePainter::paint(painter, {}, recorder);
    }
    std::vector<Item> now = std::move(recorder->items);
    recorder->items.clear();
    const QSize size = engine::Screen::size();
    const QRect screen(QPoint(0, 0), size);
    // On the first call the shown size is still QSize's invalid default, so it differs from the
    // screen's and everything counts as changed.
    QRegion changed = size == m_shownSize ? changedSince(now) : QRegion(screen);
    if (changed.rectCount() > MostRects)
        changed = changed.boundingRect();
    m_shown = std::move(now);
    m_shownSize = size;
    m_boundsOf.clear();
    for (const Item& item : m_shown)
        if (item.key)
            m_boundsOf[item.key] = item.bounds.toAlignedRect();
    // Items may lie partly or wholly off screen, and their margins reach past its edges.
    return changed & screen;
}

QRegion FrameSignature::changedSince(const std::vector<Item>& now) const {
    // Sizes are compared first because std::equal reads as many old items as there are new ones.
    const bool sameItems = now.size() == m_shown.size() &&
                           std::equal(now.begin(), now.end(), m_shown.begin(),
                                      [](const Item& a, const Item& b) { return a.key == b.key; });
    QRegion changed;
    if (sameItems) {
        // Rounding is outward, so a partly touched pixel is included. Uniting two QRects gives the
        // rectangle around both: a move from x 0..10 to 90..100 repaints the gap between as well.
        for (std::size_t i = 0; i < now.size(); ++i)
            if (now[i].hash.value() != m_shown[i].hash.value())
                changed += now[i].bounds.toAlignedRect() | m_shown[i].bounds.toAlignedRect();
        return changed;
    }
    // Items came or went: the others are matched by identity; what is gone is repainted where it was, what
    // came where it is.
    const std::vector<Identity> shownIds = identities(m_shown);
    std::unordered_map<Identity, std::size_t, IdentityHash> shownAt;
    shownAt.reserve(shownIds.size());
    for (std::size_t i = 0; i < shownIds.size(); ++i)
        shownAt.emplace(shownIds[i], i);
    const std::vector<Identity> nowIds = identities(now);
    // Marks the old items that were found again; those left false are gone.
    std::vector<bool> stays(m_shown.size(), false);
    // Filled in ascending order of the new index, as the swap check expects. From A, B, C to A, C,
    // D it holds (0, 0) and (1, 2); D is repainted where it is and B where it was.
    std::vector<std::pair<std::size_t, std::size_t>> kept;
    kept.reserve(now.size());
    for (std::size_t i = 0; i < now.size(); ++i) {
        const auto found = shownAt.find(nowIds[i]);
        if (found == shownAt.end()) {
            changed += now[i].bounds.toAlignedRect();
            continue;
        }
        stays[found->second] = true;
        kept.emplace_back(i, found->second);
        if (now[i].hash.value() != m_shown[found->second].hash.value())
            changed += now[i].bounds.toAlignedRect() | m_shown[found->second].bounds.toAlignedRect();
    }
    for (std::size_t i = 0; i < m_shown.size(); ++i)
        if (!stays[i])
            changed += m_shown[i].bounds.toAlignedRect();
    // Reordering does not alter either item's hash, so it has to be looked for separately. The
    // size kept from the last frame equals the current one here, since take() compares only frames
    // of equal size.
    if (swappedWhereTheyOverlap(now, kept))
        return QRect(QPoint(0, 0), m_shownSize);
    return changed;
}

// Answers from the last take; an item that was not in it, or a first take still to come, gives
// nothing.
std::optional<QRect> FrameSignature::placeOf(const void* item) const {
    const auto found = m_boundsOf.find(item);
    return found == m_boundsOf.end() ? std::nullopt : std::optional(found->second);
}

QPaintEngine* FrameSignature::paintEngine() const {
    return m_engine.get();
}

// The device reports the screen's size at a pixel ratio of 1, so recorded coordinates are screen
// pixels although no image exists.
int FrameSignature::metric(PaintDeviceMetric metric) const {
    const QSize size = engine::Screen::size();
    switch (metric) {
    case PdmWidth:
        return size.width();
    case PdmHeight:
        return size.height();
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 96;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        // Qt expects this ratio multiplied by its fixed-point scale, so the bare scale means 1.
        return int(devicePixelRatioFScale());
    case PdmDepth:
        return 32;
    case PdmNumColors:
        return INT_MAX;
    default:
        return 0;
    }
}

} // namespace app
