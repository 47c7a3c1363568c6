/*
 * Pins down how JSON text becomes a record and how a record is written back. Small local structs
 * are registered with RECORD, filled by records::parse and compared field by field. Parsing is
 * lenient inside an object, where a value that does not fit leaves its field at the default, but
 * strict about the document, which must be a complete JSON object. Most tests are table-driven:
 * QtTest runs the function once for each row that its _data partner adds. Rows that expect a
 * logged mismatch announce the warning before they parse.
 */
#include "records/RecordJson.h"

#include <QRegularExpression>
#include <QTest>

namespace {
struct Inner {
    QString name;
    int count = 0;
};
RECORD(Inner, name, count)

struct Sample {
    // Code, message and amount have defaults other than zero or empty, so a kept default can be
    // told from a value that was read as zero.
    int code = -1;
    QString message = "default";
    double amount = 0.5;
    bool flag = false;
    Inner inner;
    std::vector<Inner> rows;
    // Stays a null QString, which the serialisation test expects to be written as JSON null.
    QString unset;
};
RECORD(Sample, code, message, amount, flag, inner, rows, unset)

} // namespace

// Outside the anonymous namespace: its unused to_json would otherwise warn.
struct Wide {
    long long big = -1;
    // One half is exact in binary, so the float default compares equal to the double 0.5 in the
    // table.
    float ratio = 0.5f;
};
RECORD(Wide, big, ratio)

struct Lists {
    // Braces make this a list holding the single element 7, not seven elements. Finding {7} after
    // a parse therefore means the default was kept.
    std::vector<int> counts{7};
    std::vector<double> amounts;
};
RECORD(Lists, counts, amounts)

struct Purse {
    // The default is -1 because empty text reads as zero; a default of zero would hide the
    // difference.
    engine::Money wallet = engine::Money::fromWhole(-1);
};
RECORD(Purse, wallet)

struct Balance {
    // Unlike Purse, blank text here leaves the amount unset instead of giving zero.
    std::optional<engine::Money> wallet;
};
RECORD(Balance, wallet)

namespace {
// The value is pasted in as raw JSON, so text must bring its own quotes: key wallet with value
// "100.5" in quotes gives {"wallet":"100.5"}. If parsing fails, the result is a record of
// defaults.
template <typename T> T fieldOf(const char* key, const char* value) {
    const auto parsed = records::parse<T>(std::string("{\"") + key + "\":" + value + "}");
    return parsed ? *parsed : T{};
}
} // namespace

class RecordJsonTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Amounts read exactly as the server wrote them, or keep the default.
    void amountsReadAsWritten_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("number") << QByteArray("1234567.89") << "1234567.89";
        QTest::newRow("win") << QByteArray("12345.75") << "12345.75";
        QTest::newRow("text") << QByteArray("\"100.5\"") << "100.5";
        QTest::newRow("integer") << QByteArray("250") << "250";
        QTest::newRow("empty text is zero") << QByteArray("\"\"") << "0";
        QTest::newRow("null keeps the default") << QByteArray("null") << "-1";
        QTest::newRow("bad text keeps the default") << QByteArray("\"abc\"") << "-1";
        QTest::newRow("object keeps the default") << QByteArray("{}") << "-1";
        QTest::newRow("out of range keeps the default") << QByteArray("1e300") << "-1";
        // This number still fits a signed 64-bit integer, yet it lies beyond what Money takes.
        QTest::newRow("huge integer keeps the default") << QByteArray("9223372036854775807") << "-1";
    }
    void amountsReadAsWritten() {
        QFETCH(QByteArray, value);
        QFETCH(QString, text);
        // An expected "-1" marks a kept default. Null does so silently, the other cases log a
        // warning. QtTest also fails the test if an announced message never arrives, so this
        // checks the logging as well.
        if (text == "-1" && value != "null")
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("ignored field wallet"));
        QCOMPARE(fieldOf<Purse>("wallet", value.constData()).wallet.toText(), text);
    }
    // A balance the client stores is there only when the server sent one.
    void storedBalancesAreThereOnlyWhenSent_data() {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("text");
        // toText() drops the trailing zero, so "490.50" is expected back as "490.5".
        QTest::newRow("text") << QByteArray(R"({"wallet":"490.50"})") << "490.5";
        QTest::newRow("number") << QByteArray(R"({"wallet":1234567.89})") << "1234567.89";
        QTest::newRow("zero") << QByteArray(R"({"wallet":"0"})") << "0";
        QTest::newRow("missing") << QByteArray(R"({})") << "";
        QTest::newRow("null") << QByteArray(R"({"wallet":null})") << "";
        QTest::newRow("empty text") << QByteArray(R"({"wallet":" "})") << "";
        QTest::newRow("no amount") << QByteArray(R"({"wallet":"abc"})") << "";
    }
    void storedBalancesAreThereOnlyWhenSent() {
        QFETCH(QByteArray, reply);
        QFETCH(QString, text);
        // Only text that is no amount is logged; missing, null and blank values leave the balance
        // unset without a warning.
        if (reply.contains("abc"))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("ignored field wallet"));
        const std::optional<Balance> parsed = records::parse<Balance>(reply.toStdString());
        QVERIFY(parsed);
        QCOMPARE(parsed->wallet ? parsed->wallet->toText() : QString(), text);
    }

    void amountsWriteAsNumbers() {
        // Money::parse() gives an optional; the dereference relies on the literal being a valid
        // amount. Output is an unquoted number, and whole amounts carry no fraction.
        QCOMPARE(records::serialize(Purse{*engine::Money::parse(u"12.5")}),
                 std::string(R"({"wallet":12.5})"));
        QCOMPARE(records::serialize(Purse{engine::Money::fromWhole(40)}), std::string(R"({"wallet":40})"));
    }
    void parsesLeniently_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::addColumn<double>("amount");
        QTest::addColumn<bool>("flag");
        QTest::addColumn<int>("rows");

        // The empty object in rows still counts as one element, an Inner with its defaults.
        QTest::newRow("all present") << R"({"code":200,"message":"ok","amount":1.25,"flag":true,"rows":[{}]})"
                                     << 200 << "ok" << 1.25 << true << 1;
        QTest::newRow("missing keys keep defaults") << "{}" << -1 << "default" << 0.5 << false << 0;
        QTest::newRow("unknown keys ignored")
            << R"({"code":1,"extra":{"a":[1]}})" << 1 << "default" << 0.5 << false << 0;
        QTest::newRow("numbers as text")
            << R"({"code":"411","amount":"12.5"})" << 411 << "default" << 12.5 << false << 0;
        QTest::newRow("text from numbers")
            << R"({"message":12,"amount":3})" << -1 << "12" << 3.0 << false << 0;
        QTest::newRow("real text keeps its fraction")
            << R"({"message":2.5})" << -1 << "2.5" << 0.5 << false << 0;
        // Each field falls back on its own, and the parse as a whole still succeeds.
        QTest::newRow("wrong types keep defaults")
            << R"({"code":"abc","message":{"x":1},"amount":[1],"flag":"maybe","rows":5})" << -1 << "default"
            << 0.5 << false << 0;
        QTest::newRow("null keeps defaults")
            << R"({"code":null,"amount":null,"flag":null})" << -1 << "default" << 0.5 << false << 0;
        QTest::newRow("flag as text") << R"({"flag":"true"})" << -1 << "default" << 0.5 << true << 0;
    }
    void parsesLeniently() {
        QFETCH(QString, text);
        auto parsed = records::parse<Sample>(text.toStdString());
        QFETCH(int, code);
        QFETCH(QString, message);
        QFETCH(double, amount);
        QFETCH(bool, flag);
        QFETCH(int, rows);
        QVERIFY(parsed);
        QCOMPARE(parsed->code, code);
        QCOMPARE(parsed->message, message);
        QCOMPARE(parsed->amount, amount);
        QCOMPARE(parsed->flag, flag);
        QCOMPARE(int(parsed->rows.size()), rows);
    }

    // A number a field cannot hold exactly keeps the default (logged); it never wraps or truncates.
    void numberFieldsTakeOnlyWhatTheyHold_data() {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<double>("expected");
        QTest::addColumn<bool>("mismatch");
        // 4294967496 is 2^32 + 200, so cutting it to 32 bits would yield a plausible 200.
        QTest::newRow("int above 32 bits") << QByteArray("code") << QByteArray("4294967496") << -1.0 << true;
        QTest::newRow("int above 32 bits as text")
            << QByteArray("code") << QByteArray("\"4294967496\"") << -1.0 << true;
        QTest::newRow("int from a large real") << QByteArray("code") << QByteArray("1e10") << -1.0 << true;
        QTest::newRow("int from a fraction") << QByteArray("code") << QByteArray("200.9") << -1.0 << true;
        // Truncation would give 0 here, which the expected -1 rules out.
        QTest::newRow("int from a negative fraction")
            << QByteArray("code") << QByteArray("-0.5") << -1.0 << true;
        QTest::newRow("int below 32 bits") << QByteArray("code") << QByteArray("-2147483649") << -1.0 << true;
        // This is 2^64 - 1, which a plain cast would turn into -1, the same as the default. Only
        // the expected warning tells a refusal from a wrapped value.
        QTest::newRow("int above 64 bits")
            << QByteArray("code") << QByteArray("18446744073709551615") << -1.0 << true;
        QTest::newRow("int from a whole real") << QByteArray("code") << QByteArray("200.0") << 200.0 << false;
        QTest::newRow("int at its top")
            << QByteArray("code") << QByteArray("2147483647") << 2147483647.0 << false;
        QTest::newRow("int at its bottom as text")
            << QByteArray("code") << QByteArray("\"-2147483648\"") << -2147483648.0 << false;
        QTest::newRow("long long from a real") << QByteArray("big") << QByteArray("1e10") << 1e10 << false;
        // 2^63 is one more than the largest long long, though it still fits an unsigned 64-bit
        // integer.
        QTest::newRow("long long above 63 bits")
            << QByteArray("big") << QByteArray("9223372036854775808") << -1.0 << true;
        // The largest long long rounds up to 2^63 when converted to double, so a range test
        // written as "not greater than the maximum" would let this value through.
        QTest::newRow("long long from a real at 2^63")
            << QByteArray("big") << QByteArray("9223372036854775808.0") << -1.0 << true;
        // 1e300 is a normal double but far above the float limit of about 3.4e38.
        QTest::newRow("float above its range") << QByteArray("ratio") << QByteArray("1e300") << 0.5 << true;
        QTest::newRow("float from text above its range")
            << QByteArray("ratio") << QByteArray("\"1e300\"") << 0.5 << true;
        QTest::newRow("float from infinite text")
            << QByteArray("ratio") << QByteArray("\"inf\"") << 0.5 << true;
    }
    void numberFieldsTakeOnlyWhatTheyHold() {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, value);
        QFETCH(double, expected);
        QFETCH(bool, mismatch);
        // The pattern names the key, with or without a quote before it, so a warning about another
        // field does not satisfy it.
        if (mismatch)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("ignored field \"?" + key));
        double read = 0;
        // The key also picks the record: code belongs to Sample, big and ratio to Wide. Reading
        // through double loses nothing, as the expected values are all exact in it.
        if (key == "code")
            read = fieldOf<Sample>(key, value).code;
        else if (key == "big")
            read = double(fieldOf<Wide>(key, value).big);
        else
            read = fieldOf<Wide>(key, value).ratio;
        QCOMPARE(read, expected);
    }

    // A list reads whole with the member rules, or keeps its default: an element out of range never turns
    // into a number (1e300 into an int was undefined behaviour).
    void numberListsTakeOnlyWhatTheyHold_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<int>("amounts");
        QTest::newRow("numbers and numeric text")
            << R"({"counts":[1,"2",3.0],"amounts":[1.5,"2.25"]})" << QList<int>{1, 2, 3} << 2;
        // One bad element discards the whole counts list, the valid 1 included. The same 1e300
        // fits a double, so amounts keeps its one element.
        QTest::newRow("an element out of range")
            << R"({"counts":[1,1e300],"amounts":[1e300]})" << QList<int>{7} << 1;
        QTest::newRow("a fraction for an integer") << R"({"counts":[200.9]})" << QList<int>{7} << 0;
        QTest::newRow("not a list") << R"({"counts":5,"amounts":{"a":1}})" << QList<int>{7} << 0;
        QTest::newRow("null keeps the default") << R"({"counts":null})" << QList<int>{7} << 0;
    }
    void numberListsTakeOnlyWhatTheyHold() {
        QFETCH(QString, text);
        QFETCH(QList<int>, counts);
        QFETCH(int, amounts);
        const std::optional<Lists> parsed = records::parse<Lists>(text.toStdString());
        QVERIFY(parsed);
        // Copied into a QList to match the column type; amounts is compared by size only.
        QCOMPARE(QList<int>(parsed->counts.begin(), parsed->counts.end()), counts);
        QCOMPARE(int(parsed->amounts.size()), amounts);
    }

    // Here parse() must return nothing at all, in contrast to a bad field inside an object. The
    // array row is valid JSON and is refused only because it is not an object.
    void rejectsNonObjects_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("truncated") << R"({"code":2)";
        QTest::newRow("array") << "[1,2]";
        QTest::newRow("html") << "<html>502</html>";
    }
    void rejectsNonObjects() {
        QFETCH(QString, text);
        QVERIFY(!records::parse<Sample>(text.toStdString()));
    }

    // Key order must follow the RECORD list, so the whole text is compared. The null QStrings
    // inner.name and unset come out as null, while the row's name "a" is quoted.
    void serialisesInDeclarationOrder() {
        Sample s;
        s.rows.push_back({"a", 2});
        QCOMPARE(QString::fromStdString(records::serialize(s)),
                 QStringLiteral(
                     R"({"code":-1,"message":"default","amount":0.5,"flag":false,)"
                     R"("inner":{"name":null,"count":0},"rows":[{"name":"a","count":2}],"unset":null})"));
    }
};

QTEST_GUILESS_MAIN(RecordJsonTest)
#include "tst_RecordJson.moc"
