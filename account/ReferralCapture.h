#pragma once

#include <QString>

#include <optional>

namespace account {

// Referral links end in "?ref=777-" and the code; a player who copied one and then opens the login screen
// gets the code filled in for sign-up.
namespace ReferralCapture {

// The referral code a clipboard text carries: when it contains "777-", everything after its first "-"
// (which may come before the marker); otherwise nothing.
std::optional<QString> fromClipboard(const QString& text);

} // namespace ReferralCapture

} // namespace account
