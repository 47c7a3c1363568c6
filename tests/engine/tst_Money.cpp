/*
 * Pins the arithmetic and text forms of engine::Money, which counts whole millionths in a qint64.
 * Tables check how text and doubles become units, and the plain tests check sums, ratios, rounding
 * to cents and refusals. Input that is no amount or does not fit gives an empty optional, so the
 * tests check the optional before using its value wherever a refusal is possible.
 */
#include "engine/format/Money.h"

#include <QTest>

#include <limits>

using engine::Money;

// Lets QTest store the optional in a column. It must stand at global scope, ahead of the first use
// of the type as a column.
Q_DECLARE_METATYPE(std::optional<qint64>)

class MoneyTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void parsesDecimalText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<qint64>>("units");
        // One unit is a millionth, so 1234567.89 times 1,000,000 gives 1234567890000.
        QTest::newRow("two decimals") << "1234567.89" << std::optional<qint64>(1234567890000);
        QTest::newRow("whole") << "7" << std::optional<qint64>(7000000);
        QTest::newRow("separators and blanks") << " 1,250.5 " << std::optional<qint64>(1250500000);
        QTest::newRow("negative") << "-2.345" << std::optional<qint64>(-2345000);
        QTest::newRow("six decimals kept") << "0.000001" << std::optional<qint64>(1);
        // 0.0000005 is exactly half a unit and rounds up to 1.
        QTest::newRow("seventh decimal rounds") << "0.0000005" << std::optional<qint64>(1);
        QTest::newRow("not a number") << "abc" << std::optional<qint64>();
        QTest::newRow("exponent") << "1e5" << std::optional<qint64>();
        QTest::newRow("empty") << "" << std::optional<qint64>();
        // The value is beyond qint64 even before it is scaled by a million, so it is refused
        // rather than wrapped or clamped.
        QTest::newRow("out of range") << "99999999999999999999" << std::optional<qint64>();
    }
    void parsesDecimalText() {
        QFETCH(QString, text);
        QFETCH(std::optional<qint64>, units);
        const std::optional<Money> money = Money::parse(text);
        QCOMPARE(money.has_value(), units.has_value());
        // Refused rows hold no value on either side, so there is nothing to dereference.
        if (units)
            QCOMPARE(money->units(), *units);
    }

    // A JSON number reads as the decimal it was written as, not as the binary value under it.
    void readsDoublesAsWritten_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("statement row") << 1234567.89 << "1234567.89"
                                       << "1234567.89";
        QTest::newRow("win") << 12345.75 << "12345.75"
                             << "12345.75";
        // toText prints only the decimals needed, while twoDecimals always pads to two.
        QTest::newRow("tenth") << 0.1 << "0.1"
                               << "0.10";
        QTest::newRow("half cent rounds up") << 2.345 << "2.345"
                                             << "2.35";
        QTest::newRow("negative half cent") << -2.345 << "-2.345"
                                            << "-2.35";
        QTest::newRow("whole") << 50.0 << "50"
                               << "50.00";
        QTest::newRow("a multiplier") << 2.6 << "2.6"
                                      << "2.60";
    }
    void readsDoublesAsWritten() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        const std::optional<Money> money = Money::fromDouble(value);
        // A failed QVERIFY returns from the test, so the dereferences below never touch an empty
        // optional.
        QVERIFY(money);
        QCOMPARE(money->toText(), text);
        QCOMPARE(money->twoDecimals(), shown);
    }

    // Infinity and NaN have no decimal value, and 1e300 is finite but far outside the range of the
    // units.
    void refusesWhatIsNoAmount() {
        QVERIFY(!Money::fromDouble(std::numeric_limits<double>::infinity()));
        QVERIFY(!Money::fromDouble(std::numeric_limits<double>::quiet_NaN()));
        QVERIFY(!Money::fromDouble(1e300));
    }

    void sumsStayExact() {
        // The loop relies on a default Money being zero. With doubles, ten additions of 0.1 end at
        // 0.9999999999999999.
        Money total;
        for (int i = 0; i < 10; ++i)
            total += *Money::parse(u"0.1");
        QCOMPARE(total, Money::fromWhole(1));
        QCOMPARE((*Money::parse(u"0.1") + *Money::parse(u"0.2")).toText(), QStringLiteral("0.3"));
        // In units this compares 10005000 with 10004990, a difference that would vanish if both
        // were first rounded to cents.
        QVERIFY(*Money::parse(u"10.005") > *Money::parse(u"10.00499"));
    }

    void scalesByRatios_data() {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<qint64>("numerator");
        QTest::addColumn<qint64>("denominator");
        QTest::addColumn<QString>("result");
        // The product has to be formed before dividing. Rounding 10/9 to 1.111111 first would give
        // 49.999995.
        QTest::newRow("45 x 10/9 is exactly 50") << "45" << qint64(10) << qint64(9) << "50";
        QTest::newRow("a third rounds to the millionth") << "1" << qint64(1) << qint64(3) << "0.333333";
        QTest::newRow("two thirds rounds up") << "1" << qint64(2) << qint64(3) << "0.666667";
        // Minus one unit times a half is -0.5 units, which rounds away from zero to -1.
        QTest::newRow("negative half away from zero") << "-0.000001" << qint64(1) << qint64(2) << "-0.000001";
        QTest::newRow("negative denominator") << "3" << qint64(1) << qint64(-2) << "-1.5";
    }
    void scalesByRatios() {
        QFETCH(QString, amount);
        QFETCH(qint64, numerator);
        QFETCH(qint64, denominator);
        QFETCH(QString, result);
        const std::optional<Money> scaled = Money::parse(amount)->scaled(numerator, denominator);
        QVERIFY(scaled);
        QCOMPARE(scaled->toText(), result);
        // A zero denominator gives an empty optional instead of a division by zero.
        QVERIFY(!Money::fromWhole(1).scaled(1, 0));
    }

    // A cent is 10000 units, so 5000 units round to one cent and 4999 to none. A negative amount
    // that rounds to zero is shown without its sign.
    void roundsToCents() {
        QCOMPARE(Money::parse(u"0.005")->roundedCents(), 1);
        QCOMPARE(Money::parse(u"-0.005")->roundedCents(), -1);
        QCOMPARE(Money::parse(u"0.004999")->roundedCents(), 0);
        QCOMPARE(Money::parse(u"-0.004")->twoDecimals(), QStringLiteral("0.00"));
    }
};

// No application object is created, because nothing here uses an event loop.
QTEST_APPLESS_MAIN(MoneyTest)
#include "tst_Money.moc"
