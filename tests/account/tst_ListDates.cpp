/*
 * Checks that account::formatListDate turns a date and time into two lines of text, and yields
 * nothing for input in any other shape or for a date that does not exist. A table covers both
 * outcomes, and a second test repeats one conversion under a different default locale.
 */
#include "account/ListDates.h"

#include <QtTest>

// The list dates read only the server's exact layout and show the same text whatever the device's language.
class TestListDates : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void format_data() {
        QTest::addColumn<QString>("added");
        QTest::addColumn<QString>("shown"); // empty: left out
        QTest::newRow("afternoon") << "2024-03-05 14:07:00"
                                   << "05-Mar-24\n02:07 PM";
        // Hour 0 must become 12 AM and, in the next row, hour 12 must stay 12 PM.
        QTest::newRow("midnight") << "2024-12-31 00:05:09"
                                  << "31-Dec-24\n12:05 AM";
        QTest::newRow("noon") << "2009-01-01 12:00:00"
                              << "01-Jan-09\n12:00 PM";
        QTest::newRow("month 13") << "2024-13-05 10:00:00"
                                  << "";
        // The layout is right here, but the calendar has no such day.
        QTest::newRow("31 February") << "2024-02-31 10:00:00"
                                     << "";
        QTest::newRow("another layout") << "06/03/2024 23:10"
                                        << "";
        QTest::newRow("single digits") << "2024-3-5 4:07:00"
                                       << "";
        QTest::newRow("a T between") << "2024-03-05T14:07:00"
                                     << "";
        QTest::newRow("trailing text") << "2024-03-05 14:07:00Z"
                                       << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void format() {
        QFETCH(QString, added);
        QFETCH(QString, shown);
        QCOMPARE(account::formatListDate(added).value_or(QString()), shown);
    }

    void sameInAnyLanguage() {
        // A default-constructed QLocale copies the current default, which is kept for restoring.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::Hindi, QLocale::India));
        const std::optional<QString> shown = account::formatListDate("2024-03-05 14:07:00");
        // Restored before comparing, because a failing QCOMPARE returns at once and would leave
        // Hindi set for later tests.
        QLocale::setDefault(before);
        QCOMPARE(shown.value_or(QString()), QString("05-Mar-24\n02:07 PM"));
    }
};

QTEST_GUILESS_MAIN(TestListDates)
#include "tst_ListDates.moc"
