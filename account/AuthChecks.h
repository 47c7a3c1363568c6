#pragma once

#include <QString>

namespace account {

// The checks the login and sign-up buttons run before anything is sent, one field at a time in a fixed
// order. Each returns the message of the first failure, or the empty text when the form may be sent.
namespace AuthChecks {

struct LogInForm {
    bool online = true;
    QString mobile;
    QString password;
    bool termsAccepted = false;
};

struct SignUpForm {
    bool online = true;
    QString name;
    QString mobile;
    QString password;
    QString email;
    bool termsAccepted = false;
};

QString firstProblem(const LogInForm& form);
QString firstProblem(const SignUpForm& form);

// The forgot-password panel's number, and the code and new password of the reset panel.
QString forgotPasswordProblem(const QString& mobile);
QString resetCodeProblem(const QString& code);
QString newPasswordProblem(const QString& password);

} // namespace AuthChecks

} // namespace account
