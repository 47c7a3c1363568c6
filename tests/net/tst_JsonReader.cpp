/*
 * Compares net::JsonReader::parse with nlohmann's parser and with strtod over tables of JSON
 * texts. Accepted texts go through both readers and are compared by dump, by value and by number
 * kind; reals are compared bit for bit; refused texts must give an empty result and a non-empty
 * error. Separate tests pin down repeated keys and the nesting limit. The tests share no state, so
 * each row stands alone.
 */
#include "net/JsonReader.h"

#include <QtTest>

#include <bit>
#include <cstdint>
#include <cstdlib>

using Json = nlohmann::ordered_json;

// The fast reader must read exactly what nlohmann's own parser reads, member order and number kinds
// included, and refuse what it refuses.
class TestJsonReader : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsLikeNlohmann_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("scalars") << QByteArray(R"([null,true,false,"s",""])");
        // The last two are the largest unsigned and the smallest signed 64-bit integers, which
        // must stay integers instead of turning into reals.
        QTest::newRow("number kinds")
            << QByteArray("[0,1,-1,1.0,-0.5,1e3,18446744073709551615,-9223372036854775808]");
        QTest::newRow("exact reals") << QByteArray(
            "[0.1,1520.50,2.2250738585072014e-308,1.7976931348623157e308]");
        QTest::newRow("member order") << QByteArray(R"({"z":1,"a":{"y":[],"b":{}},"m":"x"})");
        QTest::newRow("escapes") << QByteArray(
            "[\"\\\"\\\\\\/\\b\\f\\n\\r\\t\",\"\\u20b9\",\"\\ud83d\\ude00\",\"\\u0000\"]");
        QTest::newRow("whitespace") << QByteArray(" \n\t{ \"a\" : [ 1 , 2 ] } \r\n");
        QTest::newRow("top-level text") << QByteArray(R"("call_status")");
        QTest::newRow("top-level number") << QByteArray("15");
        // Keys run from k39 down to k0 while the values run from 0 up to 39, so a reader that
        // sorted its members would give a different dump.
        QByteArray wide = "{";
        for (int i = 0; i < 40; ++i)
            wide += (i ? ",\"k" : "\"k") + QByteArray::number(39 - i) + "\":" + QByteArray::number(i);
        QTest::newRow("many members") << wide + "}";
    }

    void readsLikeNlohmann() {
        QFETCH(QByteArray, text);
        const auto ours = net::JsonReader::parse(text.constData(), std::size_t(text.size()));
        QVERIFY(ours.has_value());
        const Json theirs = Json::parse(text.toStdString());
        QCOMPARE(QString::fromStdString(ours->dump()), QString::fromStdString(theirs.dump()));
        QVERIFY(*ours == theirs);
        // Same kinds, not just equal values: 1 and 1.0 compare equal across kinds in nlohmann.
        std::function<void(const Json&, const Json&)> sameKinds = [&](const Json& a, const Json& b) {
            QCOMPARE(int(a.type()), int(b.type()));
            // Both iterators can step together because the two values were already found equal
            // above.
            if (a.is_structured())
                for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j)
                    sameKinds(*i, *j);
        };
        sameKinds(*ours, theirs);
    }

    // Each real must be the double nearest its text (glibc's strtod rounds correctly).
    void readsRealsCorrectlyRounded_data() {
        QTest::addColumn<QByteArray>("text");
        // Zero digits with a big exponent must stay zero. 1844.67440737095516159 has digits that
        // overflow 64 bits once the point is dropped. 9007199254740993.0 is 2^53 + 1, halfway
        // between two doubles, and rounds to the even one, 9007199254740992.
        for (const char* text :
             {"0e100", "0E-30", "0.00000000000000000000000", "1844.67440737095516159", "0e400", "-0.0",
              "1e-400", "2.2250738585072011e-308", "4.9406564584124654e-324", "1.7976931348623157e308",
              "9007199254740993.0", "0.1000000000000000055511151231257827",
              "123456789012345678901234567890.5", "18446744073709551615.0", "1e22", "7.038531e-26"})
            QTest::newRow(text) << QByteArray(text);
    }

    void readsRealsCorrectlyRounded() {
        QFETCH(QByteArray, text);
        const auto ours = net::JsonReader::parse(text.constData(), std::size_t(text.size()));
        QVERIFY(ours.has_value());
        // 0e100 has no decimal point, yet the exponent alone makes it a real.
        QVERIFY(ours->is_number_float());
        const double expected = std::strtod(text.constData(), nullptr);
        // Comparing bits tells -0.0 from 0.0 and catches an error in the last place, which
        // QCOMPARE on doubles would let through.
        QCOMPARE(std::bit_cast<std::uint64_t>(ours->get<double>()), std::bit_cast<std::uint64_t>(expected));
    }

    void repeatedKeyKeepsFirstPlaceAndLastValue_data() {
        QTest::addColumn<int>("members");
        QTest::newRow("small object") << 3;
        QTest::newRow("large object") << 40;
    }

    void repeatedKeyKeepsFirstPlaceAndLastValue() {
        QFETCH(int, members);
        QByteArray text = R"({"dup":1)";
        for (int i = 0; i < members; ++i)
            text += ",\"k" + QByteArray::number(i) + "\":" + QByteArray::number(i);
        text += R"(,"dup":2})";
        const auto ours = net::JsonReader::parse(text.constData(), std::size_t(text.size()));
        QVERIFY(ours.has_value());
        // With 3 other members the size is 4: the second dup changes the value in place from 1 to
        // 2 and adds no member.
        QCOMPARE(ours->size(), size_t(members + 1));
        QCOMPARE(ours->begin().key(), std::string("dup"));
        QCOMPARE((*ours)["dup"].get<int>(), 2);
        QCOMPARE(QString::fromStdString(ours->dump()),
                 QString::fromStdString(Json::parse(text.toStdString()).dump()));
    }

    void refuses_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("trailing data") << QByteArray("[1] [2]");
        QTest::newRow("cut") << QByteArray(R"({"a":)");
        QTest::newRow("single quotes") << QByteArray("['a']");
        QTest::newRow("trailing comma") << QByteArray("[1,]");
        QTest::newRow("bare word") << QByteArray("[nul]");
        QTest::newRow("invalid UTF-8") << QByteArray("[\"\xC3\x28\"]");
        QTest::newRow("lone high surrogate") << QByteArray(R"(["\ud800"])");
        QTest::newRow("lone low surrogate") << QByteArray(R"(["\udc00"])");
        QTest::newRow("lone low surrogate in a key") << QByteArray(R"({"\udc00":1})");
        QTest::newRow("swapped surrogates") << QByteArray(R"(["\ude00\ud83d"])");
        QTest::newRow("real above a double") << QByteArray("1e400");
        QTest::newRow("negative real above a double") << QByteArray("[-1e400]");
        // 401 integer digits and no exponent, so the range check cannot rely on the exponent
        // alone.
        QTest::newRow("long real above a double") << QByteArray("[1" + QByteArray(400, '0') + ".5]");
        // 2^64, one above the largest unsigned value that readsLikeNlohmann accepts; the next row
        // is one below the smallest signed one.
        QTest::newRow("integer above 64 bits") << QByteArray("[18446744073709551616]");
        QTest::newRow("integer below 64 bits") << QByteArray("[-9223372036854775809]");
        QTest::newRow("bare exponent") << QByteArray("[1e]");
        // The quotes add two bytes, so the text is MaxInput + 2 bytes long.
        QTest::newRow("too large") << QByteArray("\"") + QByteArray(net::JsonReader::MaxInput, 'a') + "\"";
        // The explicit length keeps the bytes after the NUL; a reader that stopped there would
        // accept [1].
        QTest::newRow("NUL byte") << QByteArray("[1]\0[2]", 7);
        QTest::newRow("raw control character") << QByteArray("[\"a\x01\"]");
        // 65 levels against the limit of 64 that refuses() passes; depthLimitIsInclusive covers
        // exactly 64.
        QTest::newRow("too deep") << QByteArray(65, '[') + QByteArray(65, ']');
        QTest::newRow("leading zero") << QByteArray("[01]");
    }

    void refuses() {
        QFETCH(QByteArray, text);
        std::string error;
        QVERIFY(!net::JsonReader::parse(text.constData(), std::size_t(text.size()), 64, &error).has_value());
        QVERIFY(!error.empty());
    }

    void depthLimitIsInclusive() {
        const QByteArray deepest = QByteArray(64, '[') + QByteArray(64, ']');
        QVERIFY(net::JsonReader::parse(deepest.constData(), std::size_t(deepest.size()), 64).has_value());
    }
};

QTEST_GUILESS_MAIN(TestJsonReader)
#include "tst_JsonReader.moc"
