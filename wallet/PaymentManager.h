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
#include "wallet/WalletRecords.h"

#include <QString>

#include <map>
#include <vector>

namespace wallet {

class Crypto;
class QRCodeScanner;
class USDTManual;

class ChipUI;
class TransactionUI;

// The add-cash screen: the deposit plans as chips, a custom amount, the UPI gateway order (its payment
// link opens in the system's handler), the manual UPI payment proven by a UTR number and a screenshot,
// and the deposit history. The balance changes only on the server; this screen books nothing itself.
// Guests see an empty screen.
class PaymentManager : public engine::Cloneable<PaymentManager> {
public:
    // Handlers of the screen's controls.
    void clickAddCashButton();
    void clickPurchaseTransactionsButton();
    void customPayment();
    void openPopUP();
    void openManual();
    void onUpdateScreenShotButtonClick(const QString& target);
    void submitManualPayment();
    void copytext();
    // The crypto gateway panel for the chosen amount.
    void openCrypto();
    // The crypto order for a coin the player names.
    void openCoinOrder();
    // The manual USDT panel for the chosen plan.
    void openUsdt();
    // The payment agents assigned to the player.
    void openAgents();
    // A chip's choice: the gateway pays amount for plan id, which credits coin.
    void placeOrder(const QString& id, const engine::Money& amount, const engine::Money& coin);

    // Set by the scene.
    engine::Ref<engine::GameObject> content;
    engine::Ref<ChipUI> chipTemplate;
    std::vector<engine::Ref<engine::GameObject>> buttonsobjs;
    engine::Ref<engine::GameObject> finalpanel;
    engine::Ref<engine::Text> principal;
    engine::Ref<engine::Text> bonus;
    engine::Ref<engine::Text> newamount;
    engine::Ref<engine::InputField> custom;
    engine::Ref<engine::GameObject> dialogue;
    engine::Ref<engine::Button> automatic_button;
    engine::Ref<engine::GameObject> manual_panel;
    engine::Ref<Crypto> crypto;
    engine::Ref<QRCodeScanner> qrCodeScanner;
    engine::Ref<USDTManual> usdt;
    engine::Ref<engine::GameObject> agent_panel;
    engine::Ref<engine::Image> qr_code_image;
    engine::Ref<engine::Text> UpiText;
    // The amount the manual proof sends, shown on its panel.
    engine::Ref<engine::Text> manual_amount_text;
    engine::Ref<engine::InputField> utr_inputfield;
    engine::Ref<engine::Image> manual_ss_img;
    engine::Ref<engine::GameObject> manual_ss_logo;
    engine::Ref<engine::Button> submit_button;
    engine::Sprite UploadScreenshort;
    engine::Ref<TransactionUI> transaction_prefab;
    engine::Ref<engine::GameObject> transaction_parent;
    std::vector<engine::Ref<engine::GameObject>> add_cash_panel_obj;
    std::vector<engine::Ref<engine::GameObject>> transaction_panel_obj;
    engine::Ref<engine::GameObject> selectedAddcash;
    engine::Ref<engine::GameObject> selectedRecentTransaction;

    // The amounts last chosen for the gateway and for the manual proof.
    engine::Money automatic_amount;
    engine::Money manual_amount;
    // The chips by plan coin, and the history rows shown.
    std::map<engine::Money, engine::Ref<ChipUI>> spawned_objects;
    std::vector<engine::Ref<TransactionUI>> instantiatedHistory;

protected:
    void declareFields(engine::FieldList& fields) override;
    void onEnable() override;

private:
    engine::Routine openScreen(quint64 visit);
    void resetScreen();
    void buildChips(std::vector<PlanDetailchip> plans);
    void highlight(const ChipUI* chosen);
    // Makes automatic_button order amount for planId (empty for a custom amount).
    void setGatewayOrder(const QString& planId, const engine::Money& amount);
    void gatewayOrder(const QString& planId, const engine::Money& amount);
    engine::Routine postGatewayOrder(QString planId, engine::Money amount);
    engine::Routine loadOperatorQr();
    engine::Routine postManualProof(QString utr, engine::Money price, QString proof);
    engine::Routine loadHistory(quint64 visit);
    void clearProof();

    // Each opening counts as a new visit; a reply for an earlier one applies to nothing.
    quint64 m_visit = 0;
    // The amount the open manual panel shows and its proof sends.
    engine::Money m_manualShown;
    // An order or a proof waits for its reply; its button stays off until then.
    bool m_ordering = false;
    bool m_submitting = false;
};

} // namespace wallet
