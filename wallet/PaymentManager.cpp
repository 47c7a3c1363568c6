/*
 * Runs the add-cash screen: the player picks a plan chip or types an amount, then pays by one of
 * several routes, and can look through earlier deposits. placeOrder and customPayment are the two
 * sources of an amount, and both pass it to the gateway button, the manual transfer, the crypto
 * panel and the USDT panel, so these agree on the sum. Server calls are coroutines that resume
 * later. A visit counter drops plan and history replies that belong to an earlier opening, and one
 * flag each keeps a second gateway order or manual proof from starting while the first is pending.
 */
#include "wallet/PaymentManager.h"

#include "account/ImageUtil.h"
#include "account/SpriteManager.h"
#include "core/config/Configuration.h"
#include "core/network/APIManager.h"
#include "core/ui/CommonUtil.h"
#include "core/ui/PopUpUtil.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TaskError.h"
#include "engine/ui/ColorUtility.h"
#include "wallet/BalanceRefresh.h"
#include "wallet/ChipUI.h"
#include "wallet/Crypto.h"
#include "wallet/Log.h"
#include "wallet/PaymentProof.h"
#include "wallet/QRCodeScanner.h"
#include "wallet/TransactionUI.h"
#include "wallet/USDTManual.h"
#include "wallet/WalletFormat.h"

#include <QUrl>

#include <algorithm>

namespace wallet {

namespace {

// The key of the upload slot that clearProof empties and submitManualPayment reads, so both work
// on the same picture.
const QString ManualScreenshotSlot = QStringLiteral("manual_ss");

// An HTML colour text, white when it does not parse.
QColor htmlColor(const char* text) {
    return engine::ColorUtility::tryParseHtmlString(QString::fromLatin1(text)).value_or(QColor(Qt::white));
}

// Labels are references that may be unset, so this and the next helper skip a missing widget and
// callers need no test of their own.
void setText(const engine::Ref<engine::Text>& label, const QString& text) {
    if (label)
        label->setText(text);
}

void setInteractable(const engine::Ref<engine::Button>& button, bool interactable) {
    if (button)
        button->setInteractable(interactable);
}

// A case-sensitive test on the name: "Guest123" counts as a guest, "guest123" does not.
bool isGuest() {
    return core::Configuration::getName().contains(QStringLiteral("Guest"));
}

// A typed deposit: a whole amount, as the gateway takes it.
std::optional<engine::Money> wholeAmount(const QString& text) {
    // parse gives nothing for text that is not an amount, and that case is folded into the same
    // refusal as a fraction.
    const std::optional<engine::Money> amount = engine::Money::parse(text);
    // The remainder is what lies beyond whole amounts: 250 leaves 0 and passes, 250.50 leaves half
    // of unitsPerWhole and is refused. Zero also leaves 0, so the caller has to test the sign
    // itself.
    if (!amount || amount->units() % engine::Money::unitsPerWhole != 0)
        return std::nullopt;
    return amount;
}

// Opens a gateway's payment link in the system's handler. Only a payment app's or a web page's link goes
// there: a file, a script or anything else the gateway might send is never opened.
bool openPaymentLink(const QString& text) {
    static const QStringList schemes{QStringLiteral("upi"), QStringLiteral("https"), QStringLiteral("http")};
    const QUrl link(text, QUrl::StrictMode);
    // A text without a scheme yields an empty one, which is not in the list, so it is refused like
    // a foreign scheme. The caller gets false both for a refusal here and when openUrl reports
    // false.
    if (!link.isValid() || !schemes.contains(link.scheme().toLower()))
        return false;
    return engine::Platform::instance().openUrl(link);
}

// Points into the sprite cache, which keeps ownership, and is null while there is no cache.
// Writing through the pointer changes the stored proof itself.
QString* manualScreenshot() {
    account::SpriteManager* cache = account::SpriteManager::instance();
    return cache ? cache->uploadSlot(ManualScreenshotSlot) : nullptr;
}

} // namespace

void PaymentManager::onEnable() {
    // Raising the counter first gives this opening its own number, and any reply still on its way
    // for an earlier one no longer matches.
    startRoutine(openScreen(++m_visit));
}

engine::Routine PaymentManager::openScreen(quint64 visit) {
    // Guests stop here, before the reset and the request, so no plans are loaded for them.
    if (isGuest())
        co_return;
    setText(UpiText, engine::PreferenceStore::getString(QStringLiteral("MyUPIAddress")));
    resetScreen();
    const engine::Task<PlanDetailsWrapper> call = core::APIManager::post<PlanDetailsWrapper>(
        core::Configuration::url(core::Endpoints::PlanChips), sessionFields());
    try {
        PlanDetailsWrapper reply = co_await call;
        // If the screen was opened as visit 1 and again as visit 2, the late reply for 1 fails
        // this test and cannot rebuild the chips.
        if (visit == m_visit)
            buildChips(std::move(reply.PlanDetails));
    } catch (const engine::TaskError& error) {
        qCWarning(lcWallet) << "plans failed:" << error.message();
    }
}

// Puts the screen back to its add-cash side with nothing typed, attached or highlighted. It runs
// before the plans are requested, so the player does not see leftovers while waiting.
void PaymentManager::resetScreen() {
    if (selectedAddcash)
        selectedAddcash->setActive(true);
    if (selectedRecentTransaction)
        selectedRecentTransaction->setActive(false);
    clickAddCashButton();
    clearProof();
    if (utr_inputfield)
        utr_inputfield->setText(QString());
    if (custom)
        custom->setText(QString());
    // Null matches no chip, so all of them return to the unchosen colours.
    highlight(nullptr);
    if (finalpanel)
        finalpanel->setActive(false);
}

void PaymentManager::clearProof() {
    // The text in the cache is emptied along with the picture on screen; otherwise the old proof
    // could still be submitted while the placeholder is showing.
    if (QString* slot = manualScreenshot())
        slot->clear();
    if (manual_ss_img)
        manual_ss_img->setSprite(UploadScreenshort);
    if (manual_ss_logo)
        manual_ss_logo->setActive(true);
}

// Fills the chip row from the plans, reusing the chips of earlier visits. It takes the vector by
// value because it sorts it in place.
void PaymentManager::buildChips(std::vector<PlanDetailchip> plans) {
    if (!chipTemplate || !content)
        return;
    // Ascending by coin; the stable sort keeps plans with equal coin in the order of the reply.
    std::stable_sort(plans.begin(), plans.end(),
                     [](const PlanDetailchip& a, const PlanDetailchip& b) { return a.coin < b.coin; });
    const engine::Ref<PaymentManager> self(this);
    for (const PlanDetailchip& plan : plans) {
        // Chips are kept by coin value. A coin seen for the first time yields an empty reference,
        // which the next lines fill; a known one gives back its chip to be relabelled.
        engine::Ref<ChipUI>& stored = spawned_objects[plan.coin];
        if (!stored) {
            ChipUI* made = instantiate(*chipTemplate, content.get());
            if (made->chipButton)
                buttonsobjs.push_back(made->chipButton->gameObject());
            stored = made;
        }
        ChipUI* chip = stored.get();
        chip->gameObject()->setActive(true);
        setText(chip->coinText, core::CommonUtil::money(plan.price));
        // The mark shows only when the plan credits something other than its cost: price 500 with
        // coin 550 shows it, 500 with 500 hides it.
        if (chip->percentageobj)
            chip->percentageobj->setActive(plan.coin != plan.price);
        if (!chip->chipButton)
            continue;
        const engine::Ref<ChipUI> chosen(chip);
        // A reused chip still has the listener of the previous visit. Without removing it, one tap
        // would place the old plan's order as well as the new one.
        chip->chipButton->onClick.removeAllListeners();
        // The plan is captured by value because the vector ends with this call, and the screen
        // through a reference that is tested before use, as the tap may come much later.
        chip->chipButton->onClick.addListener([self, chosen, plan] {
            if (!self)
                return;
            self->placeOrder(plan.id, plan.price, plan.coin);
            self->highlight(chosen.get());
        });
    }
}

// Repaints all chips rather than just the new one, so the earlier choice loses its colours without
// having to be remembered.
void PaymentManager::highlight(const ChipUI* chosen) {
    for (const auto& [coin, chip] : spawned_objects) {
        if (!chip)
            continue;
        const bool isChosen = chip.get() == chosen;
        if (chip->background)
            chip->background->setColor(htmlColor(isChosen ? "#5A5A5AFF" : "#FFFFFFFF"));
        // The price stays legible on the dark grey of the chosen chip.
        if (chip->coinText)
            chip->coinText->setColor(isChosen ? Qt::white : Qt::black);
    }
}

// Hands the chosen plan to each payment route at once, so it does not matter which one the player
// opens next. The amount is what is paid and coin is what is credited: for 500 and 550 the panel
// shows 500, a bonus of 50 and 550.
void PaymentManager::placeOrder(const QString& id, const engine::Money& amount, const engine::Money& coin) {
    setGatewayOrder(id, amount);
    automatic_amount = manual_amount = amount;
    if (crypto) {
        crypto->m_Amount = amount.toText();
        crypto->m_coin = coin.toText();
    }
    if (usdt) {
        usdt->amount = amount;
        usdt->TEUAmount = coin;
        // The plan id goes along with the amounts, and customPayment clears it again, so a typed
        // sum does not travel under a plan picked before.
        usdt->Plan_id = id;
    }
    if (finalpanel)
        finalpanel->setActive(true);
    setText(principal, core::CommonUtil::money(amount));
    // The plan's own bonus: what it credits beyond what it costs.
    setText(bonus, core::CommonUtil::money(coin - amount));
    setText(newamount, core::CommonUtil::money(coin));
}

// Takes a typed deposit through three checks in turn: not empty, a whole amount, greater than
// zero. Nothing is stored until all have passed, so a refused entry leaves the earlier choice in
// force.
void PaymentManager::customPayment() {
    const QString text = custom ? custom->text().trimmed() : QString();
    if (text.isEmpty()) {
        core::CommonUtil::showToast(QStringLiteral("Please enter a valid amount"));
        return;
    }
    const std::optional<engine::Money> amount = wholeAmount(text);
    if (!amount) {
        core::CommonUtil::showToast(QStringLiteral("Please enter a valid amount"));
        return;
    }
    // Needed in addition to wholeAmount, which lets "0" through.
    if (!amount->isPositive()) {
        core::CommonUtil::showToast(QStringLiteral("Please enter a number greater than 0"));
        return;
    }
    // A typed sum belongs to no plan, so the order carries an empty plan id. Paid and credited
    // amounts are the same here: typing 250 sets both to 250.
    setGatewayOrder(QString(), *amount);
    manual_amount = automatic_amount = *amount;
    if (crypto)
        crypto->m_Amount = crypto->m_coin = amount->toText();
    if (usdt) {
        usdt->amount = usdt->TEUAmount = *amount;
        usdt->Plan_id.clear();
    }
    openPopUP();
}

void PaymentManager::openPopUP() {
    if (dialogue)
        core::PopUpUtil::buttonClick(dialogue.get());
}

// Binds the pay button to the latest choice. The order's data lives in the listener itself, not in
// members that a later step could change.
void PaymentManager::setGatewayOrder(const QString& planId, const engine::Money& amount) {
    if (!automatic_button)
        return;
    const engine::Ref<PaymentManager> self(this);
    // Without this, each new choice would add a listener, and one tap on the button would ask for
    // the earlier plans too.
    automatic_button->onClick.removeAllListeners();
    automatic_button->onClick.addListener([self, planId, amount] {
        if (self)
            self->gatewayOrder(planId, amount);
    });
}

void PaymentManager::gatewayOrder(const QString& planId, const engine::Money& amount) {
    if (amount.isZero()) {
        core::CommonUtil::showToast(QStringLiteral("Please Enter Amount Greater than 0"));
        return;
    }
    // The flag backs up the disabled button, so a call that arrives by another way is also ignored
    // while an order is pending.
    if (m_ordering)
        return;
    startRoutine(postGatewayOrder(planId, amount));
}

// The parameters are taken by value because the coroutine outlives its call. The listener that
// owns the originals is destroyed as soon as the player makes another choice.
engine::Routine PaymentManager::postGatewayOrder(QString planId, engine::Money amount) {
    // One order in flight: the pay button waits for the reply.
    m_ordering = true;
    setInteractable(automatic_button, false);
    net::FormFields fields = sessionFields();
    // Empty for a typed amount, and the field is sent all the same.
    fields.emplace_back("plan_id", planId);
    fields.emplace_back("amount", amount.toText());
    const engine::Task<OrderDetails> call =
        core::APIManager::post<OrderDetails>(core::Configuration::url(core::Endpoints::UpiGateway), fields);
    try {
        const OrderDetails reply = co_await call;
        // Flag and button are released as soon as the reply is in, before any of the exits below,
        // and again in the handler for a failed call. Missing one of these paths would leave the
        // button dead.
        m_ordering = false;
        setInteractable(automatic_button, true);
        // The server's own message tells the player why there is no link, and nothing is opened.
        if (reply.code != 200) {
            core::CommonUtil::showToast(reply.message);
            co_return;
        }
        qCInfo(lcWallet).noquote() << "Opening payment link:" << reply.intentData;
        if (!openPaymentLink(reply.intentData)) {
            qCWarning(lcWallet).noquote()
                << "No application can handle this intent. URL: " + reply.intentData;
            core::CommonUtil::showToast(QStringLiteral("No app could open the payment link"));
        }
    } catch (const engine::TaskError& error) {
        m_ordering = false;
        setInteractable(automatic_button, true);
        qCWarning(lcWallet) << "gateway order failed:" << error.message();
    }
}

// Prepares the manual transfer with the stored address, the chosen amount and an empty proof, then
// asks for the operator's QR. The panel itself is opened by loadOperatorQr.
void PaymentManager::openManual() {
    setText(UpiText, engine::PreferenceStore::getString(QStringLiteral("MyUPIAddress")));
    // Keeps a copy of the amount the player is shown. The submission uses this copy, so it cannot
    // differ from the label if manual_amount changes in the meantime.
    m_manualShown = manual_amount;
    // Without a chosen amount the label stays blank, and submitManualPayment later refuses for the
    // same reason.
    setText(manual_amount_text,
            m_manualShown.isPositive() ? core::CommonUtil::money(m_manualShown) : QString());
    clearProof();
    startRoutine(loadOperatorQr());
}

// Makes two requests in sequence, as the address of the picture comes with the first reply. An
// empty upi_id leaves the address that openManual put in the label.
engine::Routine PaymentManager::loadOperatorQr() {
    const engine::Task<GetQRApiResponse> call = core::APIManager::post<GetQRApiResponse>(
        core::Configuration::url(core::Endpoints::addcashgetQR), sessionFields());
    try {
        const GetQRApiResponse reply = co_await call;
        // The operator's address of this QR, not the one the settings stored earlier.
        if (!reply.upi_id.isEmpty())
            setText(UpiText, reply.upi_id);
        const engine::Task<engine::Sprite> download =
            account::ImageUtil::getFreshSpriteFromURLAsync(reply.qr_image);
        const engine::Sprite picture = co_await download;
        // A missing picture is only logged: the panel still opens, and the transfer can be made
        // with the address in the label.
        if (picture.isNull())
            qCWarning(lcWallet).noquote() << "Error downloading QR image: no picture at the address";
        else if (qr_code_image)
            qr_code_image->setSprite(picture);
        // Reached only when neither request threw. An error in one of them skips this line, and
        // the panel is not opened.
        if (manual_panel)
            manual_panel->setActive(true);
    } catch (const engine::TaskError& error) {
        qCWarning(lcWallet) << "operator QR failed:" << error.message();
    }
}

void PaymentManager::openCrypto() {
    if (crypto)
        crypto->gameObject()->setActive(true);
}

void PaymentManager::openCoinOrder() {
    if (qrCodeScanner)
        qrCodeScanner->gameObject()->setActive(true);
}

void PaymentManager::openUsdt() {
    if (usdt)
        usdt->gameObject()->setActive(true);
}

void PaymentManager::openAgents() {
    if (agent_panel)
        agent_panel->setActive(true);
}

void PaymentManager::copytext() {
    // Copies what the label shows at this moment, so it is the operator's address once that has
    // replaced the stored one.
    engine::Platform::instance().setClipboardText(UpiText ? UpiText->text() : QString());
    core::CommonUtil::showToast(QStringLiteral("Address Copied"));
}

void PaymentManager::onUpdateScreenShotButtonClick(const QString& target) {
    account::ImageUtil::openGallery(target, manual_ss_img.get(), manual_ss_logo.get());
}

// Checks the transaction reference, the amount and the screenshot in that order and shows a
// message for the first that fails. The request starts only when all three are in place.
void PaymentManager::submitManualPayment() {
    if (m_submitting)
        return;
    const QString utr = utr_inputfield ? utr_inputfield->text().trimmed() : QString();
    if (utr.isEmpty()) {
        core::CommonUtil::showToast(QStringLiteral("Please enter UTR Address"));
        return;
    }
    // Tests the amount shown when the panel was opened, which is also the one that gets sent.
    if (!m_manualShown.isPositive()) {
        core::CommonUtil::showToast(QStringLiteral("Please choose an amount greater than 0"));
        return;
    }
    const QString* slot = manualScreenshot();
    // A copy, because clearProof may empty the slot while the request is pending. A missing slot
    // counts as an empty proof and goes through the same check.
    const QString proof = slot ? *slot : QString();
    if (const PaymentProof::Check check = PaymentProof::check(proof); check != PaymentProof::Check::Ok) {
        core::CommonUtil::showToast(PaymentProof::refusal(check));
        return;
    }
    startRoutine(postManualProof(utr, m_manualShown, proof));
}

// Sends the proof with its own copies of the three values, and blocks a second submission until
// the reply or an error arrives.
engine::Routine PaymentManager::postManualProof(QString utr, engine::Money price, QString proof) {
    m_submitting = true;
    setInteractable(submit_button, false);
    net::FormFields fields = sessionFields();
    fields.emplace_back("utr", utr);
    fields.emplace_back("price", price.toText());
    fields.emplace_back("ss_image", proof);
    fields.emplace_back("type", "0");
    const engine::Task<UPISuccessResponse> call = core::APIManager::post<UPISuccessResponse>(
        core::Configuration::url(core::Endpoints::addcash), fields);
    try {
        const UPISuccessResponse reply = co_await call;
        m_submitting = false;
        setInteractable(submit_button, true);
        // The message is shown and the panel closed for any reply, accepted or refused. After a
        // failed call neither happens, so the panel stays open with its input.
        core::CommonUtil::showToast(reply.message);
        if (manual_panel)
            manual_panel->setActive(false);
        // Only an accepted proof clears the input. After a refusal the reference number stays in
        // its field, so the player need not type it again.
        if (reply.code == 200) {
            if (utr_inputfield)
                utr_inputfield->setText(QString());
            clearProof();
        }
    } catch (const engine::TaskError& error) {
        m_submitting = false;
        setInteractable(submit_button, true);
        qCWarning(lcWallet) << "manual proof failed:" << error.message();
    }
}

// The counterpart of clickPurchaseTransactionsButton: each hides the other's objects and moves the
// selection mark. resetScreen calls it too, so a fresh opening starts on this side.
void PaymentManager::clickAddCashButton() {
    for (const engine::Ref<engine::GameObject>& object : transaction_panel_obj)
        if (object)
            object->setActive(false);
    for (const engine::Ref<engine::GameObject>& object : add_cash_panel_obj)
        if (object)
            object->setActive(true);
    if (selectedAddcash)
        selectedAddcash->setActive(true);
    if (selectedRecentTransaction)
        selectedRecentTransaction->setActive(false);
}

void PaymentManager::clickPurchaseTransactionsButton() {
    for (const engine::Ref<engine::GameObject>& object : transaction_panel_obj)
        if (object)
            object->setActive(true);
    for (const engine::Ref<engine::GameObject>& object : add_cash_panel_obj)
        if (object)
            object->setActive(false);
    if (selectedAddcash)
        selectedAddcash->setActive(false);
    if (selectedRecentTransaction)
        selectedRecentTransaction->setActive(true);
    // The list is requested anew at each press, under the number of the current visit.
    startRoutine(loadHistory(m_visit));
}

// Replaces the rows of the deposit list. The old rows remain until a usable reply is in, so an
// error, a refusal or an empty list leaves the display as it was.
engine::Routine PaymentManager::loadHistory(quint64 visit) {
    const engine::Task<PurchaseHistoryData> call = core::APIManager::post<PurchaseHistoryData>(
        core::Configuration::url(core::Endpoints::PurchaseHistory), sessionFields());
    // Declared outside the try block because the code after it still needs the reply.
    PurchaseHistoryData reply;
    try {
        reply = co_await call;
    } catch (const engine::TaskError& error) {
        qCWarning(lcWallet) << "deposit history failed:" << error.message();
        co_return;
    }
    // The screen may have been opened again during the wait; the reply then belongs to an earlier
    // visit and is dropped.
    if (visit != m_visit)
        co_return;
    if (reply.code != 200) {
        qCInfo(lcWallet) << "deposit history refused, code" << reply.code;
        co_return;
    }
    if (reply.purchase_history.empty() || !transaction_prefab || !transaction_parent)
        co_return;
    // The old rows are destroyed before new ones are made, otherwise each press would append the
    // whole list again.
    for (const engine::Ref<TransactionUI>& row : instantiatedHistory)
        if (row)
            destroy(row->gameObject());
    // Drops the references to the destroyed rows before the new ones are stored.
    instantiatedHistory.clear();
    for (const PurchaseHistoryEntry& entry : reply.purchase_history) {
        // The date is formatted before the row is created, so an entry whose date cannot be read
        // leaves no half-filled row behind.
        const std::optional<QString> date = WalletFormat::formatDateTime(entry.added_date);
        if (!date) {
            qCWarning(lcWallet).noquote()
                << "deposit history: a date not in the expected form:" << entry.added_date;
            // Ends the listing at this entry: if the third of five dates is unreadable, the first
            // two rows stay and the last two entries are not shown.
            co_return;
        }
        TransactionUI* row = instantiate(*transaction_prefab, transaction_parent.get());
        row->gameObject()->setActive(true);
        setText(row->id, entry.id);
        setText(row->pricce, core::CommonUtil::money(entry.price));
        setText(row->date, *date);
        setText(row->status, WalletFormat::depositStatus(entry.status));
        instantiatedHistory.push_back(row);
    }
}

// Lists members under their own names for the engine: ref for a single reference, refs for a
// vector of them.
void PaymentManager::declareFields(engine::FieldList& fields) {
    fields.ref("content", content);
    fields.ref("chipTemplate", chipTemplate);
    fields.refs("buttonsobjs", buttonsobjs);
    fields.ref("finalpanel", finalpanel);
    fields.ref("principal", principal);
    fields.ref("bonus", bonus);
    fields.ref("newamount", newamount);
    fields.ref("custom", custom);
    fields.ref("dialogue", dialogue);
    fields.ref("automatic_button", automatic_button);
    fields.ref("manual_panel", manual_panel);
    fields.ref("qr_code_image", qr_code_image);
    fields.ref("UpiText", UpiText);
    fields.ref("manual_amount_text", manual_amount_text);
    fields.ref("utr_inputfield", utr_inputfield);
    fields.ref("manual_ss_img", manual_ss_img);
    fields.ref("manual_ss_logo", manual_ss_logo);
    fields.ref("submit_button", submit_button);
    fields.ref("transaction_prefab", transaction_prefab);
    fields.ref("transaction_parent", transaction_parent);
    fields.refs("add_cash_panel_obj", add_cash_panel_obj);
    fields.refs("transaction_panel_obj", transaction_panel_obj);
    fields.ref("selectedAddcash", selectedAddcash);
    fields.ref("selectedRecentTransaction", selectedRecentTransaction);
    // The two amounts are given as functions, so their text is made from the current value when it
    // is asked for, not once at declaration.
    fields.value("automatic_amount", [this] { return automatic_amount.toText(); });
    fields.value("manual_amount", [this] { return manual_amount.toText(); });
}

} // namespace wallet
