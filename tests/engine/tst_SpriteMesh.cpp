#include "UiFixture.h"

#include "engine/render/SpriteMesh.h"

#include <QPainter>
#include <QtTest>

namespace {

// A 40 x 40 picture: red on the left half, blue on the right.
engine::Sprite halves() {
    QImage picture(40, 40, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::red);
    QPainter painter(&picture);
    painter.fillRect(20, 0, 20, 40, Qt::blue);
    painter.end();
    return engine::Sprite::fromImage(picture, QStringLiteral("halves"));
}

QImage paint(engine::SpriteMesh* mesh, const QRectF& rect = QRectF(0, 0, 40, 40)) {
    QImage out(40, 40, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    mesh->paint(painter, rect);
    return out;
}

} // namespace

// The mesh renderer: a picture on a grid of cells whose corners move, each cell rasterised only when its
// own corners moved.
class TestSpriteMesh : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theGridStartsAtRestRowByRow() {
        engine::Engine engine;
        auto* mesh = UiFixture::rect("Mesh", UiFixture::canvas(), {20, 20}, {40, 40})
                         ->addComponent<engine::SpriteMesh>();
        mesh->setGrid(2, 1);
        const std::vector<QPointF> rest{{0, 0}, {0.5, 0}, {1, 0}, {0, 1}, {0.5, 1}, {1, 1}};
        QCOMPARE(mesh->vertices(), rest);
        mesh->setGrid(0, -3);
        QCOMPARE(mesh->columns(), 1);
        QCOMPARE(mesh->rows(), 1);
        QCOMPARE(mesh->vertices().size(), std::size_t(4));
        // A list for another grid changes nothing.
        mesh->setVertices({{0, 0}});
        QCOMPARE(mesh->vertices().size(), std::size_t(4));
    }

    void atRestThePictureIsDrawnWhole() {
        engine::Engine engine;
        auto* mesh = UiFixture::rect("Mesh", UiFixture::canvas(), {20, 20}, {40, 40})
                         ->addComponent<engine::SpriteMesh>();
        mesh->setSprite(halves());
        mesh->setGrid(4, 2);
        const QImage out = paint(mesh);
        QCOMPARE(out.pixelColor(5, 20), QColor(Qt::red));
        QCOMPARE(out.pixelColor(35, 20), QColor(Qt::blue));
        // Seams between cells and triangles leave no hole.
        for (const QPoint& seam : {QPoint(10, 10), QPoint(20, 20), QPoint(30, 19), QPoint(19, 30)})
            QCOMPARE(out.pixelColor(seam).alpha(), 255);
    }

    // Corners moved to the middle pull the picture in: its border turns empty, and the middle shows the
    // half each side came from.
    void movedCornersCarryThePictureWithThem() {
        engine::Engine engine;
        auto* mesh = UiFixture::rect("Mesh", UiFixture::canvas(), {20, 20}, {40, 40})
                         ->addComponent<engine::SpriteMesh>();
        mesh->setSprite(halves());
        mesh->setGrid(1, 1);
        mesh->setVertices({{0.25, 0.25}, {0.75, 0.25}, {0.25, 0.75}, {0.75, 0.75}});
        const QImage out = paint(mesh);
        QCOMPARE(out.pixelColor(3, 3).alpha(), 0);
        QCOMPARE(out.pixelColor(36, 36).alpha(), 0);
        QCOMPARE(out.pixelColor(14, 20), QColor(Qt::red));
        QCOMPARE(out.pixelColor(26, 20), QColor(Qt::blue));
    }

    void onlyCellsWhoseCornersMovedAreRasterisedAgain_data() {
        QTest::addColumn<int>("vertex");
        QTest::addColumn<int>("again");
        // A 3 x 2 grid: vertices 4 x 3, row by row.
        QTest::newRow("outer corner: one cell") << 0 << 1;
        QTest::newRow("top edge: two cells") << 1 << 2;
        QTest::newRow("inner vertex: four cells") << 5 << 4;
        QTest::newRow("bottom-right corner: one cell") << 11 << 1;
    }
    void onlyCellsWhoseCornersMovedAreRasterisedAgain() {
        QFETCH(int, vertex);
        QFETCH(int, again);
        engine::Engine engine;
        auto* mesh = UiFixture::rect("Mesh", UiFixture::canvas(), {20, 20}, {40, 40})
                         ->addComponent<engine::SpriteMesh>();
        mesh->setSprite(halves());
        mesh->setGrid(3, 2);
        paint(mesh);
        QCOMPARE(mesh->cellsRasterised(), 6);
        const std::optional<engine::Graphic::PaintSummary> before = mesh->paintSummary(QRectF(0, 0, 40, 40));
        // Unchanged: drawn from the cache, the same summary.
        paint(mesh);
        QCOMPARE(mesh->cellsRasterised(), 6);
        QCOMPARE(mesh->paintSummary(QRectF(0, 0, 40, 40))->hash, before->hash);
        std::vector<QPointF> moved = mesh->vertices();
        moved[std::size_t(vertex)] += QPointF(0.05, 0.05);
        mesh->setVertices(moved);
        QVERIFY(mesh->paintSummary(QRectF(0, 0, 40, 40))->hash != before->hash);
        paint(mesh);
        QCOMPARE(mesh->cellsRasterised(), 6 + again);
    }
};

QTEST_MAIN(TestSpriteMesh)
#include "tst_SpriteMesh.moc"
