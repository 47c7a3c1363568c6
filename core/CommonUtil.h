#pragma once

#include <QString>

// Shared helpers of the screens: 3-second toasts, the two-decimal wallet text, the legal pages and the log
// prefixes.
class CommonUtil {
public:
    static constexpr double ToastSeconds = 3.0;

    static void ShowToast(const QString& message);
    static void ShowToastDebug(const QString& message);

    // The balance with exactly two decimals, the third rounded half away from zero ("12.345" -> "12.35",
    // "7" -> "7.00"). An empty wallet reads the stored "wallet"; text that is not a decimal number (an
    // optional sign, digits with optional "," thousands separators, one optional ".") gives "0.00".
    static QString GetFormattedWallet(const QString& wallet = {});

    // The admin host's terms and privacy pages in the system browser.
    static void OpenTandC();
    static void OpenPrivacyPolicy();

    // "RES_Check " / "RES_Value " / "RES_Error " followed by text.
    static void CheckLog(const QString& text);
    static void ValueLog(const QString& text);
    static void LogError(const QString& text);
};
