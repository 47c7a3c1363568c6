/*
 * Checks wallet::CustomAmount::read as a plain function, with no scene, engine or peer: text and a
 * balance go in, a refusal and the text to send come out. In each row of the table exactly one of
 * the two expected strings is filled, so an amount is either sent or refused with a reason.
 */
#include "wallet/CustomAmount.h"

#include <QtTest>

// What a typed custom withdrawal sends: only a whole amount or one with one or two decimals, above 0 and
// within the winning balance; every other text is refused before it reaches the server.
class TestCustomAmount : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsTheTypedAmount_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("refusal");
        const QString invalid = QStringLiteral("Please enter a valid amount");
        const QString decimals = QStringLiteral("Please enter an amount with at most two decimals");
        const QString aboveZero = QStringLiteral("Please enter a number greater than 0");
        QTest::newRow("whole") << "150"
                               << "150"
                               << "";
        QTest::newRow("two decimals") << "120.50"
                                      << "120.50"
                                      << "";
        // The text to send has two decimals or none: 150.5 is padded to 150.50, while 150.00 in
        // the next row drops to 150.
        QTest::newRow("one decimal goes with two") << "150.5"
                                                   << "150.50"
                                                   << "";
        QTest::newRow("zero decimals read as whole") << "150.00"
                                                     << "150"
                                                     << "";
        QTest::newRow("leading zeros and blanks") << " 007 "
                                                  << "7"
                                                  << "";
        // The limit itself is allowed; 300.01 in the last row is the smallest step above it and is
        // refused.
        QTest::newRow("the whole balance") << "300"
                                           << "300"
                                           << "";
        QTest::newRow("three decimals") << "150.123"
                                        << "" << decimals;
        // Too many decimals are reported ahead of the amount being too small.
        QTest::newRow("below a paisa") << "0.001"
                                       << "" << decimals;
        QTest::newRow("a point without decimals") << "150."
                                                  << "" << invalid;
        QTest::newRow("no whole part") << ".5"
                                       << "" << invalid;
        QTest::newRow("separators") << "1,000"
                                    << "" << invalid;
        QTest::newRow("exponent") << "1e2"
                                  << "" << invalid;
        QTest::newRow("two points") << "1.2.3"
                                    << "" << invalid;
        // Too long for a 64-bit integer, so it has to fail as invalid and not wrap into a number
        // within the balance.
        QTest::newRow("beyond any amount") << "99999999999999999999"
                                           << "" << invalid;
        QTest::newRow("empty") << ""
                               << "" << invalid;
        QTest::newRow("zero with decimals") << "0.00"
                                            << "" << aboveZero;
        // The sign is read as part of a number, so the refusal is about the value and not the
        // form.
        QTest::newRow("negative") << "-5"
                                  << "" << aboveZero;
        QTest::newRow("above the balance") << "300.01"
                                           << ""
                                           << "Amount cannot be more than your winning balance of ₹300.00";
    }
    void readsTheTypedAmount() {
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        QFETCH(QString, refusal);
        // Every row is read against a balance of 300, on which the two limit rows depend.
        const wallet::CustomAmount read = wallet::CustomAmount::read(typed, engine::Money::fromWhole(300));
        QCOMPARE(read.refusal, refusal);
        // Compared for refused rows too, where it must be empty.
        QCOMPARE(read.wireText, sent);
    }

    void noKnownBalanceRefusesEveryAmount() {
        // A missing balance counts as 0.00, so even a well-formed 10 is over the limit.
        QCOMPARE(wallet::CustomAmount::read("10", std::nullopt).refusal,
                 QString("Amount cannot be more than your winning balance of ₹0.00"));
    }
};

// Nothing here draws, so an application object without GUI is enough.
QTEST_GUILESS_MAIN(TestCustomAmount)
#include "tst_CustomAmount.moc"
