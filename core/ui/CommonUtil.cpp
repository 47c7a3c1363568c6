/*
 * Helpers without state of their own: toasts and web pages go to the platform, amounts to and from
 * the preference store, log lines to the core category. Amounts are kept as text and parsed on
 * each read, so bad or absent text turns into a zero amount instead of an error.
 */
#include "core/ui/CommonUtil.h"

#include "core/Log.h"
#include "core/build/SceneStyle.h"
#include "core/config/Configuration.h"
#include "engine/format/DecimalNumber.h"
#include "engine/format/NumberFormat.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PreferenceStore.h"

#include <QUrl>

namespace core {

void CommonUtil::showToast(const QString& message) {
    engine::Platform::instance().showToast(message, toastSeconds);
}

void CommonUtil::showToastDebug(const QString& message) {
    engine::Platform::instance().showToast(message, toastSeconds);
}

void CommonUtil::hideToast(const QString& message) {
    engine::Platform::instance().hideToast(message);
}

QString CommonUtil::getFormattedWallet(const QString& wallet) {
    const QString text = wallet.isEmpty() ? Configuration::getWallet() : wallet;
    const std::optional<engine::DecimalNumber> value = engine::DecimalNumber::parse(text);
    if (!value)
        return QStringLiteral("0.00");
    return engine::NumberFormat::apply(*value, u"F2").value_or(QStringLiteral("0.00"));
}

// The amount is formatted without its sign, which is then put before the currency sign. The test
// on the digits avoids a negative zero: an amount of -0.004 rounds to "0.00" and gets no minus.
QString CommonUtil::money(const engine::Money& amount) {
    const QString digits = (amount.isNegative() ? -amount : amount).twoDecimals();
    return (amount.isNegative() && digits != QLatin1String("0.00") ? QStringLiteral("-") : QString()) +
           SceneStyle::Currency + digits;
}

engine::Money CommonUtil::storedWallet() {
    return storedAmount(QStringLiteral("wallet"));
}

engine::Money CommonUtil::storedAmount(const QString& key) {
    return engine::Money::parse(engine::PreferenceStore::getString(key)).value_or(engine::Money());
}

// Reads the two-decimal text back to see whether rounding lost anything. For 500 it gives
// "500.00", which is equal and is stored; for 12.345 the rounded text differs, so the full
// "12.345" is stored.
void CommonUtil::storeAmount(const QString& key, const std::optional<engine::Money>& amount) {
    if (!amount)
        return;
    const QString cents = amount->twoDecimals();
    engine::PreferenceStore::setString(key, engine::Money::parse(cents) == amount ? cents : amount->toText());
}

void CommonUtil::openTandC() {
    engine::Platform::instance().openUrl(QUrl(Configuration::url(Endpoints::TermsAndCondition)));
}

void CommonUtil::openPrivacyPolicy() {
    engine::Platform::instance().openUrl(QUrl(Configuration::url(Endpoints::PrivacyAndpolicy)));
}

void CommonUtil::checkLog(const QString& text) {
    qCInfo(lcCore).noquote() << "RES_Check " + text;
}

void CommonUtil::valueLog(const QString& text) {
    qCInfo(lcCore).noquote() << "RES_Value " + text;
}

void CommonUtil::logError(const QString& text) {
    qCWarning(lcCore).noquote() << "RES_Error " + text;
}

} // namespace core
