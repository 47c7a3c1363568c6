/*
 * Renders the wheel into an image through a real perspective camera and reads single pixels back.
 * For each pocket the test asks the wheel for a point, projects it with the same projection used
 * for painting, and compares the pixel with the colour BetCodes gives that number. Fixed points on
 * the rim and the hub are then sampled from the same frame.
 */
#include "roulette/BetCodes.h"
#include "roulette/RouletteManager.h"
#include "roulette/Wheel.h"

#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <cmath>

using namespace roulette;

namespace {
// The number 37 stands for "00", which has no integer of its own. Green and a number without a
// colour both leave the switch and get the final return.
QColor expectedColour(int number) {
    switch (BetCodes::colorOf(number == 37 ? QStringLiteral("00") : QString::number(number))
                .value_or(NumberColor::Green)) {
    case NumberColor::Red:
        return QColor(0xC0, 0x1F, 0x1F);
    case NumberColor::Black:
        return QColor(0x1A, 0x1A, 0x1A);
    case NumberColor::Green:
        break;
    }
    return QColor(0x15, 0x7F, 0x32);
}

// Sums the differences of the three channels, from 0 for equal colours to 765 for black against
// white.
int distance(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}
} // namespace

// The wheel's pockets are shapes made once and turned and projected by the painter: each pocket must still
// be drawn where the wheel says it is, in its colour, from both views and at any angle.
class TestWheel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pocketsAreDrawnWhereTheWheelPutsThem_data() {
        QTest::addColumn<QVector3D>("view");
        QTest::addColumn<QVector3D>("look");
        QTest::addColumn<float>("angle");
        QTest::newRow("table view, at rest")
            << RouletteManager::TableView << RouletteManager::TableLook << 0.0f;
        QTest::newRow("table view, turned")
            << RouletteManager::TableView << RouletteManager::TableLook << 37.5f;
        QTest::newRow("wheel view, turned")
            << RouletteManager::WheelView << RouletteManager::WheelLook << 200.1f;
        QTest::newRow("wheel view, between steps")
            << RouletteManager::WheelView << RouletteManager::WheelLook << 359.9f;
    }
    void pocketsAreDrawnWhereTheWheelPutsThem() {
        QFETCH(QVector3D, view);
        QFETCH(QVector3D, look);
        QFETCH(float, angle);
        engine::Engine engine;
        engine::GameObject* eye = engine::GameObject::create(QStringLiteral("Main Camera"));
        auto* camera = eye->addComponent<engine::Camera>();
        camera->setOrthographic(false);
        camera->setFieldOfView(50.0f);
        eye->transform()->setPosition(view);
        // The direction runs from the eye to the look point, and negative z serves as the up hint,
        // which fixes the roll of the picture.
        eye->transform()->setRotation(QQuaternion::fromDirection(look - view, QVector3D(0.0f, 0.0f, -1.0f)));
        engine::GameObject* disc = engine::GameObject::create(QStringLiteral("AmericanWheel"));
        disc->transform()->setPosition(QVector3D(RouletteManager::WheelX, 0.5f, 0.0f));
        auto* wheel = disc->addComponent<Wheel>();
        wheel->angle = angle;

        const engine::ScreenProjection projection = camera->projection();
        QImage frame(projection.screenSize().toSize(), QImage::Format_RGB32);
        // Blue is far from every expected colour (281 from the black pocket, the nearest), so a
        // spot left unpainted fails.
        frame.fill(Qt::blue);
        {
            // The painter lives in its own scope so that painting has ended before pixels are
            // read.
            QPainter painter(&frame);
            painter.setRenderHint(QPainter::Antialiasing);
            wheel->render(painter, projection);
        }
        const auto& pockets = BetCodes::wheelPockets();
        // Pockets are 360 / 38, about 9.47 degrees, apart in the order of this list. With a shown
        // angle of 200, index 37 gives 550.5, which the modulo brings back to 190.5. Using
        // shownAngle() keeps the sample right even where it differs from the angle set.
        for (std::size_t i = 0; i < pockets.size(); ++i) {
            // Inside the pocket, nearer the hub than its number.
            const float at = std::fmod(wheel->shownAngle() + float(i) * 360.0f / 38.0f, 360.0f);
            const QPoint pixel = projection.toScreen(wheel->pointAt(at, 1.95f)).toPoint();
            const QColor seen = frame.pixelColor(pixel);
            // The tolerance of 40 absorbs small blending differences but cannot confuse two pocket
            // colours, as the closest pair, black and green, is 130 apart.
            QVERIFY2(distance(seen, expectedColour(pockets[i])) < 40,
                     qPrintable(QString("pocket %1 (%2) at %3,%4 is %5")
                                    .arg(i)
                                    .arg(pockets[i])
                                    .arg(pixel.x())
                                    .arg(pixel.y())
                                    .arg(seen.name())));
        }
        // The still rim below the pockets and the hub above them, each from its own picture.
        for (const auto& [reach, colour] :
             {std::pair{2.85f, QColor(0x6B, 0x3E, 0x1E)}, std::pair{0.8f, QColor(0x4A, 0x2A, 0x12)}})
            for (const float at : {0.0f, 90.0f, 180.0f, 270.0f}) {
                // These angles ignore the wheel's turn. Rim and hub colours are 65 apart, so one
                // cannot pass for the other.
                const QPoint pixel = projection.toScreen(wheel->pointAt(at, reach)).toPoint();
                QVERIFY2(distance(frame.pixelColor(pixel), colour) < 40,
                         qPrintable(QString("%1 at %2,%3 is %4")
                                        .arg(reach)
                                        .arg(pixel.x())
                                        .arg(pixel.y())
                                        .arg(frame.pixelColor(pixel).name())));
            }
    }
};

QTEST_MAIN(TestWheel)
#include "tst_Wheel.moc"
