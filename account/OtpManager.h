#pragma once

#include "engine/Cloneable.h"
#include "engine/InputField.h"
#include "engine/Ref.h"

#include <QString>

// The code-entry and forgot-password inputs of the login scene, reachable by the login screen's controller.
// One per scene: Instance() is the one created last.
class OtpManager : public Cloneable<OtpManager> {
public:
    struct OtpDetails {
        Ref<InputField> MobileInputfield;
        Ref<InputField> OTPCodeInputfield;
    };
    struct ForgotDetails {
        Ref<InputField> MobileInputfield;
    };

    static OtpManager* Instance() { return s_instance.get(); }

    // Empties the forgot-password number and the code panel's number and code.
    void ClearOTPDetails();

    // Set by the scene.
    OtpDetails OtpDetail;
    ForgotDetails ForgotDetial;

protected:
    void declareFields(FieldList& fields) override;
    void awake() override { s_instance = this; }

private:
    static inline Ref<OtpManager> s_instance;
};
