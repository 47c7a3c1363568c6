#include "core/ui/BandedImage.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

// A picture copied in bands must land exactly as one copy would: every row once, none shifted, for heights
// below, at and across a band's edge, at any place on the target.
class TestBandedImage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void matchesOneCopy_data() {
        QTest::addColumn<int>("height");
        QTest::addColumn<QPoint>("at");
        QTest::newRow("one row") << 1 << QPoint(3, 4);
        QTest::newRow("a band") << 64 << QPoint(0, 0);
        QTest::newRow("a band and a row") << 65 << QPoint(-7, 11);
        QTest::newRow("many bands, partly off the target") << 300 << QPoint(20, -40);
    }
    void matchesOneCopy() {
        QFETCH(int, height);
        QFETCH(QPoint, at);
        QImage picture(50, height, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < 50; ++x)
                picture.setPixel(x, y, qPremultiply(qRgba(x * 5, y % 256, (x + y) % 256, (y * 7) % 256)));
        const auto onto = [](const auto& draw) {
            QImage target(80, 320, QImage::Format_ARGB32_Premultiplied);
            target.fill(QColor(0x20, 0x40, 0x60));
            QPainter painter(&target);
            draw(painter);
            return target;
        };
        const QImage once = onto([&](QPainter& painter) { painter.drawImage(at, picture); });
        const QImage banded = onto([&](QPainter& painter) { core::drawBanded(painter, at, picture); });
        QCOMPARE(banded, once);
    }
};

QTEST_MAIN(TestBandedImage)
#include "tst_BandedImage.moc"
