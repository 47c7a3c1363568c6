/*
 * Checks the text typed into the profile, password, bank, crypto and KYC forms, keeping no state
 * and touching no widget. Presence comes before format throughout, so a form with gaps asks for
 * the missing entry before it complains about a malformed one. The caller shows or ignores the
 * returned text; nothing is corrected or trimmed for it.
 */
#include "account/AccountFormChecks.h"

#include <QRegularExpression>

namespace account::AccountFormChecks {

namespace {

// Spaces, tabs and line breaks alone count as nothing entered. The trimming works on a copy, so
// the caller's text keeps its outer spaces.
bool blank(const QString& text) {
    return text.trimmed().isEmpty();
}

// The whole text must match: "$" alone would also let a trailing line break through.
bool matches(const QString& text, const char* pattern) {
    const QRegularExpression expression(QRegularExpression::anchoredPattern(QString::fromLatin1(pattern)));
    return expression.match(text).hasMatch();
}

} // namespace

QString profile(const QString& name, const QString& email) {
    if (blank(name))
        return QStringLiteral("Please Enter Name");
    if (blank(email))
        return QStringLiteral("Please Enter Email Id");
    if (email.contains(u' ') || !matches(email, R"([^\s@]+@[^\s@]+\.[^\s@]+)"))
        return QStringLiteral("Please Enter Valid Email Address");
    return {};
}

QString password(const QString& oldPassword, const QString& newPassword) {
    if (oldPassword.isEmpty())
        return QStringLiteral("Please fill old password details");
    if (newPassword.isEmpty())
        return QStringLiteral("Please fill new password details");
    return {};
}

QString bank(const QString& bankName, const QString& accountNumber, const QString& holderName,
             const QString& ifscCode, bool passbookShown) {
    if (bankName.isEmpty())
        return QStringLiteral("Please fill bank details");
    if (accountNumber.isEmpty())
        return QStringLiteral("Please fill account number");
    if (holderName.isEmpty())
        return QStringLiteral("Please fill account holder name");
    if (ifscCode.isEmpty())
        return QStringLiteral("Please fill IFSC Code");
    if (!passbookShown)
        return QStringLiteral("Please upload passbook image");
    // A length test alone: 8 characters are refused and 9 pass, whatever the characters are.
    if (accountNumber.size() < 9)
        return QStringLiteral("Please Enter valid Account Number");
    return {};
}

QString crypto(const QString& address, const QString& walletType, const QString& picture) {
    if (address.isEmpty())
        return QStringLiteral("Please fill crypto address");
    if (walletType.isEmpty())
        return QStringLiteral("Please fill crypto wallet");
    if (picture.isEmpty())
        return QStringLiteral("Please upload crypto image");
    return {};
}

QString kyc(const QString& aadhaar, const QString& aadhaarPicture, const QString& pan,
            const QString& panPicture) {
    if (aadhaar.isEmpty())
        return QStringLiteral("Please fill your aadhar number");
    if (aadhaarPicture.isEmpty())
        return QStringLiteral("Please upload your aadhar photo");
    if (pan.isEmpty())
        return QStringLiteral("Please fill your pan number");
    if (panPicture.isEmpty())
        return QStringLiteral("Please upload your pan image");
    // Twelve digits in a row, so a number typed in groups, such as "1234 5678 9012", is refused.
    if (!matches(aadhaar, "[0-9]{12}"))
        return QStringLiteral("Please Enter a Valid Aadhaar Number");
    // Capitals matter: "ABCDE1234F" passes and "abcde1234f" does not.
    if (!matches(pan, "[A-Z]{5}[0-9]{4}[A-Z]"))
        return QStringLiteral("Please Enter a Valid PAN Number");
    return {};
}

} // namespace account::AccountFormChecks
