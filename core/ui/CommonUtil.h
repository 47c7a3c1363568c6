#pragma once

#include "engine/format/Money.h"

#include <QString>

#include <optional>

namespace core {

// Shared helpers of the screens: 3-second toasts, the two-decimal wallet text, the legal pages and the log
// prefixes.
class CommonUtil {
public:
    static constexpr double toastSeconds = 3.0;

    static void showToast(const QString& message);
    static void showToastDebug(const QString& message);
    static void hideToast(const QString& message);

    // The balance with exactly two decimals, the third rounded half away from zero ("12.345" -> "12.35",
    // "7" -> "7.00"). An empty wallet reads the stored "wallet"; text that is not a decimal number (an
    // optional sign, digits with optional "," thousands separators, one optional ".") gives "0.00".
    static QString getFormattedWallet(const QString& wallet = {});
    // Every amount a player reads: the currency sign and two decimals ("₹12.35", "-₹0.50").
    static QString money(const engine::Money& amount);
    // The stored "wallet" as an amount; zero when it holds no decimal number.
    static engine::Money storedWallet();
    // The amount stored under key; zero when it holds no decimal number.
    static engine::Money storedAmount(const QString& key);
    // Stores a balance under key as its exact decimal text with at least two decimals ("500.00", "12.345"),
    // the form every screen reads back; without an amount the stored one stays. Not saved to disk here.
    static void storeAmount(const QString& key, const std::optional<engine::Money>& amount);

    // The admin host's terms and privacy pages in the system browser.
    static void openTandC();
    static void openPrivacyPolicy();

    // "RES_Check " / "RES_Value " / "RES_Error " followed by text.
    static void checkLog(const QString& text);
    static void valueLog(const QString& text);
    static void logError(const QString& text);
};

} // namespace core
