#include "account/OtpManager.h"

#include "engine/FieldList.h"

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

void OtpManager::declareFields(FieldList& fields) {
    fields.ref("OtpDetail.MobileInputfield", OtpDetail.MobileInputfield);
    fields.ref("OtpDetail.OTPCodeInputfield", OtpDetail.OTPCodeInputfield);
    fields.ref("ForgotDetial.MobileInputfield", ForgotDetial.MobileInputfield);
}
