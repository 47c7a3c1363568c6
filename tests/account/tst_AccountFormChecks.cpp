/*
 * Runs the account form checks against tables of inputs, one pair of slots per form. Qt Test calls
 * each _data slot first and then the slot of the same name once per row, where QFETCH reads the
 * columns by name. A check returns the toast text, and an empty string means that the form passes.
 * Several rows break more than one rule, so the expected text also shows which rule is tested
 * first.
 */
#include "account/AccountFormChecks.h"

#include <QtTest>

using namespace account;

// The account forms refuse their inputs one at a time, in the form's order, with the first failure's toast.
class TestAccountFormChecks : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void profile_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("passes") << "Asha"
                                << "asha@example.com"
                                << "";
        // Both fields are unusable and the name is reported, which fixes the order. The two spaces
        // show that a name of blanks counts as missing.
        QTest::newRow("blank name first") << "  "
                                          << ""
                                          << "Please Enter Name";
        // One space gets the text for a missing address, not the one for an invalid address, so
        // blanks are ruled out before the format is looked at.
        QTest::newRow("blank e-mail") << "Asha"
                                      << " "
                                      << "Please Enter Email Id";
        QTest::newRow("space inside") << "Asha"
                                      << "as ha@example.com"
                                      << "Please Enter Valid Email Address";
        QTest::newRow("no dot after @") << "Asha"
                                        << "asha@example"
                                        << "Please Enter Valid Email Address";
        QTest::newRow("two @") << "Asha"
                               << "a@b@example.com"
                               << "Please Enter Valid Email Address";
        // A pattern that ends in $ would let this through, as $ also matches just before a final
        // line break; the whole text has to match.
        QTest::newRow("line break at the end") << "Asha"
                                               << "asha@example.com\n"
                                               << "Please Enter Valid Email Address";
    }
    void profile() {
        QFETCH(QString, name);
        QFETCH(QString, email);
        QFETCH(QString, refusal);
        QCOMPARE(AccountFormChecks::profile(name, email), refusal);
    }

    void password_data() {
        QTest::addColumn<QString>("oldPassword");
        QTest::addColumn<QString>("newPassword");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("passes") << "demo@123"
                                << "new@456"
                                << "";
        // With both empty the old password is asked for first; the next row fills it in and gets
        // the text for the new one.
        QTest::newRow("no old one") << ""
                                    << ""
                                    << "Please fill old password details";
        QTest::newRow("no new one") << "demo@123"
                                    << ""
                                    << "Please fill new password details";
    }
    void password() {
        QFETCH(QString, oldPassword);
        QFETCH(QString, newPassword);
        QFETCH(QString, refusal);
        QCOMPARE(AccountFormChecks::password(oldPassword, newPassword), refusal);
    }

    void bank_data() {
        QTest::addColumn<QStringList>("inputs"); // bank, account, holder, IFSC
        QTest::addColumn<bool>("passbook");
        QTest::addColumn<QString>("refusal");
        const QStringList good{"Demo Bank", "001234567", "Asha Verma", "DEMO0001234"};
        // Copies the good inputs and clears one, so the row fails for that field alone: without(1)
        // gives Demo Bank, an empty account, Asha Verma and DEMO0001234.
        const auto without = [&](int i) {
            QStringList inputs = good;
            inputs[i].clear();
            return inputs;
        };
        QTest::newRow("passes") << good << true << "";
        // All four texts and the passbook are missing, yet only the bank is reported.
        QTest::newRow("no bank") << QStringList{"", "", "", ""} << false << "Please fill bank details";
        QTest::newRow("no account") << without(1) << true << "Please fill account number";
        QTest::newRow("no holder") << without(2) << true << "Please fill account holder name";
        QTest::newRow("no IFSC") << without(3) << true << "Please fill IFSC Code";
        // The account number is too short as well, so this row pins the passbook check ahead of
        // the length check.
        QTest::newRow("no passbook before the length")
            << QStringList{"B", "1234", "H", "I"} << false << "Please upload passbook image";
        // Marks the lower limit: 8 digits are refused here, while the 9 of 001234567 pass above.
        // The leading zeros count, so the number has to stay text.
        QTest::newRow("8 digits") << QStringList{"B", "12345678", "H", "I"} << true
                                  << "Please Enter valid Account Number";
    }
    void bank() {
        QFETCH(QStringList, inputs);
        QFETCH(bool, passbook);
        QFETCH(QString, refusal);
        QCOMPARE(AccountFormChecks::bank(inputs[0], inputs[1], inputs[2], inputs[3], passbook), refusal);
    }

    void crypto_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("walletType");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("passes") << "TX9a"
                                << "USDT"
                                << "iVBO"
                                << "";
        QTest::newRow("no address") << ""
                                    << "USDT"
                                    << "iVBO"
                                    << "Please fill crypto address";
        // The picture is empty too, so the wallet type has to be checked before it.
        QTest::newRow("no wallet type") << "TX9a"
                                        << ""
                                        << ""
                                        << "Please fill crypto wallet";
        QTest::newRow("no picture picked") << "TX9a"
                                           << "USDT"
                                           << ""
                                           << "Please upload crypto image";
    }
    void crypto() {
        QFETCH(QString, address);
        QFETCH(QString, walletType);
        QFETCH(QString, picture);
        QFETCH(QString, refusal);
        QCOMPARE(AccountFormChecks::crypto(address, walletType, picture), refusal);
    }

    void kyc_data() {
        QTest::addColumn<QString>("aadhaar");
        QTest::addColumn<QString>("aadhaarPicture");
        QTest::addColumn<QString>("pan");
        QTest::addColumn<QString>("panPicture");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("passes") << "123412341234"
                                << "a"
                                << "ABCDE1234F"
                                << "p"
                                << "";
        QTest::newRow("no number") << ""
                                   << ""
                                   << ""
                                   << ""
                                   << "Please fill your aadhar number";
        // The number 1 and the PAN x are both malformed, yet the missing picture is reported:
        // presence is checked before the format of either number. The next two rows rely on the
        // same order.
        QTest::newRow("no Aadhaar picture") << "1"
                                            << ""
                                            << "x"
                                            << "p"
                                            << "Please upload your aadhar photo";
        QTest::newRow("no PAN") << "1"
                                << "a"
                                << ""
                                << "p"
                                << "Please fill your pan number";
        QTest::newRow("no PAN picture") << "1"
                                        << "a"
                                        << "x"
                                        << ""
                                        << "Please upload your pan image";
        // One digit short of the twelve in the passing row; the other inputs are the same as
        // there, so only the length can be the cause.
        QTest::newRow("11 digits") << "12341234123"
                                   << "a"
                                   << "ABCDE1234F"
                                   << "p"
                                   << "Please Enter a Valid Aadhaar Number";
        // Twelve Devanagari digits, 1234 three times. QChar::isDigit accepts such digits, so the
        // check has to ask for 0 to 9 itself.
        QTest::newRow("other digits") << QString::fromUtf8("१२३४१२३४१२३४") << "a"
                                      << "ABCDE1234F"
                                      << "p"
                                      << "Please Enter a Valid Aadhaar Number";
        // Lower case is refused and not converted, so a form that wants to accept it must change
        // the case before the check.
        QTest::newRow("PAN in lower case") << "123412341234"
                                           << "a"
                                           << "abcde1234f"
                                           << "p"
                                           << "Please Enter a Valid PAN Number";
        QTest::newRow("PAN with a line break") << "123412341234"
                                               << "a"
                                               << "ABCDE1234F\n"
                                               << "p"
                                               << "Please Enter a Valid PAN Number";
    }
    void kyc() {
        QFETCH(QString, aadhaar);
        QFETCH(QString, aadhaarPicture);
        QFETCH(QString, pan);
        QFETCH(QString, panPicture);
        QFETCH(QString, refusal);
        QCOMPARE(AccountFormChecks::kyc(aadhaar, aadhaarPicture, pan, panPicture), refusal);
    }
};

// The checks work on plain values, so a core application without a window system is enough. The
// moc include below is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestAccountFormChecks)
#include "tst_AccountFormChecks.moc"
