#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"

#include <QString>

namespace wallet {

// One payment agent's panel: the agent's QR picture to pay to, and the proof of the payment (its UTR and
// a screenshot) sent to the agent.
class ShowQRForAgent : public engine::Cloneable<ShowQRForAgent> {
public:
    // Opens the panel for the agent with id, whose QR picture is image under the admin host's banners.
    void showFor(const QString& id, const QString& image);
    void onUpdateScreenShotButtonClick(const QString& target);
    void onSubmitData();

    // Set by the scene.
    engine::Ref<engine::Image> QRimage;
    engine::Ref<engine::InputField> UTRtMP_InputField;
    engine::Ref<engine::Image> UploadedImage;
    engine::Ref<engine::GameObject> UploadedImageLogo;
    engine::Ref<engine::Button> submitButton;
    QString AgentId;

protected:
    void declareFields(engine::FieldList& fields) override;

private:
    engine::Routine loadQr(QString image, int visit);
    engine::Routine sendProof(QString utr, QString proof);
    engine::Routine hideLater();

    int m_visit = 0;
    bool m_sending = false;
};

} // namespace wallet
