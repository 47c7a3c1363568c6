/*
 * Feeds SliderValue a range, a whole-number setting and an input, and compares the stored value
 * with its position in the range from 0 to 1. A second test checks when set() reports a change.
 */
#include "engine/ui/SliderValue.h"

#include <QTest>

// The range arithmetic the engine's Slider and the kit's progress sliders share.
class SliderValueTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void setClampsRoundsAndNormalizes_data() {
        QTest::addColumn<float>("min");
        QTest::addColumn<float>("max");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<float>("input");
        QTest::addColumn<float>("stored");
        QTest::addColumn<float>("normalized");
        QTest::newRow("inside") << 0.0f << 1.0f << false << 0.25f << 0.25f << 0.25f;
        QTest::newRow("below") << 0.0f << 1.0f << false << -3.0f << 0.0f << 0.0f;
        QTest::newRow("above") << 10.0f << 110.0f << false << 500.0f << 110.0f << 1.0f;
        // Normalizing uses the rounded value: 35.4 is stored as 35, and (35 - 10) / 100 gives
        // 0.25.
        QTest::newRow("whole rounds") << 10.0f << 110.0f << true << 35.4f << 35.0f << 0.25f;
        QTest::newRow("reversed ends") << 1.0f << -1.0f << false << 2.0f << 1.0f << 0.0f;
        // With the ends reversed, position still counts from min: (-0.5 - 1) / (-1 - 1) is 0.75.
        QTest::newRow("reversed inside") << 1.0f << -1.0f << false << -0.5f << -0.5f << 0.75f;
        // A range of zero length must give 0 and not divide by zero.
        QTest::newRow("empty range") << 5.0f << 5.0f << false << 9.0f << 5.0f << 0.0f;
    }
    void setClampsRoundsAndNormalizes() {
        QFETCH(float, min);
        QFETCH(float, max);
        QFETCH(bool, whole);
        QFETCH(float, input);
        QFETCH(float, stored);
        QFETCH(float, normalized);
        engine::SliderValue value;
        value.setRange(min, max);
        value.setWholeNumbers(whole);
        value.set(input);
        QCOMPARE(value.value(), stored);
        QCOMPARE(value.normalized(), normalized);
    }

    void setTellsWhetherTheValueChanged() {
        engine::SliderValue value;
        QVERIFY(value.set(0.5f));
        QVERIFY(!value.set(0.5f));
        QVERIFY(value.set(2.0f));
        // The comparison is made after clamping: 2.0 and 1.5 both end at the upper limit of the
        // default range, so nothing changes.
        QVERIFY(!value.set(1.5f));
    }
};

QTEST_GUILESS_MAIN(SliderValueTest)
#include "tst_SliderValue.moc"
