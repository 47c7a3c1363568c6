/*
 * Draws a sprite bent over a grid of vertices, each given as a fraction of the picture's fitted
 * rectangle. paint() fetches the picture through texture(), works out where each cell's corners
 * land, and has rasterise() redraw a cell's cached image only when those corners have moved. A
 * changed texture clears the cells, so texture() must run before they are sized and compared.
 * paintSummary() hashes the inputs of the drawing without producing pixels.
 */
#include "engine/render/SpriteMesh.h"

#include "engine/Log.h"
#include "engine/render/PaintHash.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

// Pixels each triangle is drawn past its edges.
constexpr double Overlap = 1.0;

// The affine map taking triangle a onto triangle b.
QTransform triangleMap(const QPointF& a0, const QPointF& a1, const QPointF& a2, const QPointF& b0,
                       const QPointF& b1, const QPointF& b2) {
    const QPointF u = a1 - a0, v = a2 - a0, p = b1 - b0, q = b2 - b0;
    // Each matrix takes the unit triangle to one of the two triangles. Qt applies a product from
    // left to right, so the inverse first brings a back to the unit triangle and the second matrix
    // carries it to b.
    const QTransform from(u.x(), u.y(), v.x(), v.y(), a0.x(), a0.y());
    const QTransform to(p.x(), p.y(), q.x(), q.y(), b0.x(), b0.y());
    return from.inverted() * to;
}

} // namespace

void SpriteMesh::setSprite(const Sprite& sprite) {
    if (sprite == m_sprite)
        return;
    m_sprite = sprite;
    m_textureKey = 0;
    m_cells.clear();
}

// Counts below one become one. Custom vertices are lost, since their number and order follow the
// grid: 4 columns by 3 rows need 20.
void SpriteMesh::setGrid(int columns, int rows) {
    m_columns = std::max(columns, 1);
    m_rows = std::max(rows, 1);
    m_cells.clear();
    resetVertices();
}

QPointF SpriteMesh::restVertex(int column, int row) const {
    return {double(column) / m_columns, double(row) / m_rows};
}

void SpriteMesh::resetVertices() {
    std::vector<QPointF> rest;
    rest.reserve(std::size_t((m_columns + 1) * (m_rows + 1)));
    for (int row = 0; row <= m_rows; ++row)
        for (int column = 0; column <= m_columns; ++column)
            rest.push_back(restVertex(column, row));
    m_vertices = std::move(rest);
}

void SpriteMesh::setVertices(std::vector<QPointF> vertices) {
    if (vertices.size() != m_vertices.size()) {
        qCWarning(lcEngine) << "mesh vertices ignored:" << vertices.size() << "for a grid of"
                            << m_vertices.size();
        return;
    }
    // The cells stay cached, because paint() compares their corners and redraws just the ones that
    // moved.
    m_vertices = std::move(vertices);
}

QRectF SpriteMesh::pictureRect(const QRectF& rect) const {
    if (m_sprite.isNull())
        return rect;
    // Fits the whole picture, centred: a 100 x 100 sprite in a 300 x 100 rectangle is drawn 100
    // wide with 100 free on either side.
    const QSizeF fitted = QSizeF(m_sprite.size()).scaled(rect.size(), Qt::KeepAspectRatio);
    return QRectF(rect.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted);
}

const QImage& SpriteMesh::texture(const QSize& size) {
    PaintHash key;
    key.add(m_sprite.identity());
    key.add(size.width());
    key.add(size.height());
    key.add(drawColor().rgba64());
    // The key covers picture, size and colour; when it changes, the cells are stale because they
    // hold pixels taken from the old texture.
    if (key.value() != m_textureKey) {
        m_textureKey = key.value();
        m_texture = m_sprite.render(size, drawColor()).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        m_cells.clear();
    }
    return m_texture;
}

void SpriteMesh::rasterise(Cell& cell, const QImage& picture, const QPointF (&source)[4],
                           const QPointF (&target)[4]) {
    double left = target[0].x(), top = target[0].y(), right = left, bottom = top;
    for (const QPointF& corner : target) {
        left = std::min(left, corner.x());
        right = std::max(right, corner.x());
        top = std::min(top, corner.y());
        bottom = std::max(bottom, corner.y());
    }
    // The margin of two pixels leaves room for the overlap, which pushes corners out by one.
    const QRect pixels =
        QRectF(QPointF(left, top), QPointF(right, bottom)).toAlignedRect().adjusted(-2, -2, 2, 2);
    cell.origin = pixels.topLeft();
    cell.image = QImage(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    cell.image.fill(Qt::transparent);
    QPainter painter(&cell.image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QTransform shift = QTransform::fromTranslate(-pixels.left(), -pixels.top());
    // Corners 0 1 / 2 3: the triangles 0 1 2 and 1 3 2.
    for (const auto& [a, b, c] : {std::array{0, 1, 2}, std::array{1, 3, 2}}) {
        // Each triangle reaches a little past its edges, so that neighbours overlap instead of leaving a
        // faint seam where their smoothed edges meet.
        const QPointF centre = (target[a] + target[b] + target[c]) / 3.0;
        // A corner lying on the centre has no direction to move in and stays put, which avoids a
        // division by zero in a collapsed triangle.
        const auto out = [&centre](const QPointF& corner) {
            const QPointF away = corner - centre;
            const double length = std::hypot(away.x(), away.y());
            return length > 0.0 ? corner + away * (Overlap / length) : corner;
        };
        QPainterPath triangle;
        triangle.moveTo(out(target[a]));
        triangle.lineTo(out(target[b]));
        triangle.lineTo(out(target[c]));
        triangle.closeSubpath();
        // The clip is set under the shift alone because the triangle is already in target
        // coordinates. It stays in place when the transform then changes to carry the picture from
        // source to target.
        painter.setTransform(shift);
        painter.setClipPath(triangle);
        painter.setTransform(triangleMap(source[a], source[b], source[c], target[a], target[b], target[c]) *
                             shift);
        painter.drawImage(QPointF(0, 0), picture);
    }
    ++m_rasterised;
}

void SpriteMesh::paint(QPainter& painter, const QRectF& rect) {
    const QRectF area = pictureRect(rect);
    if (m_sprite.isNull() || area.width() < 1.0 || area.height() < 1.0)
        return;
    const QImage& picture = texture(area.size().toSize());
    if (picture.isNull())
        return;
    // A bitmap keeps its own size, so source corners are scaled by the image received and not by
    // the size asked for.
    const QSizeF unit(picture.width(), picture.height());
    const auto at = [&](const QPointF& v) {
        return QPointF(area.left() + v.x() * area.width(), area.top() + v.y() * area.height());
    };
    m_cells.resize(std::size_t(m_columns * m_rows));
    const int stride = m_columns + 1;
    for (int row = 0; row < m_rows; ++row) {
        for (int column = 0; column < m_columns; ++column) {
            // Corners run top left, top right, bottom left, bottom right, as rasterise() expects:
            // the last cell of a 2 by 2 grid uses vertices 4, 5, 7 and 8.
            const int corner[4] = {row * stride + column, row * stride + column + 1,
                                   (row + 1) * stride + column, (row + 1) * stride + column + 1};
            QPointF source[4], target[4];
            PaintHash key;
            for (int i = 0; i < 4; ++i) {
                const QPointF rest = restVertex(corner[i] % stride, corner[i] / stride);
                source[i] = QPointF(rest.x() * unit.width(), rest.y() * unit.height());
                target[i] = at(m_vertices[std::size_t(corner[i])]);
                // Targets include the rectangle's position, so moving it redraws the cells even
                // when the shape is unchanged.
                key.add(target[i]);
            }
            Cell& cell = m_cells[std::size_t(row * m_columns + column)];
            if (cell.image.isNull() || cell.key != key.value()) {
                cell.key = key.value();
                rasterise(cell, picture, source, target);
            }
            painter.drawImage(cell.origin, cell.image);
        }
    }
}

std::optional<Graphic::PaintSummary> SpriteMesh::paintSummary(const QRectF& rect) {
    const QRectF area = pictureRect(rect);
    PaintHash hash;
    hash.add(rect);
    hash.add(m_sprite.identity());
    hash.add(drawColor().rgba64());
    // The bounds follow the vertices, which may lie outside 0 to 1, so a bent mesh can report
    // pixels beyond its rectangle.
    double left = 1, top = 1, right = 0, bottom = 0;
    for (const QPointF& v : m_vertices) {
        hash.add(v);
        left = std::min(left, v.x());
        right = std::max(right, v.x());
        top = std::min(top, v.y());
        bottom = std::max(bottom, v.y());
    }
    const QRectF bounds(QPointF(area.left() + left * area.width(), area.top() + top * area.height()),
                        QPointF(area.left() + right * area.width(), area.top() + bottom * area.height()));
    // Widened by the same two pixels that rasterise() adds around a cell.
    return PaintSummary{hash.value(), bounds.adjusted(-2, -2, 2, 2)};
}

} // namespace engine
