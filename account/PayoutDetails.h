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

// The payout details withdrawals are paid to: the bank form (with the passbook picture) and the crypto
// form (with the wallet's QR picture), one shown at a time by their tabs. Both are filled from the
// profile reply when it holds exactly one bank record.
class PayoutDetails : public engine::Cloneable<PayoutDetails> {
public:
    void onUpdateBankDetails();
    void onUpdateCryptoDetails();
    // 0 shows the bank form, anything else the crypto form.
    void switchBankAndCrypto(int i);
    void onUpdatePassbookImageButtonClick(const QString& target);
    void onUpdateCryptoImageButtonClick(const QString& target);
    void setBankDetails(const records::newLogInOutputs& reply);
    void setCryptoDetails(const records::newLogInOutputs& reply);

    // Set by the scene.
    engine::Ref<engine::InputField> bank_name;
    engine::Ref<engine::InputField> account_number;
    engine::Ref<engine::InputField> account_holder_name;
    engine::Ref<engine::InputField> IFSCCode;
    engine::Ref<engine::Image> passbook_img;
    engine::Ref<engine::GameObject> passbook_logo_img;
    engine::Ref<engine::GameObject> bank_panel;
    engine::Ref<engine::GameObject> bank_selected;
    engine::Ref<engine::InputField> crypto_address;
    engine::Ref<engine::InputField> crypto_wallet_type;
    engine::Ref<engine::Image> crypto_img;
    engine::Ref<engine::GameObject> crypto_logo_img;
    engine::Ref<engine::GameObject> crypto_panel;
    engine::Ref<engine::GameObject> crypto_selected;
    // The pop-up that holds both forms.
    engine::Ref<engine::GameObject> popup;
    engine::Ref<engine::Button> bankButton;
    engine::Ref<engine::Button> cryptoButton;

protected:
    void declareFields(engine::FieldList& fields) override;

private:
    engine::Routine send(net::FormFields fields, engine::Ref<engine::Button> button, QString what);
    engine::Routine showDownloaded(QString url, engine::Ref<engine::Image> image,
                                   engine::Ref<engine::GameObject> placeholder, bool passbook);

    bool m_sending = false;
};

} // namespace account
