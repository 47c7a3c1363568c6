#pragma once

// Reply records of the login screen: sign-up, guest login and the forgot-password code request.

#include "records/RecordJson.h"

namespace records {

struct newSignUpOutputs {
    QString message;
    QString user_id;
    QString token;
    int code = 0;
};
RECORD(newSignUpOutputs, message, user_id, token, code)

struct Guest {
    QString message;
    QString user_id;
    QString token;
    int code = 0;
};
RECORD(Guest, message, user_id, token, code)

// The forgot-password reply; otp_id is an integer sent as text.
struct OTP {
    QString message;
    QString otp_id;
    int code = 0;
};
RECORD(OTP, message, otp_id, code)

} // namespace records
