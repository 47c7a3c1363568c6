#include "engine/render/Sprite.h"

#include <QPainter>
#include <QTest>

#include <memory>

// A drawn sprite's renderings are kept per size and tint: showing it again at a kept one draws nothing.
class TestSpriteCache : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void keptRenderingsAreNotDrawnAgain_data() {
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("sizes");
        QTest::addColumn<int>("keptSizes");
        // Small pictures (chips under a scale tween) keep many sizes, large ones the first few.
        QTest::newRow("chips") << 30 << 12 << 12;
        QTest::newRow("backgrounds") << 900 << 6 << 4;
    }
    void keptRenderingsAreNotDrawnAgain() {
        QFETCH(int, side);
        QFETCH(int, sizes);
        QFETCH(int, keptSizes);
        auto drawn = std::make_shared<int>(0);
        const engine::Sprite sprite =
            engine::Sprite::fromDrawing(QSize(side, side), [drawn](QPainter&, const QRectF&) { ++*drawn; });
        for (int i = 0; i < sizes; ++i)
            QCOMPARE(sprite.render(QSize(side + i, side + i)).size(), QSize(side + i, side + i));
        QCOMPARE(*drawn, sizes);
        // The latest keptSizes come from the cache, newest first; the one before them is drawn again.
        for (int i = sizes - 1; i >= sizes - keptSizes; --i)
            sprite.render(QSize(side + i, side + i));
        QCOMPARE(*drawn, sizes);
        if (keptSizes < sizes) {
            sprite.render(QSize(side + sizes - keptSizes - 1, side + sizes - keptSizes - 1));
            QCOMPARE(*drawn, sizes + 1);
        }
    }

    void tintsAreKeptApart() {
        auto drawn = std::make_shared<int>(0);
        const engine::Sprite sprite =
            engine::Sprite::fromDrawing(QSize(20, 20), [drawn](QPainter& painter, const QRectF& rect) {
                ++*drawn;
                painter.fillRect(rect, Qt::white);
            });
        const QImage red = sprite.render(QSize(20, 20), Qt::red);
        const QImage blue = sprite.render(QSize(20, 20), Qt::blue);
        QCOMPARE(red.pixelColor(5, 5), QColor(Qt::red));
        QCOMPARE(blue.pixelColor(5, 5), QColor(Qt::blue));
        QCOMPARE(sprite.render(QSize(20, 20), Qt::red).pixelColor(5, 5), QColor(Qt::red));
        QCOMPARE(*drawn, 2);
    }
};

QTEST_GUILESS_MAIN(TestSpriteCache)
#include "tst_SpriteCache.moc"
