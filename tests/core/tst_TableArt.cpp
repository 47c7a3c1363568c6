#include "core/ui/TableArt.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <algorithm>
#include <cstdlib>

// The letters a seat without a picture shows, and the turn ring's drawing that the timer cuts.
class TestTableArt : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initialsOfAName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("letters");
        QTest::newRow("two words") << "Asha Verma"
                                   << "AV";
        QTest::newRow("one word, lower case") << "ravi"
                                              << "R";
        QTest::newRow("three words keep two") << "Mohan Lal Gupta"
                                              << "ML";
        QTest::newRow("extra blanks") << "  Meena   K "
                                      << "MK";
        QTest::newRow("no name") << ""
                                 << "?";
        QTest::newRow("blanks only") << "   "
                                     << "?";
        QTest::newRow("not latin") << "\u0930\u0935\u093F"
                                   << "\u0930";
    }
    void initialsOfAName() {
        QFETCH(QString, name);
        QFETCH(QString, letters);
        QCOMPARE(core::TableArt::initialsOf(name), letters);
    }

    // The ring is white (the timer tints it) with a clear middle where the seat's picture shows.
    void theTurnRingIsAWhiteRingAroundAClearMiddle() {
        const QImage ring = core::TableArt::turnRing().render(QSize(120, 120));
        QCOMPARE(ring.pixelColor(60, 60).alpha(), 0);
        const QColor stroke = ring.pixelColor(60, 60 - 48);
        QCOMPARE(stroke.alpha(), 255);
        QCOMPARE(stroke.rgb(), QColor(Qt::white).rgb());
        QCOMPARE(ring.pixelColor(0, 0).alpha(), 0);
    }

    // The round tables' screen and the card tables' felt are one drawing: the table drawn on the room,
    // shaped as the felt, shows the felt's rail and cloth pixel for pixel.
    void theRoomsTableIsTheFelt() {
        const QColor green(0x1B, 0x6E, 0x4F);
        const QImage felt = core::TableArt::felt(QSize(980, 500), green).render(QSize(980, 500));
        const QImage room =
            core::TableArt::room(green, QRectF(150, 100, 980, 500), 250).render(QSize(1280, 720));
        // The cloth's middle, a point on the cloth near its edge, and the rail at the top and the left.
        // (Gradients may round a channel differently where they are drawn.)
        for (const QPoint& at : {QPoint(490, 240), QPoint(300, 80), QPoint(490, 12), QPoint(14, 240)}) {
            QCOMPARE(felt.pixelColor(at).alpha(), 255);
            const QColor expected = felt.pixelColor(at);
            const QColor drawn = room.pixelColor(at + QPoint(150, 100));
            QVERIFY2(std::abs(drawn.red() - expected.red()) <= 2 &&
                         std::abs(drawn.green() - expected.green()) <= 2 &&
                         std::abs(drawn.blue() - expected.blue()) <= 2,
                     qPrintable(drawn.name() + " " + expected.name()));
        }
        // The room around the table is darker than the cloth.
        QVERIFY(room.pixelColor(20, 20).value() < felt.pixelColor(490, 240).value());
    }

    // The room painted straight into an opaque picture (the round tables keep it so) looks as the room's
    // own rendering: same smoothing, same colours, every pixel.
    void theRoomPaintedOpaqueIsTheRoom() {
        const QColor red(0x8A, 0x1C, 0x24);
        const QRectF table(150, 100, 980, 500);
        const QImage room = core::TableArt::room(red, table, 250).render(QSize(1280, 720));
        QImage opaque(QSize(1280, 720), QImage::Format_RGB32);
        {
            QPainter painter(&opaque);
            painter.setRenderHint(QPainter::Antialiasing);
            core::TableArt::paintRoom(painter, QRectF(0, 0, 1280, 720), red, table, 250);
        }
        int worst = 0;
        for (int y = 0; y < 720; ++y)
            for (int x = 0; x < 1280; ++x) {
                const QRgb a = room.pixel(x, y);
                const QRgb b = opaque.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b))});
            }
        QVERIFY2(worst <= 2, qPrintable(QString::number(worst)));
    }

    // An empty seat is a dashed outline around a plus, see-through outside the ring.
    void anEmptySeatIsAnOutlineAroundAPlus() {
        const QImage seat = core::TableArt::emptySeat(QString()).render(QSize(96, 96));
        QVERIFY(seat.pixelColor(48, 48).value() > 200);
        QVERIFY(seat.pixelColor(48, 48).alpha() > 150);
        QVERIFY(seat.pixelColor(30, 30).alpha() < 100);
        QCOMPARE(seat.pixelColor(0, 0).alpha(), 0);
    }
};

QTEST_GUILESS_MAIN(TestTableArt)
#include "tst_TableArt.moc"
