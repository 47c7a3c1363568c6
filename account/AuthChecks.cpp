/*
 * Validates the login, sign-up and password recovery entries from plain values, without touching
 * widgets or the network. The caller fills a form struct, including the connection state, and
 * sends its request when the returned text is empty. Being offline outranks every field problem in
 * both forms, and the terms come last.
 */
#include "account/AuthChecks.h"

namespace account {

namespace AuthChecks {

namespace {
const QString NoInternet = QStringLiteral("Please Check Your Internet Connection");
const QString NoMobile = QStringLiteral("Please Enter Your Mobile Number");
const QString BadMobile = QStringLiteral("Please Enter Valid Mobile Number");
const QString NoPassword = QStringLiteral("Please Enter Your Password");
const QString NoTerms = QStringLiteral("Please agree with our terms & conditions to continue");

// Minimum lengths in characters, not digits. "98765" is long enough to log in, while sign-up and
// password recovery answer it with BadMobile.
constexpr int LogInMobileLength = 5;
constexpr int SignUpMobileLength = 10;
} // namespace

QString firstProblem(const LogInForm& form) {
    if (!form.online)
        return NoInternet;
    if (form.mobile.isEmpty())
        return NoMobile;
    if (form.mobile.size() < LogInMobileLength)
        return BadMobile;
    if (form.password.isEmpty())
        return NoPassword;
    if (!form.termsAccepted)
        return NoTerms;
    return {};
}

QString firstProblem(const SignUpForm& form) {
    if (!form.online)
        return NoInternet;
    if (form.name.isEmpty())
        return QStringLiteral("Please Enter Your Name");
    if (form.mobile.isEmpty())
        return NoMobile;
    if (form.mobile.size() < SignUpMobileLength)
        return BadMobile;
    if (form.password.isEmpty())
        return NoPassword;
    if (form.email.isEmpty())
        return QStringLiteral("Please Enter Your Email Address");
    if (!form.termsAccepted)
        return NoTerms;
    return {};
}

// An empty number has size 0 and so also gets BadMobile, not the separate message for a missing
// one.
QString forgotPasswordProblem(const QString& mobile) {
    return mobile.size() < SignUpMobileLength ? BadMobile : QString();
}

QString resetCodeProblem(const QString& code) {
    // Four characters are enough: "1234" passes and "123" is refused.
    return code.size() > 3 ? QString() : QStringLiteral("Please Enter OTP");
}

QString newPasswordProblem(const QString& password) {
    return password.isEmpty() ? QStringLiteral("Enter New Passward") : QString();
}

} // namespace AuthChecks

} // namespace account
