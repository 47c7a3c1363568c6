#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Cloneable.h"
#include "engine/ui/Graphic.h"

#include <QImage>
#include <QPointF>

#include <cstdint>
#include <vector>

namespace engine {

// A sprite drawn as a grid of cells whose corners a deformer may move. The picture is fitted into the
// rectangle at its aspect ratio; vertices are given in that fitted picture's space, (0, 0) its top-left and
// (1, 1) its bottom-right. Each cell is two triangles, each mapped from its part of the picture by its own
// affine transform. A cell is rasterised once for its corners and drawn from that cache until they move.
class SpriteMesh : public Cloneable<SpriteMesh, Graphic> {
public:
    Sprite sprite() const { return m_sprite; }
    void setSprite(const Sprite& sprite);
    // Cells across and down, at least one each; every vertex goes back to rest.
    void setGrid(int columns, int rows);
    int columns() const { return m_columns; }
    int rows() const { return m_rows; }

    // Vertex (column, row) of (columns + 1) x (rows + 1), row by row from the top.
    const std::vector<QPointF>& vertices() const { return m_vertices; }
    QPointF restVertex(int column, int row) const;
    // A list of another length is ignored (logged).
    void setVertices(std::vector<QPointF> vertices);
    void resetVertices();

    // The fitted picture's rectangle within rect.
    QRectF pictureRect(const QRectF& rect) const;
    // How many cells have been rasterised since the mesh was made (cache misses).
    int cellsRasterised() const { return m_rasterised; }

    void paint(QPainter& painter, const QRectF& rect) override;
    std::optional<PaintSummary> paintSummary(const QRectF& rect) override;

private:
    struct Cell {
        std::uint64_t key = 0;
        QImage image;
        QPointF origin;
    };

    const QImage& texture(const QSize& size);
    void rasterise(Cell& cell, const QImage& texture, const QPointF (&source)[4], const QPointF (&target)[4]);

    Sprite m_sprite;
    int m_columns = 1;
    int m_rows = 1;
    std::vector<QPointF> m_vertices{{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    std::vector<Cell> m_cells;
    QImage m_texture;
    std::uint64_t m_textureKey = 0;
    int m_rasterised = 0;
};

} // namespace engine
