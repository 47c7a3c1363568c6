/*
 * Checks the flight's multiplier, payout and text functions, then the amount and step kept by a
 * bet panel's controls. Most slots are table driven: Qt Test runs the test body once per row of
 * its _data slot, and QFETCH reads the columns by name, so names and types must match in both. The
 * curve functions are called with plain values and share no state, while each controls row builds
 * its own BetAmount.
 */
#include "crash/aviator/BetAmount.h"
#include "crash/aviator/FlightCurve.h"

#include <QtTest>

// The crash game's multiplier line and its texts, and the bet panels' amount controls.
class TestFlightCurve : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void multiplier_data() {
        QTest::addColumn<double>("crash");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<double>("elapsed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("halfway") << 2.5 << 3.0 << 1.5 << "1.75x";
        QTest::newRow("take-off") << 2.5 << 3.0 << 0.0 << "1.00x";
        QTest::newRow("past the end") << 2.5 << 3.0 << 9.0 << "2.50x";
        // Halfway from 1 to 1.25 is 1.125, which a double holds exactly, so this is a true tie: it
        // goes to the even hundredth, 1.12. The next row's 1.375 goes up to 1.38 for the same
        // reason.
        QTest::newRow("tie to even down") << 1.25 << 2.0 << 1.0 << "1.12x";
        QTest::newRow("tie to even up") << 1.75 << 2.0 << 1.0 << "1.38x";
        QTest::newRow("crash below one never falls") << 0.5 << 3.0 << 1.5 << "1.00x";
        // A flight of zero seconds must give the crash value at once, with no division by the
        // length.
        QTest::newRow("no length is over") << 3.0 << 0.0 << 0.0 << "3.00x";
    }
    void multiplier() {
        QFETCH(double, crash);
        QFETCH(double, seconds);
        QFETCH(double, elapsed);
        QFETCH(QString, shown);
        QCOMPARE(
            crash::FlightCurve::multiplierText(crash::FlightCurve::multiplierAt(crash, seconds, elapsed)),
            shown);
    }

    // The payout is the stake times the multiplier's hundredths, to the paisa: a float made 1.15 x 7 read
    // "8.1".
    void payouts_data() {
        QTest::addColumn<double>("multiplier");
        QTest::addColumn<int>("stake");
        QTest::addColumn<QString>("payout");
        QTest::newRow("halfway") << crash::FlightCurve::multiplierAt(2.5, 3.0, 1.5) << 10 << "17.5";
        QTest::newRow("whole") << 2.0 << 1000 << "2000";
        QTest::newRow("every paisa") << 1.15 << 7 << "8.05";
        QTest::newRow("large stake") << 1.01 << 9999999 << "10099998.99";
    }
    void payouts() {
        QFETCH(double, multiplier);
        QFETCH(int, stake);
        QFETCH(QString, payout);
        QCOMPARE(crash::FlightCurve::payout(multiplier, stake).toText(), payout);
    }

    void wireTexts() {
        using namespace crash::FlightCurve;
        QCOMPARE(wireText(1.75), QString("1.75"));
        QCOMPARE(wireText(2.0), QString("2"));
        // One third of the way from 1 to 1.3 is 1.1 only up to binary error, which must not reach
        // the text.
        QCOMPARE(wireText(multiplierAt(1.3, 3.0, 1.0)), QString("1.1"));
    }

    // The axis adds 0.2 to its counter for every label; each label reads its one decimal, never the
    // counter's binary error (a float counter read "2.6000001x" at the fourth).
    void axisLabelsKeepOneDecimal() {
        double counter = 1.8;
        for (int label = 1; label <= 60; ++label) {
            counter += 0.2;
            // The expected label is built from whole tenths, free of drift: label 1 gives 20, so
            // "2.0x", and label 60 gives 138, so "13.8x".
            const int tenths = 18 + 2 * label;
            QCOMPARE(crash::FlightCurve::axisLabel(counter),
                     QStringLiteral("%1.%2x").arg(tenths / 10).arg(tenths % 10));
        }
        QCOMPARE(crash::FlightCurve::axisLabel(2.25), QString("2.25x"));
    }

    void amountControls_data() {
        QTest::addColumn<int>("unit");
        QTest::addColumn<bool>("stepFollows");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("presses");
        QTest::addColumn<int>("amount");
        QTest::addColumn<int>("step");
        QTest::newRow("one unit stays") << 10 << false << 10 << "-" << 10 << 10;
        QTest::newRow("minus a unit") << 10 << false << 25 << "-" << 15 << 25;
        QTest::newRow("never below one") << 10 << false << 5 << "-" << 5 << 5;
        QTest::newRow("plus the step") << 10 << false << 10 << "++" << 30 << 10;
        // Minus takes 3000 to 2000 and the step follows to 2000; plus then adds that step, giving
        // 4000, and leaves the step at 2000.
        QTest::newRow("second panel step follows") << 1000 << true << 3000 << "-+" << 4000 << 2000;
    }
    void amountControls() {
        QFETCH(int, unit);
        QFETCH(bool, stepFollows);
        QFETCH(int, start);
        QFETCH(QString, presses);
        QFETCH(int, amount);
        QFETCH(int, step);
        crash::BetAmount controls(unit, stepFollows);
        // The fixed amount also becomes the step: after 25 and a minus of one unit, the amount is
        // 15 but the step is still 25.
        controls.fixed(start);
        QCOMPARE(controls.caption(), "Bet \n" + QString::number(start));
        for (QChar press : presses)
            press == u'+' ? controls.plus() : controls.minus();
        QCOMPARE(controls.amount(), amount);
        QCOMPARE(controls.step(), step);
        QCOMPARE(controls.label(), QString::number(amount));
    }
};

QTEST_GUILESS_MAIN(TestFlightCurve)
#include "tst_FlightCurve.moc"
