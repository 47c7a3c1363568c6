/*
 * Checks a typed withdrawal step by step, form, decimals, sign, then balance, and the first check
 * that fails picks the message.
 */
#include "wallet/CustomAmount.h"

#include "core/ui/CommonUtil.h"

#include <QRegularExpression>

namespace wallet {

namespace {

CustomAmount refused(const QString& message) {
    CustomAmount result;
    result.refusal = message;
    return result;
}

} // namespace

CustomAmount CustomAmount::read(const QString& typed, const std::optional<engine::Money>& winning) {
    // The sign is let through so that "-5" gets the message about 0 rather than the one about
    // form; group 1 holds the decimals and has length 0 for "150".
    static const QRegularExpression form(QStringLiteral(R"(^-?\d+(?:\.(\d+))?$)"));
    const QString text = typed.trimmed();
    const QRegularExpressionMatch match = form.match(text);
    const std::optional<engine::Money> amount = match.hasMatch() ? engine::Money::parse(text) : std::nullopt;
    if (!amount)
        return refused(QStringLiteral("Please enter a valid amount"));
    if (match.capturedLength(1) > 2)
        return refused(QStringLiteral("Please enter an amount with at most two decimals"));
    if (!amount->isPositive())
        return refused(QStringLiteral("Please enter a number greater than 0"));
    // An unknown winning balance refuses every amount, and the message then shows it as zero.
    if (!winning || *amount > *winning)
        return refused(QStringLiteral("Amount cannot be more than your winning balance of ") +
                       core::CommonUtil::money(winning.value_or(engine::Money())));
    CustomAmount result;
    result.amount = *amount;
    // Judged by value, not by typing: "150.00" goes out as "150", "150.5" as "150.50".
    const bool whole = amount->units() % engine::Money::unitsPerWhole == 0;
    result.wireText = whole ? amount->toText() : amount->twoDecimals();
    return result;
}

} // namespace wallet
