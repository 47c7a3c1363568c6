#include "net/JsonReader.h"

#include <QtTest>

using Json = nlohmann::ordered_json;

// The fast reader must read exactly what nlohmann's own parser reads, member order and number kinds
// included, and refuse what it refuses.
class TestJsonReader : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsLikeNlohmann_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("scalars") << QByteArray(R"([null,true,false,"s",""])");
        QTest::newRow("number kinds")
            << QByteArray("[0,1,-1,1.0,-0.5,1e3,18446744073709551615,-9223372036854775808]");
        QTest::newRow("beyond 64 bits") << QByteArray("[18446744073709551616,-9223372036854775809]");
        QTest::newRow("exact reals") << QByteArray(
            "[0.1,1520.50,2.2250738585072014e-308,1.7976931348623157e308]");
        QTest::newRow("member order") << QByteArray(R"({"z":1,"a":{"y":[],"b":{}},"m":"x"})");
        QTest::newRow("escapes") << QByteArray(
            "[\"\\\"\\\\\\/\\b\\f\\n\\r\\t\",\"\\u20b9\",\"\\ud83d\\ude00\",\"\\u0000\"]");
        QTest::newRow("whitespace") << QByteArray(" \n\t{ \"a\" : [ 1 , 2 ] } \r\n");
        QTest::newRow("top-level text") << QByteArray(R"("call_status")");
        QTest::newRow("top-level number") << QByteArray("15");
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
            if (a.is_structured())
                for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j)
                    sameKinds(*i, *j);
        };
        sameKinds(*ours, theirs);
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
        QTest::newRow("lone surrogate") << QByteArray(R"(["\ud800"])");
        QTest::newRow("NUL byte") << QByteArray("[1]\0[2]", 7);
        QTest::newRow("raw control character") << QByteArray("[\"a\x01\"]");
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
