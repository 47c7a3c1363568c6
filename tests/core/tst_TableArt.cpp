#include "core/ui/TableArt.h"

#include <QImage>
#include <QtTest>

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
};

QTEST_GUILESS_MAIN(TestTableArt)
#include "tst_TableArt.moc"
