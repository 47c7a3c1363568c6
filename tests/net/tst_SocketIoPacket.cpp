/*
 * Table-driven checks of two pieces that need no network. Packets are encoded and compared byte
 * for byte, decoded from wire text, and refused with a reason when the text is malformed. Backoff
 * gets a fixed draw in place of a random one, so its delays can be compared exactly. Types pass
 * through the tables as int and JSON as text, and are converted back in the test.
 */
#include "net/Backoff.h"
#include "net/SocketIoPacket.h"

#include <QtTest>

using Json = nlohmann::ordered_json;
using Type = net::SocketIoPacket::Type;

// The wire form of Socket.IO packets and the reference client's reconnection delays.
class TestSocketIoPacket : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void encodes_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("nsp");
        // An id of -1 stands for a packet without an ack id.
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QByteArray>("wire");
        // The main namespace is left out of the wire form, while another one is written and ended
        // by a comma. Null data adds nothing after it.
        QTest::newRow("connect, main namespace")
            << int(Type::Connect) << "/" << qint64(-1) << "null" << QByteArray("0");
        QTest::newRow("connect without auth")
            << int(Type::Connect) << "/rummy" << qint64(-1) << "null" << QByteArray("0/rummy,");
        QTest::newRow("connect with auth") << int(Type::Connect) << "/rummy" << qint64(-1) << R"({"t":"x"})"
                                           << QByteArray(R"(0/rummy,{"t":"x"})");
        // The keys stand as b, then a, on purpose: ordered_json keeps the order of insertion, and
        // a sorting JSON type would fail the byte comparison.
        QTest::newRow("event with ack id")
            << int(Type::Event) << "/ludo_old" << qint64(12) << R"(["get-table",{"b":1,"a":2}])"
            << QByteArray(R"(2/ludo_old,12["get-table",{"b":1,"a":2}])");
        QTest::newRow("disconnect") << int(Type::Disconnect) << "/poker" << qint64(-1) << "null"
                                    << QByteArray("1/poker,");
    }

    void encodes() {
        QFETCH(int, type);
        QFETCH(QString, nsp);
        QFETCH(qint64, id);
        QFETCH(QString, data);
        QFETCH(QByteArray, wire);
        const net::SocketIoPacket packet{Type(type), nsp, id, Json::parse(data.toStdString())};
        QCOMPARE(packet.encode(), wire);
        // Only the event row makes the round trip. The data is compared as dumped text so that a
        // change in key order shows as well.
        if (Type(type) != Type::Disconnect && Type(type) != Type::Connect) {
            const auto back = net::SocketIoPacket::decode(wire, nullptr);
            QVERIFY(back.has_value());
            QCOMPARE(back->nsp, nsp);
            QCOMPARE(back->id, id);
            QCOMPARE(back->data.dump(), packet.data.dump());
        }
    }

    void decodes_data() {
        QTest::addColumn<QByteArray>("wire");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("nsp");
        QTest::addColumn<qint64>("id");
        QTest::newRow("connect reply")
            << QByteArray(R"(0/rummy,{"sid":"abc"})") << int(Type::Connect) << "/rummy" << qint64(-1);
        QTest::newRow("main namespace event")
            << QByteArray(R"(2["a",1])") << int(Type::Event) << "/" << qint64(-1);
        QTest::newRow("ack") << QByteArray(R"(3/ludo_old,7[{"ok":1}])") << int(Type::Ack) << "/ludo_old"
                             << qint64(7);
        QTest::newRow("server disconnect")
            << QByteArray("1/rummy,") << int(Type::Disconnect) << "/rummy" << qint64(-1);
        QTest::newRow("connect error")
            << QByteArray(R"(4/rummy,{"message":"no"})") << int(Type::ConnectError) << "/rummy" << qint64(-1);
        // The namespace may also end with the packet itself.
        QTest::newRow("namespace without comma")
            << QByteArray("1/rummy") << int(Type::Disconnect) << "/rummy" << qint64(-1);
    }

    void decodes() {
        QFETCH(QByteArray, wire);
        QFETCH(int, type);
        QFETCH(QString, nsp);
        QFETCH(qint64, id);
        QString why;
        const auto packet = net::SocketIoPacket::decode(wire, &why);
        QVERIFY2(packet.has_value(), qPrintable(why));
        QCOMPARE(int(packet->type), type);
        QCOMPARE(packet->nsp, nsp);
        QCOMPARE(packet->id, id);
    }

    // Server bytes that must never become a packet.
    void refuses_data() {
        QTest::addColumn<QByteArray>("wire");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("unknown type") << QByteArray("7[]");
        // Type 5 is a binary event, whose attachments would follow in frames of their own.
        QTest::newRow("binary event") << QByteArray(R"(51-["a",{"_placeholder":true,"num":0}])");
        QTest::newRow("cut JSON") << QByteArray(R"(2/table,["a",{"b":)");
        QTest::newRow("real above a double") << QByteArray(R"(2["a",1e400])");
        // This is 2 to the power of 64, one more than the largest unsigned 64-bit integer.
        QTest::newRow("integer above 64 bits") << QByteArray(R"(2["a",18446744073709551616])");
        // In a raw string the backslash stays, so the JSON parser sees the escape. The next row
        // puts a real 0xFF byte on the wire instead.
        QTest::newRow("lone low surrogate") << QByteArray(R"(2["a","\udc00"])");
        QTest::newRow("invalid UTF-8") << QByteArray("2[\"a\",\"\xFF\"]");
        // The outer array and 64 inner ones make 65 levels, and 65 brackets close them all. The
        // JSON is well formed, so depth is the only ground for refusal.
        QTest::newRow("too deep") << QByteArray("2[\"a\"," + QByteArray(64, '[') + QByteArray(65, ']'));
        QTest::newRow("event without a name") << QByteArray("2[1]");
        QTest::newRow("ack without id") << QByteArray("3[1]");
        // After the type digit 3 come 16 id digits. The number would still fit a qint64, so the
        // refusal is by length and not by overflow.
        QTest::newRow("ack id too long") << QByteArray("31234567890123456[1]");
        QTest::newRow("connect without object") << QByteArray("0[1]");
        QTest::newRow("disconnect with payload") << QByteArray("1{}");
    }

    void refuses() {
        QFETCH(QByteArray, wire);
        QString why;
        QVERIFY(!net::SocketIoPacket::decode(wire, &why).has_value());
        // A refusal has to explain itself through the second argument.
        QVERIFY(!why.isEmpty());
    }

    void backoffFollowsTheReferenceFormula_data() {
        QTest::addColumn<double>("draw");
        QTest::addColumn<QList<int>>("delays");
        // floor(draw * 10) even subtracts the deviation, odd adds it.
        QTest::newRow("no jitter") << 0.0 << QList<int>{1000, 2000, 4000, 5000, 5000};
        // floor(2.5) is 2, even, and the deviation is 0.25 * 0.5 * 1000 = 125, giving 875. The
        // fourth step is 8000 - 1000 = 7000, cut to 5000, so the cap applies after the jitter.
        QTest::newRow("shorter") << 0.25 << QList<int>{875, 1750, 3500, 5000, 5000};
        // floor(3.5) is 3, odd: 1000 + 175 = 1175.
        QTest::newRow("longer") << 0.35 << QList<int>{1175, 2350, 4700, 5000, 5000};
        // The deviation is rounded down: 499.5 becomes 499, giving 1499.
        QTest::newRow("largest draw") << 0.999 << QList<int>{1499, 2999, 5000, 5000, 5000};
    }

    void backoffFollowsTheReferenceFormula() {
        QFETCH(double, draw);
        QFETCH(QList<int>, delays);
        net::Backoff backoff(1000, 5000, 0.5, [draw] { return draw; });
        for (int expected : delays)
            QCOMPARE(backoff.duration(), expected);
        // Each duration() call counts as one attempt and doubles the next base delay; reset()
        // returns to the first.
        QCOMPARE(backoff.attempts(), delays.size());
        backoff.reset();
        QCOMPARE(backoff.duration(), delays.first());
    }

    void backoffSurvivesManyAttempts() {
        net::Backoff backoff(1000, 5000, 0.5, [] { return 0.5; });
        // Doubling 1000 leaves the range of int after some twenty attempts and that of double
        // after about a thousand, so 2000 calls pass both limits and the cap must still hold.
        for (int i = 0; i < 2000; ++i)
            QVERIFY(backoff.duration() <= 5000);
    }
};

QTEST_GUILESS_MAIN(TestSocketIoPacket)
#include "tst_SocketIoPacket.moc"
