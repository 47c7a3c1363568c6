#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"
#include "engine/ui/InputField.h"

#include <QString>

namespace account {

// The code-entry and forgot-password inputs of the login scene, reachable by the login screen's controller.
// One per scene: instance() is the one created last.
class OtpManager : public engine::Cloneable<OtpManager> {
public:
    struct OtpDetails {
        engine::Ref<engine::InputField> mobileInputfield;
        engine::Ref<engine::InputField> otpCodeInputfield;
    };
    struct ForgotDetails {
        engine::Ref<engine::InputField> mobileInputfield;
    };

    static OtpManager* instance() { return s_instance.get(); }

    // Empties the forgot-password number and the code panel's number and code.
    void clearOTPDetails();

    // Set by the scene.
    OtpDetails otpDetail;
    ForgotDetails forgotDetail;

protected:
    void declareFields(engine::FieldList& fields) override;
    void awake() override { s_instance = this; }

private:
    static inline engine::Ref<OtpManager> s_instance;
};

} // namespace account
