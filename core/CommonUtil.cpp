/*
 * Thin helpers over the platform, the log and the configuration; only the wallet text involves
 * real work, and it falls back to "0.00" instead of reporting an error.
 */
#include "core/CommonUtil.h"

#include "core/Configuration.h"
#include "core/Log.h"
#include "engine/DecimalNumber.h"
#include "engine/NumberFormat.h"
#include "engine/Platform.h"

#include <QUrl>

void CommonUtil::ShowToast(const QString& message) {
    Platform::instance().showToast(message, ToastSeconds);
}

// Behaves exactly like ShowToast: the user sees it, with no debug switch in between.
void CommonUtil::ShowToastDebug(const QString& message) {
    Platform::instance().showToast(message, ToastSeconds);
}

QString CommonUtil::GetFormattedWallet(const QString& wallet) {
    const QString text = wallet.isEmpty() ? Configuration::GetWallet() : wallet;
    // Parsed as a decimal because a value such as 12.345 has no exact binary form, which could tip
    // the rounding of its third decimal either way.
    const std::optional<DecimalNumber> value = DecimalNumber::parse(text);
    if (!value)
        return QStringLiteral("0.00");
    return NumberFormat::apply(*value, u"F2").value_or(QStringLiteral("0.00"));
}

void CommonUtil::OpenTandC() {
    Platform::instance().openUrl(QUrl(Configuration::Url(Endpoints::TermsAndCondititon)));
}

void CommonUtil::OpenPrivacyPolicy() {
    Platform::instance().openUrl(QUrl(Configuration::Url(Endpoints::PrivacyAndpolicy)));
}

void CommonUtil::CheckLog(const QString& text) {
    qCInfo(lcCore).noquote() << "RES_Check " + text;
}

void CommonUtil::ValueLog(const QString& text) {
    qCInfo(lcCore).noquote() << "RES_Value " + text;
}

void CommonUtil::LogError(const QString& text) {
    qCWarning(lcCore).noquote() << "RES_Error " + text;
}
