/*
 * Empties the login scene's code-entry and forgot-password inputs together, and declares them to
 * the engine by name.
 */
#include "account/OtpManager.h"

#include "engine/scene/FieldList.h"

namespace account {

namespace {
void clear(const engine::Ref<engine::InputField>& field) {
    // An input the scene has not set is skipped, so the remaining ones are still emptied.
    if (field)
        field->setText(QString());
}
} // namespace

void OtpManager::clearOTPDetails() {
    clear(forgotDetail.mobileInputfield);
    clear(otpDetail.mobileInputfield);
    clear(otpDetail.otpCodeInputfield);
}

void OtpManager::declareFields(engine::FieldList& fields) {
    fields.ref("OtpDetail.MobileInputfield", otpDetail.mobileInputfield);
    fields.ref("OtpDetail.OTPCodeInputfield", otpDetail.otpCodeInputfield);
    fields.ref("ForgotDetial.MobileInputfield", forgotDetail.mobileInputfield);
}

} // namespace account
