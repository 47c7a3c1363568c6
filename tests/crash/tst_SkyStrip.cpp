#include "crash/aviator/SkyStrip.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <algorithm>
#include <cstdlib>

// The sky behind the flight is tiled from one period of its bands: wherever the strip has scrolled to, it
// must match the bands drawn across the whole strip at once (no seam, no shifted band at a tile's edge).
class TestSkyStrip : public QObject {
    Q_OBJECT

private:
    // The whole strip in one drawing, inside the strip: the dark sky, then a band from every period's bottom
    // edge to one height to its right at the top, starting one height left of the strip.
    static void drawWhole(QPainter& painter, const QRectF& strip) {
        painter.setClipRect(strip);
        painter.fillRect(strip, QColor(0x10, 0x10, 0x18));
        painter.setPen(QPen(QColor(255, 255, 255, 18), 40));
        for (qreal x = strip.left() - strip.height(); x < strip.right(); x += crash::SkyStrip::Period)
            painter.drawLine(QPointF(x, strip.bottom()), QPointF(x + strip.height(), strip.top()));
    }

    static int largestDifference(const QImage& a, const QImage& b) {
        int largest = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q))});
            }
        return largest;
    }

private Q_SLOTS:
    void matchesTheWholeStrip_data() {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("left");
        QTest::newRow("at its start") << 330 << 0;
        QTest::newRow("scrolled far left") << 330 << -2345;
        QTest::newRow("starting inside the screen") << 330 << 517;
        QTest::newRow("lower than a period") << 120 << -77;
    }
    void matchesTheWholeStrip() {
        QFETCH(int, height);
        QFETCH(int, left);
        const QRectF strip(left, 0, 3200, height);
        QImage expected(1280, height, QImage::Format_RGB32);
        expected.fill(Qt::black);
        {
            QPainter painter(&expected);
            painter.setRenderHint(QPainter::Antialiasing);
            drawWhole(painter, strip);
        }
        QImage tiled(expected.size(), QImage::Format_RGB32);
        tiled.fill(Qt::black);
        {
            QPainter painter(&tiled);
            painter.setRenderHint(QPainter::Antialiasing);
            crash::SkyStrip sky;
            sky.paint(painter, strip);
        }
        QVERIFY2(largestDifference(expected, tiled) <= 2,
                 qPrintable(QString::number(largestDifference(expected, tiled))));
    }

    // A window onto the drifting strip changes only once the strip has moved a whole step: the change
    // check sees the same sky, and the window repaints, a few times a second instead of on every frame.
    void windowStepsWithItsStrip_data() {
        QTest::addColumn<float>("moved");
        QTest::addColumn<bool>("changes");
        QTest::newRow("a fraction of a pixel") << -0.4f << false;
        QTest::newRow("less than a step") << -float(crash::SkyStrip::DriftStep - 1.0) << false;
        QTest::newRow("a whole step") << -float(crash::SkyStrip::DriftStep) << true;
        QTest::newRow("a step back") << float(crash::SkyStrip::DriftStep) << true;
    }
    void windowStepsWithItsStrip() {
        QFETCH(float, moved);
        QFETCH(bool, changes);
        engine::Engine engine;
        using Kind = engine::GameObject::TransformKind;
        engine::GameObject* canvas =
            engine::GameObject::create(QStringLiteral("Canvas"), nullptr, Kind::Rect);
        canvas->rectTransform()->setSizeDelta(QVector2D(1280, 720));
        engine::GameObject* strip =
            engine::GameObject::create(QStringLiteral("BgScroll"), canvas, Kind::Rect);
        strip->rectTransform()->setSizeDelta(QVector2D(6400, 330));
        engine::GameObject* window =
            engine::GameObject::create(QStringLiteral("SkyLeft"), canvas, Kind::Rect);
        window->rectTransform()->setSizeDelta(QVector2D(44, 330));
        auto* sky = window->addComponent<crash::SkyStrip>();
        sky->strip = strip->rectTransform();
        // Its left edge (the middle less half its width) half a unit short of the next step: moves of less
        // than a step to the left stay within this one.
        constexpr float Start = 1147.5f;
        strip->transform()->setLocalPosition(QVector3D(Start, 0.0f, 0.0f));
        const QRectF rect = engine::Graphic::paintRectOf(window->rectTransform()->rect());
        const auto draw = [&] {
            QImage image(44, 330, QImage::Format_RGB32);
            QPainter painter(&image);
            painter.translate(-rect.topLeft());
            sky->paint(painter, rect);
            return image;
        };
        const std::uint64_t before = sky->paintSummary(rect)->hash;
        const QImage drawn = draw();
        strip->transform()->setLocalPosition(QVector3D(Start + moved, 0.0f, 0.0f));
        QCOMPARE(sky->paintSummary(rect)->hash != before, changes);
        QCOMPARE(draw() != drawn, changes);
    }
};

QTEST_MAIN(TestSkyStrip)
#include "tst_SkyStrip.moc"
