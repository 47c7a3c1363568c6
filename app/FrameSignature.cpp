#include "app/FrameSignature.h"

#include "engine/render/ScenePainter.h"
#include "engine/render/Screen.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include <cstring>

namespace app {

namespace {

// FNV-1a over every value a drawing call depends on.
class SignatureEngine : public QPaintEngine {
public:
    SignatureEngine() : QPaintEngine(AllFeatures) {}

    std::uint64_t hash = 0;

    bool begin(QPaintDevice*) override {
        hash = 14695981039346656037ull;
        return true;
    }
    bool end() override { return true; }
    Type type() const override { return User; }

    void updateState(const QPaintEngineState& state) override {
        const DirtyFlags flags = state.state();
        add(int(flags));
        if (flags & DirtyPen)
            addPen(state.pen());
        if (flags & DirtyBrush)
            addBrush(state.brush());
        if (flags & DirtyBrushOrigin)
            addPoint(state.brushOrigin());
        if (flags & DirtyBackground)
            addBrush(state.backgroundBrush());
        if (flags & DirtyBackgroundMode)
            add(int(state.backgroundMode()));
        if (flags & DirtyFont)
            addText(state.font().key());
        if (flags & DirtyTransform)
            addTransform(state.transform());
        if (flags & DirtyClipEnabled)
            add(state.isClipEnabled());
        if (flags & DirtyClipRegion)
            for (const QRect& rect : state.clipRegion())
                addRect(rect);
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

    void drawRects(const QRectF* rects, int count) override {
        add('r');
        for (int i = 0; i < count; ++i)
            addRect(rects[i]);
    }
    void drawLines(const QLineF* lines, int count) override {
        add('l');
        for (int i = 0; i < count; ++i) {
            addPoint(lines[i].p1());
            addPoint(lines[i].p2());
        }
    }
    void drawEllipse(const QRectF& rect) override {
        add('e');
        addRect(rect);
    }
    void drawPath(const QPainterPath& path) override {
        add('p');
        addPath(path);
    }
    void drawPoints(const QPointF* points, int count) override {
        add('.');
        for (int i = 0; i < count; ++i)
            addPoint(points[i]);
    }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        add('g');
        add(int(mode));
        for (int i = 0; i < count; ++i)
            addPoint(points[i]);
    }
    void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source) override {
        add('x');
        addRect(target);
        add(pixmap.cacheKey());
        addRect(source);
    }
    void drawTiledPixmap(const QRectF& target, const QPixmap& pixmap, const QPointF& offset) override {
        add('t');
        addRect(target);
        add(pixmap.cacheKey());
        addPoint(offset);
    }
    void drawImage(const QRectF& target, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags flags) override {
        add('i');
        addRect(target);
        add(image.cacheKey());
        addRect(source);
        add(int(flags));
    }
    void drawTextItem(const QPointF& position, const QTextItem& item) override {
        add('T');
        addPoint(position);
        addText(item.text());
        addText(item.font().key());
        add(item.width());
        add(int(item.renderFlags()));
    }

private:
    template <typename T> void add(const T& value) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char byte : bytes)
            hash = (hash ^ byte) * 1099511628211ull;
    }
    void addText(const QString& text) {
        add(text.size());
        for (QChar ch : text)
            add(ch.unicode());
    }
    void addPoint(const QPointF& point) {
        add(point.x());
        add(point.y());
    }
    void addRect(const QRectF& rect) {
        addPoint(rect.topLeft());
        addPoint(rect.bottomRight());
    }
    void addTransform(const QTransform& t) {
        for (qreal value : {t.m11(), t.m12(), t.m13(), t.m21(), t.m22(), t.m23(), t.m31(), t.m32(), t.m33()})
            add(value);
    }
    void addPath(const QPainterPath& path) {
        add(int(path.fillRule()));
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element element = path.elementAt(i);
            add(int(element.type));
            add(element.x);
            add(element.y);
        }
    }
    void addBrush(const QBrush& brush) {
        add(int(brush.style()));
        add(brush.color().rgba64());
        addTransform(brush.transform());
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
        add(int(pen.capStyle()));
        add(int(pen.joinStyle()));
        addBrush(pen.brush());
    }
};

} // namespace

FrameSignature::FrameSignature() : m_engine(std::make_unique<SignatureEngine>()) {}

FrameSignature::~FrameSignature() = default;

std::uint64_t FrameSignature::take() {
    {
        QPainter painter(this);
        engine::ScenePainter::paint(painter);
    }
    return static_cast<SignatureEngine*>(m_engine.get())->hash;
}

QPaintEngine* FrameSignature::paintEngine() const {
    return m_engine.get();
}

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
