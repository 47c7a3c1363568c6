/*
 * Cuts the referral code out of a text: "?ref=777-AB12" gives "AB12", and a bare "777-" gives an
 * empty code rather than nothing.
 */
#include "account/ReferralCapture.h"

namespace account {

namespace ReferralCapture {

std::optional<QString> fromClipboard(const QString& text) {
    if (!text.contains(QStringLiteral("777-")))
        return std::nullopt;
    return text.mid(text.indexOf(u'-') + 1);
}

} // namespace ReferralCapture

} // namespace account
