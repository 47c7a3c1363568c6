#include "engine/render/Sprite.h"

#include <QPainter>
#include <QTest>

#include <memory>
#include <vector>

// A drawn sprite's renderings are kept per size and tint: showing it again at a kept one draws nothing.
class TestSpriteCache : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void keptRenderingsAreNotDrawnAgain_data() {
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("sizes");
        QTest::addColumn<int>("keptSizes");
        // Small pictures (chips under a scale tween) keep many sizes, large ones only the latest.
        QTest::newRow("chips") << 30 << 12 << 12;
        QTest::newRow("backgrounds") << 900 << 6 << 1;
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

    // All sprites share one budget for their renderings past the latest, the least recently shown going
    // first: flips and tweens of many cards cannot grow it without end, and still pictures stay drawn.
    void renderingsOfManySpritesShareOneBudget() {
        auto drawn = std::make_shared<int>(0);
        const auto card = [drawn] {
            return engine::Sprite::fromDrawing(QSize(70, 95),
                                               [drawn](QPainter&, const QRectF&) { ++*drawn; });
        };
        std::vector<engine::Sprite> cards;
        for (int i = 0; i < 60; ++i) {
            cards.push_back(card());
            // A flip: the card narrows at each frame, then rests at its full size.
            for (int width = 5; width <= 70; width += 5)
                cards.back().render(QSize(width, 95));
        }
        const int afterFlips = *drawn;
        for (const engine::Sprite& sprite : cards)
            sprite.render(QSize(70, 95));
        QCOMPARE(*drawn, afterFlips);
        // The last card's flip is still kept, the first card's is gone.
        cards.back().render(QSize(65, 95));
        QCOMPARE(*drawn, afterFlips);
        cards.front().render(QSize(65, 95));
        QCOMPARE(*drawn, afterFlips + 1);
        // A sprite that goes returns its share: a new flip keeps every step again.
        cards.clear();
        const engine::Sprite fresh = card();
        for (int width = 5; width <= 70; width += 5)
            fresh.render(QSize(width, 95));
        const int afterFresh = *drawn;
        for (int width = 5; width <= 70; width += 5)
            fresh.render(QSize(width, 95));
        QCOMPARE(*drawn, afterFresh);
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
