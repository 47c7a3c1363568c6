#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "net/HttpForm.h"
#include "records/AccountRecords.h"

#include <QString>

namespace account {

// The KYC form: the Aadhaar and PAN numbers with a picture of each. Filled from the profile reply, its
// downloaded pictures also fill their upload slots, so the form can be sent again without new picks.
class KycForm : public engine::Cloneable<KycForm> {
public:
    void onUpdate_kyc();
    void onUpdateAadharImageButtonClick(const QString& target);
    void onUpdatePanImageButtonClick(const QString& target);
    void setKYCDetails(const records::newLogInOutputs& reply);

    // Set by the scene.
    engine::Ref<engine::InputField> aadhar_no;
    engine::Ref<engine::InputField> pan_no;
    engine::Ref<engine::Image> aadhar_img;
    engine::Ref<engine::GameObject> aadhar_logo_img;
    engine::Ref<engine::Image> pan_img;
    engine::Ref<engine::GameObject> pan_logo_img;
    // The KYC pop-up.
    engine::Ref<engine::GameObject> popup;
    engine::Ref<engine::Button> submitButton;

protected:
    void declareFields(engine::FieldList& fields) override;

private:
    engine::Routine send(net::FormFields fields);
    engine::Routine showDownloaded(QString name, engine::Ref<engine::Image> image,
                                   engine::Ref<engine::GameObject> placeholder, bool aadhaar);

    bool m_sending = false;
};

} // namespace account
