/*
 * Decides which boot a new private table may use and words its invitation; chosenBoot sends typed
 * text and slider value alike through wholeBoot before it compares the result with the wallet.
 */
#include "rummy/lobby/PrivateTableRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rummy::PrivateTableRules {

namespace {

std::optional<int> wholeBoot(const QString& text) {
    const QString trimmed = text.trimmed();
    // Digits only, so "-5", "+5" and "2.5" stop here and never reach toInt.
    if (trimmed.isEmpty() ||
        !std::all_of(trimmed.begin(), trimmed.end(), [](QChar c) { return c.isDigit(); }))
        return std::nullopt;
    bool ok = false;
    const int boot = trimmed.toInt(&ok);
    // toInt fails beyond the int range, and "0" parses but is below the smallest boot.
    if (!ok || boot < 1)
        return std::nullopt;
    return boot;
}

} // namespace

int bootCeiling(engine::Money wallet) {
    const qint64 whole = wallet.units() / engine::Money::unitsPerWhole;
    // An empty wallet still gives 1, and the clamp keeps the cast to int in range.
    return int(std::clamp<qint64>(whole, 1, std::numeric_limits<int>::max()));
}

BootChoice chosenBoot(const QString& typed, float sliderValue, engine::Money wallet) {
    const bool fromInput = !typed.trimmed().isEmpty();
    // The slider value is floored, so 12.9 counts as 12.
    const std::optional<int> boot =
        fromInput ? wholeBoot(typed) : wholeBoot(QString::number(std::lround(std::floor(sliderValue))));
    if (!boot)
        return {std::nullopt, QStringLiteral("Enter a whole boot from 1 up to your wallet")};
    if (engine::Money::fromWhole(*boot) > wallet)
        return {std::nullopt, QStringLiteral("You cannot enter an amount greater than your wallet")};
    return {boot, {}};
}

QString inviteText(const QString& message, const QString& code, const QString& baseUrl) {
    return message + QStringLiteral(" ") + code + QStringLiteral("/nPlease download the game Via: ") +
           baseUrl;
}

} // namespace rummy::PrivateTableRules
