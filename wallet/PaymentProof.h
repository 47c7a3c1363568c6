#pragma once

#include <QString>

namespace wallet {

// The screenshot a manual payment sends as proof: it must be a picture the client can decode (PNG or
// JPEG) and no larger than MaxBytes, so a wrong or huge file never goes out.
namespace PaymentProof {

constexpr qsizetype MaxBytes = 5 * 1024 * 1024;

enum class Check { Ok, Missing, NotAPicture, TooLarge };

// Checks the Base64 text of the picked file.
Check check(const QString& base64);
// The toast for a refused proof.
QString refusal(Check result);

} // namespace PaymentProof

} // namespace wallet
