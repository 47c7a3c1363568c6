#pragma once

#include <QString>

namespace account {

// The account forms' input checks. Each runs its checks in the form's order and returns the toast of the
// first one that fails, or the empty text when the form may be sent. A picture argument is the upload
// slot's Base64 text (empty when none was picked).
namespace AccountFormChecks {

QString profile(const QString& name, const QString& email);
QString password(const QString& oldPassword, const QString& newPassword);
// passbookShown: the passbook image shows a picture rather than its placeholder.
QString bank(const QString& bankName, const QString& accountNumber, const QString& holderName,
             const QString& ifscCode, bool passbookShown);
QString crypto(const QString& address, const QString& walletType, const QString& picture);
QString kyc(const QString& aadhaar, const QString& aadhaarPicture, const QString& pan,
            const QString& panPicture);

} // namespace AccountFormChecks

} // namespace account
