#include "crash/aviator/BetAmount.h"
#include "crash/aviator/FlightCurve.h"

#include <QtTest>

// The crash game's multiplier line and its texts, and the bet panels' amount controls.
class TestFlightCurve : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void multiplier_data() {
        QTest::addColumn<float>("crash");
        QTest::addColumn<float>("seconds");
        QTest::addColumn<float>("elapsed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("halfway") << 2.5f << 3.0f << 1.5f << "1.75x";
        QTest::newRow("take-off") << 2.5f << 3.0f << 0.0f << "1.00x";
        QTest::newRow("past the end") << 2.5f << 3.0f << 9.0f << "2.50x";
        QTest::newRow("tie to even down") << 1.25f << 2.0f << 1.0f << "1.12x";
        QTest::newRow("tie to even up") << 1.75f << 2.0f << 1.0f << "1.38x";
        QTest::newRow("crash below one never falls") << 0.5f << 3.0f << 1.5f << "1.00x";
        QTest::newRow("no length is over") << 3.0f << 0.0f << 0.0f << "3.00x";
    }
    void multiplier() {
        QFETCH(float, crash);
        QFETCH(float, seconds);
        QFETCH(float, elapsed);
        QFETCH(QString, shown);
        QCOMPARE(
            crash::FlightCurve::multiplierText(crash::FlightCurve::multiplierAt(crash, seconds, elapsed)),
            shown);
    }

    void texts() {
        using namespace crash::FlightCurve;
        QCOMPARE(payoutText(multiplierAt(2.5f, 3.0f, 1.5f), 10), QString("17.5"));
        QCOMPARE(payoutText(2.0f, 1000), QString("2000.0"));
        QCOMPARE(wireText(1.75f), QString("1.75"));
        QCOMPARE(wireText(2.0f), QString("2"));
        QCOMPARE(axisLabel(1.8f + 0.2f), QString("2.0x"));
        QCOMPARE(axisLabel(1.8f + 0.2f + 0.2f), QString("2.2x"));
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
