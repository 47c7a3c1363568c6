/*
 * Checks how the shared helpers format and store amounts, and what they hand to the platform for
 * toasts and legal pages. One recording platform serves the whole class; init() clears its calls
 * and the preference store, so a test sees only what it caused itself. The amount tests are driven
 * by tables and compare exact text, because the sign, the rounding and the number of decimals all
 * matter.
 */
#include "LogCapture.h"
#include "core/config/DeploymentSettings.h"
#include "core/ui/CommonUtil.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/RecordingPlatform.h"

#include <QTest>
#include <QUrl>

// The shared screen helpers: wallet text, toasts, legal pages, log prefixes.
class TestCommonUtil : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        engine::Platform::install(&m_platform);
        core::DeploymentSettings settings;
        // Ends in a slash, and the page names are expected directly after it, with no second slash
        // between them.
        settings.adminHost = "https://admin.example/";
        core::DeploymentSettings::setCurrent(settings);
    }
    // The platform is taken out before m_platform is destroyed, so no pointer to it is left
    // installed.
    void cleanupTestCase() { engine::Platform::install(nullptr); }
    // Runs before each data row too, so a wallet stored for one row cannot serve as the fallback
    // of the next.
    void init() {
        m_platform.clearCalls();
        engine::PreferenceStore::deleteAll();
    }

    void formattedWallet_data() {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty, nothing stored") << ""
                                               << ""
                                               << "0.00";
        QTest::newRow("empty uses the stored balance") << ""
                                                       << "250.5"
                                                       << "250.50";
        // Stored text that cannot be read as a number counts as zero and is not shown as it
        // stands.
        QTest::newRow("stored text that is no number") << ""
                                                       << "n/a"
                                                       << "0.00";
        // The store is only a fallback: with "3" given, the stored 250.5 plays no part.
        QTest::newRow("argument wins over the store") << "3"
                                                      << "250.5"
                                                      << "3.00";
        QTest::newRow("abc") << "abc"
                             << ""
                             << "0.00";
        QTest::newRow("1234.5") << "1234.5"
                                << ""
                                << "1234.50";
        // A third decimal of exactly 5 moves away from zero: 12.345 becomes 12.35, where rounding
        // to even would give 12.34. The next row does the same below zero, so -2.345 becomes -2.35
        // and not -2.34.
        QTest::newRow("half rounds away from zero") << "12.345"
                                                    << ""
                                                    << "12.35";
        QTest::newRow("negative half") << "-2.345"
                                       << ""
                                       << "-2.35";
        QTest::newRow("below half") << "12.344"
                                    << ""
                                    << "12.34";
        QTest::newRow("whole number") << "7"
                                      << ""
                                      << "7.00";
        // Commas are accepted on the way in but not written out again.
        QTest::newRow("thousands separators") << "1,234,567.891"
                                              << ""
                                              << "1234567.89";
        // The carry runs through both decimals into the whole part: 9.995 becomes 10.00, not 9.100
        // or 9.99.
        QTest::newRow("rounds up into the whole part") << "9.995"
                                                       << ""
                                                       << "10.00";
        // The value rounds to zero, and zero must not keep the minus sign.
        QTest::newRow("negative zero") << "-0.001"
                                       << ""
                                       << "0.00";
        QTest::newRow("plus sign") << "+5.5"
                                   << ""
                                   << "5.50";
        QTest::newRow("two points") << "1.2.3"
                                    << ""
                                    << "0.00";
        // Exponents are not part of the accepted notation, so this is treated like any unreadable
        // text and not as 1000.
        QTest::newRow("exponent") << "1e3"
                                  << ""
                                  << "0.00";
        QTest::newRow("long fraction") << "0.123456789012345678901"
                                       << ""
                                       << "0.12";
        // A double holds about 16 significant digits and would lose the end of this number.
        // Getting every digit right, with .125 rounded to .13, takes exact decimal arithmetic.
        QTest::newRow("beyond double precision") << "12345678901234567890.125"
                                                 << ""
                                                 << "12345678901234567890.13";
    }
    void formattedWallet() {
        QFETCH(QString, argument);
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        // The key is written only when the row has a value, so the rows without one test a missing
        // key and not an empty text.
        if (!stored.isEmpty())
            engine::PreferenceStore::setString("wallet", stored);
        QCOMPARE(core::CommonUtil::getFormattedWallet(argument), expected);
    }

    void moneyCarriesTheSign_data() {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("shown");
        QTest::newRow("win") << "12345.75" << QString::fromUtf8("₹12345.75");
        QTest::newRow("whole") << "7" << QString::fromUtf8("₹7.00");
        // The minus goes in front of the currency sign, not between the sign and the digits.
        QTest::newRow("loss") << "-2.345" << QString::fromUtf8("-₹2.35");
        // The sign is settled after rounding: -0.004 becomes 0.00 and is shown without a minus.
        QTest::newRow("below a cent is no loss") << "-0.004" << QString::fromUtf8("₹0.00");
    }
    void moneyCarriesTheSign() {
        QFETCH(QString, amount);
        QFETCH(QString, shown);
        // The parsed amount is dereferenced without a check, so each row of this table must hold a
        // readable number.
        QCOMPARE(core::CommonUtil::money(*engine::Money::parse(amount)), shown);
    }

    // Balances are stored exactly, with at least two decimals, the form the screens read back.
    void amountsAreStoredExactly_data() {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("stored");
        QTest::newRow("whole") << "500"
                               << "500.00";
        QTest::newRow("tenths") << "490.5"
                                << "490.50";
        // Storing pads but never rounds: "500" gains two decimals, while the third decimal of
        // 12.345 is kept.
        QTest::newRow("beyond the paisa") << "12.345"
                                          << "12.345";
        QTest::newRow("large") << "1234567.89"
                               << "1234567.89";
        QTest::newRow("negative") << "-0.5"
                                  << "-0.50";
        // An empty text gives no amount, and storing no amount must leave the earlier value alone.
        QTest::newRow("no amount keeps the stored one") << ""
                                                        << "7.00";
    }
    void amountsAreStoredExactly() {
        QFETCH(QString, amount);
        QFETCH(QString, stored);
        // A known value is stored first, so a row can tell an overwritten amount from one left
        // untouched.
        engine::PreferenceStore::setString("winning", "7.00");
        core::CommonUtil::storeAmount("winning", engine::Money::parse(amount));
        QCOMPARE(engine::PreferenceStore::getString("winning"), stored);
        // Reading back must give the same amount, so nothing is lost on the way through text.
        QCOMPARE(core::CommonUtil::storedAmount("winning"), *engine::Money::parse(stored));
    }

    void toastsLastThreeSeconds() {
        core::CommonUtil::showToast("Coming Soon");
        core::CommonUtil::showToastDebug("debug");
        // Both helpers must end in the same platform call, with the same duration of 3.0, in the
        // order in which they were made.
        const QList<engine::RecordingPlatform::Call> toasts = m_platform.callsNamed("showToast");
        QCOMPARE(toasts.size(), 2);
        QCOMPARE(toasts[0].args, (QVariantList{"Coming Soon", 3.0}));
        QCOMPARE(toasts[1].args, (QVariantList{"debug", 3.0}));
    }

    void legalPagesOpenOnTheAdminHost() {
        core::CommonUtil::openTandC();
        core::CommonUtil::openPrivacyPolicy();
        const QList<engine::RecordingPlatform::Call> opened = m_platform.callsNamed("openUrl");
        QCOMPARE(opened.size(), 2);
        QCOMPARE(opened[0].args[0].toUrl(), QUrl("https://admin.example/terms-conditions"));
        QCOMPARE(opened[1].args[0].toUrl(), QUrl("https://admin.example/privacy-policy"));
    }

    void logPrefixes() {
        LogCapture log;
        core::CommonUtil::checkLog("a");
        core::CommonUtil::valueLog("b");
        core::CommonUtil::logError("c");
        // Compares the complete capture, so an extra line or a changed order fails as well as a
        // wrong prefix.
        QCOMPARE(log.all(), (QStringList{"RES_Check a", "RES_Value b", "RES_Error c"}));
    }

private:
    engine::RecordingPlatform m_platform;
};

QTEST_GUILESS_MAIN(TestCommonUtil)
#include "tst_CommonUtil.moc"
