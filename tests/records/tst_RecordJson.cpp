#include "records/RecordJson.h"

#include <QTest>

namespace {
struct Inner {
    QString name;
    int count = 0;
};
RECORD(Inner, name, count)

struct Sample {
    int code = -1;
    QString message = "default";
    double amount = 0.5;
    bool flag = false;
    Inner inner;
    std::vector<Inner> rows;
    QString unset;
};
RECORD(Sample, code, message, amount, flag, inner, rows, unset)
} // namespace

class RecordJsonTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void parsesLeniently_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::addColumn<double>("amount");
        QTest::addColumn<bool>("flag");
        QTest::addColumn<int>("rows");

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
