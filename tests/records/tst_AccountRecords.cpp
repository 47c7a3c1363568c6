/*
 * Checks how account replies are read into records and what survives when a record is written
 * back. The table test feeds replies to GameSetting and compares the field names that switchedOn()
 * returns; the others parse a whole profile or settings reply, then serialize the result to show
 * that credentials in the input are not carried along.
 */
#include "records/AccountRecords.h"

#include <QTest>

class AccountRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void switchedOnNames_data() {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("all off") << R"({"id":"0","teen_patti":"0","poker":"0","isDeleted":"0"})"
                                 << QStringList{};
        QTest::newRow("in declaration order, not reply order")
            << R"({"poker":"1","teen_patti":"1","Aviator":"1"})"
            << QStringList{"teen_patti", "poker", "Aviator"};
        // The comparison is on exact text: a space on either side, "01" and "true" all fail, which
        // leaves ludo_local alone.
        QTest::newRow("only exactly 1 counts")
            << R"({"teen_patti":"1 ","poker":"true","roulette":" 1","Lottery":"01","ludo_local":"1"})"
            << QStringList{"ludo_local"};
        QTest::newRow("any field counts, id and dates included")
            << R"({"id":"1","added_date":"1","color_prediction_ui_type":"1"})"
            << QStringList{"id", "added_date", "color_prediction_ui_type"};
        // The fields are text, so the number is converted to "1" while parsing, before
        // switchedOn() looks at it.
        QTest::newRow("a number 1 reads as the text 1") << R"({"roulette":1})" << QStringList{"roulette"};
    }
    void switchedOnNames() {
        QFETCH(QString, reply);
        QFETCH(QStringList, names);
        auto parsed = records::parse<records::GameSetting>(reply.toStdString());
        // Must come before the dereference below, since parse() can return no record.
        QVERIFY(parsed);
        QCOMPARE(parsed->switchedOn(), names);
    }

    // An empty JSON array is a valid list with no rows, not a reason to refuse the reply.
    void profileReplyWithEmptyListsIsValid() {
        auto reply = records::parse<records::newLogInOutputs>(
            R"({"message":"ok","user_data":[{"id":"7","token":"t","wallet":"10.5","password":"secret"}],)"
            R"("user_kyc":[],"user_bank_details":[],"avatar":["a.png"],"setting":{"dollar":"83"},"code":200})");
        QVERIFY(reply);
        QCOMPARE(reply->code, 200);
        QCOMPARE(reply->user_data.size(), size_t(1));
        QCOMPARE(reply->user_data[0].wallet, QStringLiteral("10.5"));
        QVERIFY(reply->user_kyc.empty());
        QVERIFY(reply->user_bank_details.empty());
        QCOMPARE(reply->setting.dollar, QStringLiteral("83"));
        // The password is never kept: it does not survive into the record's own JSON form.
        QVERIFY(!QString::fromStdString(records::serialize(reply->user_data[0])).contains("secret"));
    }

    void settingsReplyKeepsOnlyTheUpiAddress() {
        auto reply = records::parse<records::UserSettingOutPuts>(
            R"({"code":200,"setting":{"upi_id":"pay@bank","password":"p","razor_secret_key":"k","payumoney_salt":"s"}})");
        QVERIFY(reply);
        QCOMPARE(reply->setting.upi_id, QStringLiteral("pay@bank"));
        const QString kept = QString::fromStdString(records::serialize(*reply));
        // The search is for key names because the sample values are too short to prove anything:
        // "p" also occurs in upi_id and "k" in pay@bank.
        for (const char* secret : {"razor_secret_key", "payumoney_salt", "password"})
            QVERIFY2(!kept.contains(secret), secret);
    }
};

QTEST_GUILESS_MAIN(AccountRecordsTest)
#include "tst_AccountRecords.moc"
