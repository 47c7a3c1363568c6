#pragma once

#include "engine/format/Money.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <QString>

namespace wallet {

// The manual USDT transfer: the operator's address and its QR picture, fetched each time the panel shows,
// and the proof of a transfer (its UTR and a screenshot) for the chosen plan.
class USDTManual : public engine::Cloneable<USDTManual> {
public:
    void copyToClipboard();
    void uploadScreenShort();
    void addcashbutton();
    void purchaehistorybutton();
    void closeHistory();

    // Set by the scene.
    engine::Ref<engine::Image> qrCodeImage;
    engine::Ref<engine::InputField> UTRinputfield;
    engine::Ref<engine::Text> UPI_ID_text;
    engine::Ref<engine::Text> AmountTxt;
    engine::Ref<engine::Image> SS_IMG;
    engine::Ref<engine::GameObject> Ss_logo;
    engine::Ref<engine::Button> submitButton;
    engine::Sprite SS_Sprite;
    // The history: its panel, the list's content and a row of five labels (number, UTR, price, date,
    // status).
    engine::Ref<engine::GameObject> historypanel;
    engine::Ref<engine::GameObject> parent;
    engine::Ref<engine::GameObject> historyRow;
    // Set by the add-cash screen when a plan is chosen: its price, its credited coins and its id.
    engine::Money amount;
    engine::Money TEUAmount;
    QString Plan_id;

protected:
    void declareFields(engine::FieldList& fields) override;
    void onEnable() override;

private:
    engine::Routine loadAddress(int visit);
    engine::Routine sendProof(QString utr, QString proof);
    engine::Routine loadHistory(int opening);

    int m_visit = 0;
    int m_historyOpening = 0;
    bool m_sending = false;
};

} // namespace wallet
