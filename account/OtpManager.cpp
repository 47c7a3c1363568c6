#include "account/OtpManager.h"

namespace {
void clear(const Ref<InputField>& field) {
    if (field)
        field->setText(QString());
}
} // namespace

void OtpManager::ClearOTPDetails() {
    clear(ForgotDetial.MobileInputfield);
    clear(OtpDetail.MobileInputfield);
    clear(OtpDetail.OTPCodeInputfield);
}
