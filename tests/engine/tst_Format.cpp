/*
 * Pins the exact text that engine::Format produces for numbers, composite patterns, dates and
 * clocks, and what its parsing functions accept. Qt Test runs a slot once for each row that the
 * slot of the same name with the _data suffix adds, and QFETCH reads the cells back by column
 * name. The small helpers up front turn loosely typed table cells into the overload that fits, so
 * the type a cell holds matters as much as its value. Rows share no state and may be added in any
 * order.
 */
#include "engine/format/Format.h"

#include <QTest>

#include <cmath>
#include <limits>

namespace {

// Stands in for an empty optional from numberText, so rows that expect a refusal can use the same
// string column as rows that expect digits.
const QString notANumber = QStringLiteral("<not a number>");

// The table's value column holds a double, a float, an integer or number text.
QString formatValue(const QVariant& value, const QString& format) {
    // The stored type picks the overload. A bare int matches no case and ends in "<bad row>",
    // which is why integer cells go through i64.
    switch (value.typeId()) {
    case QMetaType::Double:
        return engine::Format::number(value.toDouble(), format);
    case QMetaType::Float:
        // The value must stay a float here. Widened to double, 2.675f reads 2.67499995..., which
        // would give 2.67 instead of the 2.68 expected below.
        return engine::Format::number(value.toFloat(), format);
    case QMetaType::LongLong:
        return engine::Format::number(value.toLongLong(), format);
    case QMetaType::QString:
        return engine::Format::numberText(value.toString(), format).value_or(notANumber);
    }
    // No row expects this text, so a cell of an unhandled type fails its comparison rather than
    // passing unnoticed.
    return QStringLiteral("<bad row>");
}

// Converts each cell to an Arg of the same type and keeps the order, since placeholders address
// arguments by position. A type without its own case is passed as text, so an integer written
// without i64 would arrive as a string.
QList<engine::Format::Arg> toArgs(const QVariantList& values) {
    QList<engine::Format::Arg> args;
    for (const QVariant& v : values) {
        switch (v.typeId()) {
        case QMetaType::Double:
            args.append(v.toDouble());
            break;
        case QMetaType::Float:
            args.append(v.toFloat());
            break;
        case QMetaType::LongLong:
            args.append(v.toLongLong());
            break;
        case QMetaType::QDateTime:
            args.append(v.toDateTime());
            break;
        default:
            args.append(v.toString());
        }
    }
    return args;
}

// The fixed UTC spec keeps the rows independent of the machine's time zone and of daylight saving
// gaps. Seconds default to zero for rows that only show minutes.
QDateTime at(int y, int mo, int d, int h, int mi, int s = 0) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC);
}

// Forces the LongLong type id that formatValue and toArgs switch on; a plain literal in a QVariant
// would be stored as int.
QVariant i64(qint64 v) {
    return QVariant::fromValue(v);
}
// Keeps the Float type id. Without the f suffix and this helper a literal would be stored as a
// double and test the other overload.
QVariant f32(float v) {
    return QVariant::fromValue(v);
}

} // namespace

// Both the tests and their tables are private slots, because Qt Test finds them through the
// meta-object by name. Renaming a test without its _data slot would leave it without rows.
class TestFormat : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void numbers_data() {
        // A QVariant column lets one table mix doubles, floats, integers and text. A cell's type
        // has to match its column, so even a plain double is wrapped.
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("expected");
        const double inf = std::numeric_limits<double>::infinity();

        // Two decimals, halves away from zero on the decimal value (12.345 is stored just below).
        QTest::newRow("F2 half up") << QVariant(12.345) << "F2"
                                    << "12.35";
        QTest::newRow("F2 whole") << QVariant(7.0) << "F2"
                                  << "7.00";
        QTest::newRow("F2 negative half") << QVariant(-12.345) << "F2"
                                          << "-12.35";
        // 0.125 is exact in binary, so this is a true tie. Rounding to even would give 0.12.
        QTest::newRow("F2 exact half") << QVariant(0.125) << "F2"
                                       << "0.13";
        // The nearest double lies just below 2.675, so rounding the binary value would give 2.67.
        // The expected 2.68 comes from rounding the shortest decimal digits.
        QTest::newRow("F2 2.675") << QVariant(2.675) << "F2"
                                  << "2.68";
        QTest::newRow("F2 1.005") << QVariant(1.005) << "F2"
                                  << "1.01";
        // Guards against rounding in stages: 1.00499 taken first to 1.005 and then to two decimals
        // would wrongly give 1.01.
        QTest::newRow("F2 below half") << QVariant(1.00499) << "F2"
                                       << "1.00";
        QTest::newRow("F2 sum") << QVariant(0.1 + 0.2) << "F2"
                                << "0.30";
        // The carry runs through both decimals and the 9 before the point, so the result gains an
        // integer digit.
        QTest::newRow("F2 carry") << QVariant(9.999) << "F2"
                                  << "10.00";
        // The sign is dropped once every printed digit has become zero.
        QTest::newRow("F2 no minus zero") << QVariant(-0.001) << "F2"
                                          << "0.00";
        QTest::newRow("F2 no grouping") << QVariant(1234.5) << "F2"
                                        << "1234.50";
        // 1e20 is above the qint64 maximum of about 9.22e18, so the digits cannot be taken by way
        // of a 64-bit integer.
        QTest::newRow("F2 large") << QVariant(1e20) << "F2"
                                  << "100000000000000000000.00";
        QTest::newRow("f2 lower case") << QVariant(3.14159) << "f2"
                                       << "3.14";
        QTest::newRow("F means two") << QVariant(3.14159) << "F"
                                     << "3.14";
        QTest::newRow("F2 float") << f32(2.675f) << "F2"
                                  << "2.68";
        QTest::newRow("F2 float half") << f32(12.345f) << "F2"
                                       << "12.35";
        QTest::newRow("F2 integer") << i64(1250) << "F2"
                                    << "1250.00";
        QTest::newRow("F1 multiplier") << QVariant(2.45) << "F1"
                                       << "2.5";
        QTest::newRow("F1 float") << f32(1.25f) << "F1"
                                  << "1.3";
        // Halves go away from zero here as well. roundHalfToEven, tested further down, turns the
        // same 2.5 into 2.
        QTest::newRow("F0 half") << QVariant(2.5) << "F0"
                                 << "3";
        QTest::newRow("F0 negative half") << QVariant(-2.5) << "F0"
                                          << "-3";

        QTest::newRow("D2 pads") << i64(5) << "D2"
                                 << "05";
        QTest::newRow("D2 wider") << i64(123) << "D2"
                                  << "123";
        // The width counts digits only, so the minus sign comes on top of the two places.
        QTest::newRow("D2 negative") << i64(-5) << "D2"
                                     << "-05";
        QTest::newRow("D2 zero") << i64(0) << "D2"
                                 << "00";
        // The magnitude 9223372036854775808 does not fit in a qint64, so negating the value before
        // printing would overflow.
        QTest::newRow("D smallest") << i64(std::numeric_limits<qint64>::min()) << "D"
                                    << "-9223372036854775808";
        // D takes a double as long as it is whole; the next row shows that 7.5 gets the general
        // text instead of being rounded.
        QTest::newRow("D2 whole double") << QVariant(7.0) << "D2"
                                         << "07";
        QTest::newRow("D2 fraction falls back") << QVariant(7.5) << "D2"
                                                << "7.5";

        // The division by 1000 happens in the row itself; the pattern only rounds and prints 2.5.
        QTest::newRow("0.0 k form") << QVariant(2500 / 1000.0) << "0.0"
                                    << "2.5";
        QTest::newRow("0.0 keeps zero") << QVariant(2.0) << "0.0"
                                        << "2.0";
        QTest::newRow("0.0 half") << QVariant(2.45) << "0.0"
                                  << "2.5";
        QTest::newRow("0.0 carry") << QVariant(9.99) << "0.0"
                                   << "10.0";
        QTest::newRow("0.0 negative") << QVariant(-2.45) << "0.0"
                                      << "-2.5";
        QTest::newRow("0.0 zero") << QVariant(0.0) << "0.0"
                                  << "0.0";
        // A # place prints nothing for a trailing zero, and the point goes with it when no decimal
        // is left.
        QTest::newRow("0.# drops zero") << QVariant(25.0) << "0.#"
                                        << "25";
        QTest::newRow("0.# keeps digit") << QVariant(2.5) << "0.#"
                                         << "2.5";
        // Rounding comes before zeros are dropped: 2.04 becomes 2.0 and then 2. In the next row
        // 2.96 becomes 3.0 and then 3.
        QTest::newRow("0.# rounds to whole") << QVariant(2.04) << "0.#"
                                             << "2";
        QTest::newRow("0.# rounds up") << QVariant(2.96) << "0.#"
                                       << "3";
        QTest::newRow("0.# half") << QVariant(12.55) << "0.#"
                                  << "12.6";
        QTest::newRow("0.# negative to zero") << QVariant(-0.04) << "0.#"
                                              << "0";
        // The two zeros ask for at least two digits, while the comma between them turns on
        // grouping by thousands. So 5 is padded to 05 and 1234 becomes 1,234.
        QTest::newRow("0,0 two digits") << i64(5) << "0,0"
                                        << "05";
        QTest::newRow("0,0 zero") << i64(0) << "0,0"
                                  << "00";
        QTest::newRow("0,0 hundreds") << i64(100) << "0,0"
                                      << "100";
        QTest::newRow("0,0 thousands") << i64(1234) << "0,0"
                                       << "1,234";
        QTest::newRow("0,0 millions") << i64(1234567) << "0,0"
                                      << "1,234,567";
        QTest::newRow("0,0 negative") << i64(-1234) << "0,0"
                                      << "-1,234";
        // Grouping has to work on the rounded digits: 999.5 has three integer digits, but 1000
        // needs a separator.
        QTest::newRow("0,0 rounds") << QVariant(999.5) << "0,0"
                                    << "1,000";
        QTest::newRow("00 pads") << i64(5) << "00"
                                 << "05";
        QTest::newRow("00 wider") << i64(125) << "00"
                                  << "125";
        QTest::newRow("00000 frame") << i64(47) << "00000"
                                     << "00047";
        QTest::newRow("0.00") << QVariant(0.005) << "0.00"
                              << "0.01";
        // A point with no places after it prints no decimals and no point, so 59.6 rounds to 60.
        QTest::newRow("0. drops point") << QVariant(59.6) << "0."
                                        << "60";
        // Unlike 0, a # before the point gives no zero for an empty integer part. In the next row
        // nothing remains of zero, and the result is an empty string.
        QTest::newRow("#.## no leading zero") << QVariant(0.5) << "#.##"
                                              << ".5";
        QTest::newRow("# zero is empty") << QVariant(0.0) << "#"
                                         << "";
        // Quoted characters are copied without their quotes and do not count as digit places.
        QTest::newRow("quoted literal") << QVariant(2.5) << "0.0'k'"
                                        << "2.5k";
        // The pattern after C++ unescaping is \#0: the backslash makes # a literal, and only the 0
        // is a digit place.
        QTest::newRow("escaped literal") << i64(5) << "\\#0"
                                         << "#5";
        // Patterns outside the supported set give the general text, not an error. Here 0.5 is not
        // multiplied by 100, the trailing comma below does not divide by 1000, and the letter Q is
        // not known.
        QTest::newRow("percent unsupported") << QVariant(0.5) << "0%"
                                             << "0.5";
        QTest::newRow("scaling unsupported") << i64(1234) << "0,"
                                             << "1234";
        QTest::newRow("unknown standard") << QVariant(0.5) << "Q2"
                                          << "0.5";

        // The general text: shortest round-trip digits, exponent only at the extremes.
        QTest::newRow("general zero") << QVariant(0.0) << ""
                                      << "0";
        // Negative zero compares equal to zero but keeps its sign bit, so printing its digits
        // naively could yield -0.
        QTest::newRow("general minus zero") << QVariant(-0.0) << ""
                                            << "0";
        QTest::newRow("general tenth") << QVariant(0.1) << ""
                                       << "0.1";
        QTest::newRow("general balance") << QVariant(1250.5) << ""
                                         << "1250.5";
        QTest::newRow("general whole") << QVariant(1.0) << ""
                                       << "1";
        QTest::newRow("general negative") << QVariant(-2.5) << ""
                                          << "-2.5";
        // All 17 significant digits are needed to read back the same double, so the sum of 0.1 and
        // 0.2 must not be tidied to 0.3.
        QTest::newRow("general sum") << QVariant(0.1 + 0.2) << ""
                                     << "0.30000000000000004";
        QTest::newRow("general 15 digits") << QVariant(123456789012345.0) << ""
                                           << "123456789012345";
        // The row above has 15 integer digits and stays plain, while 1e15 changes to exponent
        // form. The exponent carries a sign and at least two digits, as 1E-05 below also shows.
        QTest::newRow("general 1e15") << QVariant(1e15) << ""
                                      << "1E+15";
        QTest::newRow("general 0.0001") << QVariant(0.0001) << ""
                                        << "0.0001";
        // One decimal place further than 0.0001, which is still printed plainly.
        QTest::newRow("general 0.00001") << QVariant(0.00001) << ""
                                         << "1E-05";
        QTest::newRow("general huge") << QVariant(1.5e300) << "G"
                                      << "1.5E+300";
        QTest::newRow("general float tenth") << f32(0.1f) << ""
                                             << "0.1";
        QTest::newRow("general float") << f32(2.675f) << ""
                                       << "2.675";
        // For floats, size alone does not decide the form. 16777216 is larger than 1e7 yet stays
        // plain, as it needs all eight of its digits, whereas 1e7 has a single significant digit
        // and becomes 1E+07.
        QTest::newRow("general float 2^24") << f32(16777216.0f) << ""
                                            << "16777216";
        QTest::newRow("general float 1e7") << f32(1e7f) << ""
                                           << "1E+07";
        QTest::newRow("general integer") << i64(-42) << ""
                                         << "-42";
        // Values that are not finite have no digits to lay out, so the format is ignored and a
        // fixed word is printed.
        QTest::newRow("NaN") << QVariant(std::nan("")) << "F2"
                             << "NaN";
        QTest::newRow("infinity") << QVariant(inf) << ""
                                  << "Infinity";
        QTest::newRow("minus infinity") << QVariant(-inf) << "0.0"
                                        << "-Infinity";

        // Number text is formatted on its exact decimal value; anything else is not a number.
        QTest::newRow("text F2") << QVariant("12.345") << "F2"
                                 << "12.35";
        QTest::newRow("text whole") << QVariant("7") << "F2"
                                    << "7.00";
        // Separators in the input are skipped and not printed again, since F2 does no grouping.
        QTest::newRow("text separators") << QVariant("1,234.5") << "F2"
                                         << "1234.50";
        QTest::newRow("text blanks and sign") << QVariant(" -3.14159 ") << "F2"
                                              << "-3.14";
        QTest::newRow("text plus") << QVariant("+5") << "F2"
                                   << "5.00";
        QTest::newRow("text leading point") << QVariant(".5") << "F2"
                                            << "0.50";
        QTest::newRow("text trailing point") << QVariant("5.") << "F2"
                                             << "5.00";
        QTest::newRow("text exact half") << QVariant("0.005") << "F2"
                                         << "0.01";
        QTest::newRow("text minus zero") << QVariant("-0.001") << "F2"
                                         << "0.00";
        // This has more digits than a double can hold, so the text must be rounded digit by digit.
        // The half at the end carries through all twenty nines before the point.
        QTest::newRow("text beyond double") << QVariant("99999999999999999999.995") << "F2"
                                            << "100000000000000000000.00";
        // The general text removes the padding zeros on both sides of 0012.50.
        QTest::newRow("text general") << QVariant("0012.50") << ""
                                      << "12.5";
        // From here on the text is refused as a whole. Nothing is salvaged from a valid start, so
        // 12abc does not yield 12.
        QTest::newRow("text letters") << QVariant("abc") << "F2" << notANumber;
        QTest::newRow("text empty") << QVariant("") << "F2" << notANumber;
        QTest::newRow("text blank") << QVariant("  ") << "F2" << notANumber;
        QTest::newRow("text two points") << QVariant("1.2.3") << "F2" << notANumber;
        // Exponents are refused on input even though the general text can print them for very
        // large or small doubles.
        QTest::newRow("text exponent") << QVariant("1e5") << "F2" << notANumber;
        QTest::newRow("text trailing letters") << QVariant("12abc") << "F2" << notANumber;
        QTest::newRow("text sign only") << QVariant("-") << "F2" << notANumber;
        QTest::newRow("text point only") << QVariant(".") << "F2" << notANumber;
        QTest::newRow("text leading separator") << QVariant(",5") << "F2" << notANumber;
        QTest::newRow("text NaN") << QVariant("NaN") << "F2" << notANumber;
        // These are the full-width digits 1 and 2. QChar::isDigit is true for them, so a check
        // built on it would let them through.
        QTest::newRow("text wide digits")
            << QVariant(QString::fromUtf8("\uff11\uff12")) << "F2" << notANumber;
    }
    void numbers() {
        QFETCH(QVariant, value);
        QFETCH(QString, format);
        QFETCH(QString, expected);
        QCOMPARE(formatValue(value, format), expected);
    }

    void parseNumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<double>("expected");
        QTest::newRow("decimal") << "12.5" << true << 12.5;
        QTest::newRow("same double as literal") << "0.1" << true << 0.1;
        QTest::newRow("separators") << "-1,234.5" << true << -1234.5;
        QTest::newRow("letters") << "abc" << false << 0.0;
        // A number of 400 nines exceeds the largest double, about 1.8e308. It must come back as an
        // empty optional, not as infinity.
        QTest::newRow("too large") << QString(400, u'9') << false << 0.0;
    }
    void parseNumber() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(double, expected);
        const auto value = engine::Format::parseNumber(text);
        QCOMPARE(value.has_value(), valid);
        // Dereferencing an empty optional is undefined, so refused rows stop at the has_value
        // check and their expected number is only a filler.
        if (valid)
            QCOMPARE(*value, expected);
    }

    // Ties go to the even neighbour: 0.5 gives 0, 1.5 gives 2, 2.5 gives 2 and 3.5 gives 4. Values
    // off the half, such as 2.4999 and -2.6, simply go to the nearest integer.
    void roundHalfToEven_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("0.5") << 0.5 << qint64(0);
        QTest::newRow("1.5") << 1.5 << qint64(2);
        QTest::newRow("2.5") << 2.5 << qint64(2);
        QTest::newRow("3.5") << 3.5 << qint64(4);
        QTest::newRow("12.5") << 12.5 << qint64(12);
        QTest::newRow("13.5") << 13.5 << qint64(14);
        QTest::newRow("99.5") << 99.5 << qint64(100);
        QTest::newRow("below half") << 2.4999 << qint64(2);
        QTest::newRow("negative half") << -2.5 << qint64(-2);
        QTest::newRow("negative") << -2.6 << qint64(-3);
        // Converting NaN or an out-of-range double to an integer is undefined in C++, so these
        // inputs need defined answers: zero for NaN and the nearest qint64 limit for the huge
        // values.
        QTest::newRow("NaN") << std::nan("") << qint64(0);
        QTest::newRow("huge") << 1e300 << std::numeric_limits<qint64>::max();
        QTest::newRow("huge negative") << -1e300 << std::numeric_limits<qint64>::min();
    }
    void roundHalfToEven() {
        QFETCH(double, value);
        QFETCH(qint64, expected);
        QCOMPARE(engine::Format::roundHalfToEven(value), expected);
    }

    void text_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QVariantList>("args");
        QTest::addColumn<QString>("expected");
        QTest::newRow("clock") << "{0:00}:{1:00}" << QVariantList{i64(2), i64(5)} << "02:05";
        QTest::newRow("D2 clock") << "{0:D2}:{1:D2}" << QVariantList{i64(1), i64(30)} << "01:30";
        // The index is read as a number, so 00 and 01 mean the same arguments as 0 and 1.
        QTest::newRow("padded indexes") << "{00:00}:{01:00}" << QVariantList{i64(4), i64(59)} << "04:59";
        QTest::newRow("three parts") << "{0:00}:{1:00}:{2:00}" << QVariantList{i64(1), i64(2), i64(3)}
                                     << "01:02:03";
        // Each placeholder has its own format: 16.66 rounds to 16.7, and 60.02 under "0." loses
        // both decimals and point.
        QTest::newRow("frame time") << "{0:0.0} ms ({1:0.} fps)" << QVariantList{f32(16.66f), f32(60.02f)}
                                    << "16.7 ms (60 fps)";
        QTest::newRow("text and integer") << "Group {0} needs to be downloaded. Size: {1} bytes."
                                          << QVariantList{QString("Login-Home"), i64(1048576)}
                                          << "Group Login-Home needs to be downloaded. Size: 1048576 bytes.";
        QTest::newRow("credit") << "(+{0})" << QVariantList{f32(50.0f)} << "(+50)";
        QTest::newRow("debit") << "({0})" << QVariantList{f32(-12.5f)} << "(-12.5)";
        QTest::newRow("win") << "<color=#yellow>WIN</color> {0:F2}" << QVariantList{QVariant(12.5)}
                             << "<color=#yellow>WIN</color> 12.50";
        QTest::newRow("repeated") << "{0} min {1} sec {0}" << QVariantList{i64(2), i64(5)} << "2 min 5 sec 2";
        // A doubled brace stands for one literal brace. The first group therefore prints {0}
        // without looking up an argument, and only the middle one becomes 5.
        QTest::newRow("braces") << "{{0}} {0} }}" << QVariantList{i64(5)} << "{0} 5 }";
        // Only the first colon separates index from format; the one in hh:mm belongs to the date
        // pattern.
        QTest::newRow("date") << "{0:dd-MMM-yy}\n{1:hh:mm tt}"
                              << QVariantList{at(2024, 3, 5, 14, 7), at(2024, 3, 5, 14, 7)}
                              << "05-Mar-24\n02:07 PM";
        // A placeholder that cannot be filled stays in the output exactly as written. This holds
        // for an index past the arguments, a missing closing brace and an index that is no number.
        QTest::newRow("missing argument") << "{0} {1}" << QVariantList{i64(5)} << "5 {1}";
        QTest::newRow("unclosed") << "a {0" << QVariantList{i64(5)} << "a {0";
        QTest::newRow("bad index") << "{x}" << QVariantList{i64(5)} << "{x}";
    }
    void text() {
        QFETCH(QString, pattern);
        QFETCH(QVariantList, args);
        QFETCH(QString, expected);
        QCOMPARE(engine::Format::text(pattern, toArgs(args)), expected);
    }

    void dates_data() {
        QTest::addColumn<QDateTime>("dateTime");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");
        // The 12-hour rows cover both wraps: hour 0 shows as 12 AM and hour 12 as 12 PM, while 19
        // becomes 07 PM.
        const QString rows = QStringLiteral("dd-MMM-yy\nhh:mm tt");
        QTest::newRow("afternoon") << at(2024, 3, 5, 14, 7) << rows << "05-Mar-24\n02:07 PM";
        QTest::newRow("evening") << at(2024, 3, 5, 19, 30) << rows << "05-Mar-24\n07:30 PM";
        QTest::newRow("after midnight") << at(2024, 12, 31, 0, 30) << rows << "31-Dec-24\n12:30 AM";
        QTest::newRow("noon") << at(2024, 1, 1, 12, 0) << rows << "01-Jan-24\n12:00 PM";
        QTest::newRow("before noon") << at(2024, 9, 9, 11, 59) << rows << "09-Sep-24\n11:59 AM";
        QTest::newRow("last minute") << at(2024, 5, 20, 23, 59) << rows << "20-May-24\n11:59 PM";
        QTest::newRow("day month year") << at(2024, 3, 5, 0, 0) << "dd-MM-yyyy"
                                        << "05-03-2024";
        QTest::newRow("server form") << at(2024, 3, 5, 14, 7, 9) << "yyyy-MM-dd HH:mm:ss"
                                     << "2024-03-05 14:07:09";
        // Single letters print without padding, y keeps the last two digits of the year, and t
        // gives only the first letter of AM or PM.
        QTest::newRow("unpadded") << at(2024, 3, 5, 14, 7, 9) << "d/M/y h:m:s t"
                                  << "5/3/24 2:7:9 P";
        // The expected names are English, so the output must not follow the locale of the machine
        // running the test.
        QTest::newRow("names") << at(2024, 3, 5, 0, 0) << "dddd, MMMM d (ddd)"
                               << "Tuesday, March 5 (Tue)";
        // Without the quotes and the backslash, the t in 'at' and the final h would be read as
        // pattern letters.
        QTest::newRow("quoted") << at(2024, 3, 5, 14, 7) << "'at' HH\\h"
                                << "at 14h";
        QTest::newRow("early year") << at(5, 1, 1, 0, 0) << "yyyy"
                                    << "0005";
        // An invalid QDateTime gives an empty string even though the pattern contains literal
        // characters.
        QTest::newRow("invalid date") << QDateTime() << rows << "";
    }
    void dates() {
        QFETCH(QDateTime, dateTime);
        QFETCH(QString, pattern);
        QFETCH(QString, expected);
        QCOMPARE(engine::Format::date(dateTime, pattern), expected);
    }

    // Parsing is strict: the text must match the pattern in length, separators and digit counts,
    // and must name a real date and time. Refused rows expect a default QDateTime, which is
    // invalid.
    void parseDate_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QDateTime>("expected");
        const QString server = QStringLiteral("yyyy-MM-dd HH:mm:ss");
        QTest::newRow("server date") << "2024-03-05 14:07:00" << server << at(2024, 3, 5, 14, 7);
        QTest::newRow("leap day") << "2024-02-29 23:59:59" << server << at(2024, 2, 29, 23, 59, 59);
        // Parts that the pattern does not mention become zero, so a bare date means midnight.
        QTest::newRow("date only") << "2024-03-05"
                                   << "yyyy-MM-dd" << at(2024, 3, 5, 0, 0);
        QTest::newRow("unpadded month") << "2024-3-5 14:07:00" << server << QDateTime();
        // 2023 is not a leap year, so the day is refused rather than moved to 1 March.
        QTest::newRow("no such day") << "2023-02-29 10:00:00" << server << QDateTime();
        QTest::newRow("hour 24") << "2024-03-05 24:00:00" << server << QDateTime();
        QTest::newRow("short") << "2024-03-05 14:07" << server << QDateTime();
        QTest::newRow("trailing blank") << "2024-03-05 14:07:00 " << server << QDateTime();
        QTest::newRow("iso separator") << "2024-03-05T14:07:00" << server << QDateTime();
        QTest::newRow("empty") << "" << server << QDateTime();
        QTest::newRow("letters") << "abcd-ef-gh ij:kl:mn" << server << QDateTime();
        QTest::newRow("wide digits") << QString::fromUtf8("\uff12\uff10\uff12\uff14-03-05") << "yyyy-MM-dd"
                                     << QDateTime();
    }
    void parseDate() {
        QFETCH(QString, text);
        QFETCH(QString, pattern);
        QFETCH(QDateTime, expected);
        const QDateTime parsed = engine::Format::parseDate(text, pattern);
        // Validity is compared first so that a refused row ends here. The later comparison is
        // between instants, which means the parsed text has to be taken as UTC like the expected
        // value.
        QCOMPARE(parsed.isValid(), expected.isValid());
        if (expected.isValid())
            QCOMPARE(parsed, expected);
    }

    // The total is split by 60, so 65 is one minute and five seconds. A negative count shows as
    // 00:00, which suits a countdown that has run past its end.
    void clockShowsMinutesAndSeconds() {
        QCOMPARE(engine::Format::clock(65), QStringLiteral("01:05"));
        QCOMPARE(engine::Format::clock(5), QStringLiteral("00:05"));
        QCOMPARE(engine::Format::clock(300), QStringLiteral("05:00"));
        QCOMPARE(engine::Format::clock(-3), QStringLiteral("00:00"));
    }
};

// Creates a QCoreApplication only, as formatting needs no GUI. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestFormat)
#include "tst_Format.moc"
