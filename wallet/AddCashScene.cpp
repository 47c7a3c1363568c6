/*
 * Builds the add-cash scene in code: the plans, the custom amount, the purchase history and a
 * pop-up for each way to pay. The build functions create widgets by name through a UiFactory made
 * from the scene's layout, and store those the controllers work with in the fields of
 * PaymentManager or of a panel's own component. Taps run back the other way, from a button to a
 * method of the controller it was bound to. PaymentManager must exist before any builder runs, and
 * its object is activated last, when the fields are filled. The names given to widgets also form
 * the object paths by which the tests find them, such as Canvas/finalpanel/PayButton.
 */
#include "wallet/AddCashScene.h"

#include "core/build/SceneLayout.h"
#include "core/build/UiFactory.h"
#include "core/ui/PopUpUtil.h"
#include "engine/render/ProceduralArt.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/WhileAlive.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "wallet/ChipUI.h"
#include "wallet/Crypto.h"
#include "wallet/PaymentManager.h"
#include "wallet/QRCodeScanner.h"
#include "wallet/ShowQRForAgent.h"
#include "wallet/TransactionUI.h"
#include "wallet/USDTManual.h"
#include "wallet/ViaAgent.h"
#include "wallet/WalletSceneParts.h"

namespace wallet {

using ContentType = engine::InputField::ContentType;
namespace TypeSize = core::SceneStyle::TypeSize;

namespace {

// Both selection marks are created here, and choosing between them is left to PaymentManager,
// which switches tabs in the two click methods bound below. The controllers object is passed on
// only for the home button.
void buildTabs(const core::UiFactory& ui, PaymentManager* payment, engine::GameObject* canvas,
               engine::GameObject* controllers) {
    engine::GameObject* bar = ui.panel(canvas, QStringLiteral("TopBar"))->gameObject();
    ui.label(bar, QStringLiteral("Title"), TypeSize::Title);
    // Handlers are bound through whileAlive, which ties them to the controller's lifetime; a bare
    // pointer in the button could outlive the controller it calls.
    ui.button(bar, QStringLiteral("AddCashTab"),
              engine::whileAlive(payment, &PaymentManager::clickAddCashButton));
    ui.button(bar, QStringLiteral("HistoryTab"),
              engine::whileAlive(payment, &PaymentManager::clickPurchaseTransactionsButton));
    payment->selectedAddcash = ui.image(bar, QStringLiteral("selectedAddcash"), Qt::white)->gameObject();
    payment->selectedRecentTransaction =
        ui.image(bar, QStringLiteral("selectedRecentTransaction"), Qt::white)->gameObject();
    WalletSceneParts::homeButton(ui, bar, controllers);
}

// Makes the one chip that stands as the pattern for the plan cards. It lives under the templates
// object and not in the grid, and PaymentManager reaches it through chipTemplate.
void buildChipTemplate(const core::UiFactory& ui, PaymentManager* payment, engine::GameObject* templates) {
    engine::Image* background = ui.image(templates, QStringLiteral("Chip"), Qt::white);
    engine::GameObject* chip = background->gameObject();
    // A light card the chosen plan's grey darkens.
    const QVector2D size = chip->rectTransform()->sizeDelta();
    // The card is drawn at the size the layout has just given the chip, cut to whole pixels, so
    // its rounded corners aren't stretched. The size must therefore be read after the image is
    // created.
    background->setSprite(
        engine::ProceduralArt::panel(QSize(int(size.x()), int(size.y())), QColor(0xF6, 0xE7, 0xC1), 12.0f));
    auto* ui_chip = chip->addComponent<ChipUI>();
    ui_chip->background = background;
    ui_chip->chipButton = chip->addComponent<engine::Button>();
    ui_chip->coinText = ui.label(chip, QStringLiteral("coinText"), TypeSize::Title);
    ui_chip->coinText->setColor(Qt::black);
    // The label lies over the card, so it must let taps through to the chip's button. The badge
    // below does the same.
    ui_chip->coinText->setRaycastTarget(false);
    engine::Image* badge =
        ui.image(chip, QStringLiteral("percentageobj"), ui.layout().color("button", Qt::red));
    badge->setRaycastTarget(false);
    ui_chip->percentageobj = badge->gameObject();
    ui_chip->percentage = ui.label(badge->gameObject(), QStringLiteral("percentage"), TypeSize::Small);
    payment->chipTemplate = ui_chip;
}

// The pattern for one line of the purchase history. Its label names are the same as the header's
// in buildHistory, so a column renamed in one place has to be renamed in the other.
void buildTransactionTemplate(const core::UiFactory& ui, PaymentManager* payment,
                              engine::GameObject* templates) {
    engine::GameObject* row = ui.panel(templates, QStringLiteral("TransactionRow"))->gameObject();
    auto* ui_row = row->addComponent<TransactionUI>();
    ui_row->id = ui.label(row, QStringLiteral("id"), TypeSize::Body);
    ui_row->pricce = ui.label(row, QStringLiteral("pricce"), TypeSize::Body);
    ui_row->date = ui.label(row, QStringLiteral("date"), TypeSize::Small);
    ui_row->status = ui.label(row, QStringLiteral("status"), TypeSize::Body);
    payment->transaction_prefab = ui_row;
}

// The channels the pay button offers, named before a plan is chosen.
engine::GameObject* buildChannels(const core::UiFactory& ui, engine::GameObject* canvas) {
    engine::GameObject* channels = ui.panel(canvas, QStringLiteral("Channels"))->gameObject();
    ui.label(channels, QStringLiteral("Title"), TypeSize::Medium);
    const QColor mark = ui.layout().color("button", Qt::yellow);
    // Each name makes two objects, for example UpiChannelMark for the coloured mark and UpiChannel
    // for the caption beside it. Neither is a button: the channels are only shown here, and the
    // choice is made in the dialogue.
    for (const char* channel :
         {"UpiChannel", "ManualChannel", "CryptoChannel", "UsdtChannel", "AgentChannel"}) {
        const QString name = QString::fromLatin1(channel);
        ui.image(channels, name + QStringLiteral("Mark"), mark)->setRaycastTarget(false);
        ui.label(channels, name, TypeSize::Body, engine::TextAnchor::MiddleLeft);
    }
    ui.label(channels, QStringLiteral("Note"), TypeSize::Small)->setWrap(true);
    return channels;
}

// Lays out the add-cash tab from the choice of an amount to the summary with the pay button. Two
// routes lead to the summary's place: a plan from the grid or an amount typed by hand.
void buildAddCash(const core::UiFactory& ui, PaymentManager* payment, engine::GameObject* canvas) {
    engine::GameObject* plans = ui.panel(canvas, QStringLiteral("Plans"))->gameObject();
    ui.label(plans, QStringLiteral("Title"), TypeSize::Medium);
    // Starts empty; the plan chips are placed inside it at run time, where the tests find the
    // first one as Plans/content/Content/Chip.
    payment->content = ui.scrollGrid(plans, QStringLiteral("content"), core::ScrollList::Axis::Vertical,
                                     {230.0, 120.0}, {20.0, 16.0})
                           ->gameObject();

    engine::GameObject* custom = ui.panel(canvas, QStringLiteral("Custom"))->gameObject();
    ui.label(custom, QStringLiteral("Title"), TypeSize::Medium);
    // Takes whole numbers only, so customPayment gets no decimals from this field.
    payment->custom = ui.input(custom, QStringLiteral("custom"), ContentType::IntegerNumber);
    ui.button(custom, QStringLiteral("CustomButton"),
              engine::whileAlive(payment, &PaymentManager::customPayment));

    engine::GameObject* channels = buildChannels(ui, canvas);

    // Until a plan is chosen the summary's place says what will show there; the summary covers it.
    engine::GameObject* hint = ui.panel(canvas, QStringLiteral("SummaryHint"))->gameObject();
    ui.label(hint, QStringLiteral("Text"), TypeSize::Medium)->setWrap(true);
    // Created after the hint, so it draws on top of it. The variable may be called final because
    // C++ gives that word a meaning only in class and virtual function declarations.
    engine::GameObject* final = ui.panel(canvas, QStringLiteral("finalpanel"))->gameObject();
    // The captions are fixed text, so no pointer to them is kept. The three figures below are
    // stored because they change with the plan: one that costs 100 and gives 100 shows a bonus of
    // ₹0.00.
    for (const char* caption : {"PrincipalCaption", "BonusCaption", "NewAmountCaption"})
        ui.label(final, QString::fromLatin1(caption), TypeSize::Body);
    payment->principal = ui.label(final, QStringLiteral("principal"), TypeSize::Title);
    payment->bonus = ui.label(final, QStringLiteral("bonus"), TypeSize::Title);
    payment->newamount = ui.label(final, QStringLiteral("newamount"), TypeSize::Title);
    // Paying doesn't start an order yet; it opens the dialogue in which the player picks a
    // channel.
    ui.button(final, QStringLiteral("PayButton"), engine::whileAlive(payment, &PaymentManager::openPopUP));
    payment->finalpanel = final;
    // The objects that make up the add-cash tab, kept as a group so the tab can be switched as a
    // whole. The summary isn't among them: it has its own field, as it depends on a chosen plan
    // and not only on the tab. A new panel on this tab belongs in this list.
    payment->add_cash_panel_obj = {plans, custom, channels, hint};
}

// The other tab: a fixed header over a scrolling list that starts empty. The rows come from the
// template made in buildTransactionTemplate.
void buildHistory(const core::UiFactory& ui, PaymentManager* payment, engine::GameObject* canvas) {
    engine::GameObject* history = ui.panel(canvas, QStringLiteral("History"))->gameObject();
    engine::GameObject* header = ui.node(history, QStringLiteral("Header"));
    for (const char* column : {"id", "pricce", "date", "status"})
        ui.label(header, QString::fromLatin1(column), TypeSize::Small);
    payment->transaction_parent = ui.scrollList(history, QStringLiteral("transaction_parent"));
    // A list of one, the counterpart of add_cash_panel_obj for this tab.
    payment->transaction_panel_obj = {history};
}

// The choice of payment channel. Apart from the automatic and close buttons, each button calls the
// PaymentManager method that opens that channel, and the panels they lead to are built by the
// functions further down.
void buildDialogue(const core::UiFactory& ui, PaymentManager* payment, engine::GameObject* canvas) {
    engine::GameObject* dialogue = ui.panel(canvas, QStringLiteral("dialogue"))->gameObject();
    ui.label(dialogue, QStringLiteral("Title"), TypeSize::Title);
    // Created with an empty handler and kept in a field, so its action is attached outside this
    // function. It is also the one channel button whose state can be changed later, such as being
    // disabled while an order awaits its reply.
    payment->automatic_button = ui.button(dialogue, QStringLiteral("automatic_button"), {});
    ui.button(dialogue, QStringLiteral("ManualButton"),
              engine::whileAlive(payment, &PaymentManager::openManual));
    ui.button(dialogue, QStringLiteral("CryptoButton"),
              engine::whileAlive(payment, &PaymentManager::openCrypto));
    ui.button(dialogue, QStringLiteral("CoinOrderButton"),
              engine::whileAlive(payment, &PaymentManager::openCoinOrder));
    ui.button(dialogue, QStringLiteral("USDTButton"), engine::whileAlive(payment, &PaymentManager::openUsdt));
    ui.button(dialogue, QStringLiteral("AgentButton"),
              engine::whileAlive(payment, &PaymentManager::openAgents));
    // The lambda holds a Ref and tests it before use, so a tap that comes after the panel is
    // destroyed does nothing. The other panels' close buttons follow the same pattern.
    const engine::Ref<engine::GameObject> panel(dialogue);
    ui.button(dialogue, QStringLiteral("CloseButton"), [panel] {
        // This pop-up closes through PopUpUtil, unlike the payment panels, which simply switch
        // themselves off.
        if (panel)
            core::PopUpUtil::buttonCancel(panel.get());
    });
    payment->dialogue = dialogue;
}

// The manual transfer, from what to pay to the proof of it: the QR code and address, the amount,
// then the UTR and a screenshot. It has no component of its own, so all its fields belong to
// PaymentManager.
void buildManualPanel(const core::UiFactory& ui, PaymentManager* payment, engine::GameObject* canvas) {
    engine::GameObject* manual = ui.panel(canvas, QStringLiteral("manual_panel"))->gameObject();
    ui.label(manual, QStringLiteral("Title"), TypeSize::Title);
    payment->qr_code_image = ui.image(manual, QStringLiteral("qr_code_image"), Qt::white);
    // A QR code must stay square to be readable, so the picture is fitted into its box and not
    // stretched to fill it.
    payment->qr_code_image->setPreserveAspect(true);
    payment->UpiText =
        ui.label(manual, QStringLiteral("UpiText"), TypeSize::Body, engine::TextAnchor::MiddleLeft);
    ui.button(manual, QStringLiteral("CopyButton"), engine::whileAlive(payment, &PaymentManager::copytext));
    ui.label(manual, QStringLiteral("AmountCaption"), TypeSize::Body, engine::TextAnchor::MiddleLeft);
    payment->manual_amount_text = ui.label(manual, QStringLiteral("manual_amount_text"), TypeSize::Large,
                                           engine::TextAnchor::MiddleLeft);
    payment->utr_inputfield = ui.input(manual, QStringLiteral("utr_inputfield"), ContentType::Alphanumeric);
    engine::Image* shot = ui.image(manual, QStringLiteral("manual_ss_img"), Qt::white);
    shot->setPreserveAspect(true);
    // A plain grey square stands where the screenshot will go. The sprite is kept in its own field
    // as well as on the image, so it is still at hand once a real picture has replaced it.
    payment->UploadScreenshort = engine::ProceduralArt::panel(QSize(160, 160), QColor(0xD0, 0xD0, 0xD0));
    shot->setSprite(payment->UploadScreenshort);
    payment->manual_ss_img = shot;
    engine::Text* logo = ui.label(manual, QStringLiteral("manual_ss_logo"), TypeSize::Headline);
    logo->setColor(Qt::darkGray);
    // The sign lies over the picture and must not catch taps meant for what is beneath it.
    logo->setRaycastTarget(false);
    payment->manual_ss_logo = logo->gameObject();
    const engine::Ref<PaymentManager> owner(payment);
    // Written as a lambda because the method needs an argument, the tag that says which picture is
    // being uploaded. The Ref does here by hand what whileAlive does for the methods without
    // arguments.
    ui.button(manual, QStringLiteral("UploadButton"), [owner] {
        if (owner)
            owner->onUpdateScreenShotButtonClick(QStringLiteral("manual_ss"));
    });
    // Kept in a field, unlike the copy and upload buttons, so PaymentManager can change its state.
    payment->submit_button = ui.button(manual, QStringLiteral("SubmitButton"),
                                       engine::whileAlive(payment, &PaymentManager::submitManualPayment));
    const engine::Ref<engine::GameObject> panel(manual);
    ui.button(manual, QStringLiteral("CloseButton"), [panel] {
        if (panel)
            panel->setActive(false);
    });
    payment->manual_panel = manual;
}

// The crypto gateway: the server's address, what to pay there and its QR code, drawn here.
void buildCryptoPanel(const core::UiFactory& ui, PaymentManager* payment, engine::GameObject* canvas) {
    engine::GameObject* panel = ui.panel(canvas, QStringLiteral("crypto_panel"))->gameObject();
    // Switched off before the component is added, so Crypto joins an inactive object and has its
    // fields filled before the panel is first shown. The coin order and USDT panels keep the same
    // order.
    panel->setActive(false);
    auto* crypto = panel->addComponent<Crypto>();
    ui.label(panel, QStringLiteral("Title"), TypeSize::Title);
    // A white margin around the code, as scanners need.
    ui.image(panel, QStringLiteral("QrMargin"), Qt::white)->setRaycastTarget(false);
    // Created after the white margin, so it draws on top of it; swapped, the margin would hide the
    // code.
    crypto->qrCodeImage = ui.image(panel, QStringLiteral("qrCodeImage"), Qt::white);
    crypto->qrCodeImage->setPreserveAspect(true);
    // The grey square for when there is no code to show. It is only stored here and not yet put on
    // the image.
    crypto->defaultss = engine::ProceduralArt::panel(QSize(160, 160), QColor(0xD0, 0xD0, 0xD0));
    // Stored as an object and not as a text, since it is shown or hidden whole and its words don't
    // change. The copy button below is kept in the same way.
    crypto->loading = ui.label(panel, QStringLiteral("loading"), TypeSize::Medium)->gameObject();
    crypto->addresstext =
        ui.label(panel, QStringLiteral("addresstext"), TypeSize::Body, engine::TextAnchor::MiddleLeft);
    crypto->paynowtext =
        ui.label(panel, QStringLiteral("paynowtext"), TypeSize::Large, engine::TextAnchor::MiddleLeft);
    crypto->copy =
        ui.button(panel, QStringLiteral("copy"), engine::whileAlive(crypto, &Crypto::copytext))->gameObject();
    const engine::Ref<engine::GameObject> self(panel);
    ui.button(panel, QStringLiteral("CloseButton"), [self] {
        if (self)
            self->setActive(false);
    });
    // PaymentManager holds the component and no separate pointer to the panel, so build() gets the
    // panel back through the component's gameObject().
    payment->crypto = crypto;
}

// The crypto order for a typed coin: the server's address with its QR code, drawn here, and what to pay.
void buildCoinOrderPanel(const core::UiFactory& ui, PaymentManager* payment, engine::GameObject* canvas) {
    // Unlike the crypto gateway's panel, this one needs input first: the player types a coin and
    // places the order, and only then are there an address and an amount to show.
    engine::GameObject* panel = ui.panel(canvas, QStringLiteral("coin_order_panel"))->gameObject();
    panel->setActive(false);
    auto* scanner = panel->addComponent<QRCodeScanner>();
    ui.label(panel, QStringLiteral("Title"), TypeSize::Title);
    ui.image(panel, QStringLiteral("QrMargin"), Qt::white)->setRaycastTarget(false);
    scanner->qrCodeImage = ui.image(panel, QStringLiteral("qrCodeImage"), Qt::white);
    scanner->qrCodeImage->setPreserveAspect(true);
    scanner->defaultss = engine::ProceduralArt::panel(QSize(160, 160), QColor(0xD0, 0xD0, 0xD0));
    scanner->coinsinputfield = ui.input(panel, QStringLiteral("coinsinputfield"), ContentType::Alphanumeric);
    // Bound to the scanner and not to PaymentManager, so the order is handled entirely by this
    // panel's component.
    scanner->placeOrderButton = ui.button(panel, QStringLiteral("PlaceOrderButton"),
                                          engine::whileAlive(scanner, &QRCodeScanner::placeOrder));
    scanner->addresstext =
        ui.label(panel, QStringLiteral("addresstext"), TypeSize::Body, engine::TextAnchor::MiddleLeft);
    scanner->paynowtext =
        ui.label(panel, QStringLiteral("paynowtext"), TypeSize::Large, engine::TextAnchor::MiddleLeft);
    const engine::Ref<engine::GameObject> self(panel);
    ui.button(panel, QStringLiteral("CloseButton"), [self] {
        if (self)
            self->setActive(false);
    });
    payment->qrCodeScanner = scanner;
}

// The USDT deposits so far: a numbered row each, with its UTR, price, date and status.
void buildUsdtHistory(const core::UiFactory& ui, USDTManual* usdt, engine::GameObject* panel) {
    ui.button(panel, QStringLiteral("HistoryButton"),
              engine::whileAlive(usdt, &USDTManual::purchaehistorybutton));
    engine::GameObject* history = ui.panel(panel, QStringLiteral("historypanel"))->gameObject();
    ui.label(history, QStringLiteral("Title"), TypeSize::Title);
    engine::GameObject* header = ui.node(history, QStringLiteral("Header"));
    engine::GameObject* row = ui.panel(history, QStringLiteral("HistoryRow"))->gameObject();
    // One loop makes the header and the row, so both have the same five columns under the same
    // names. No pointers to the row's labels are kept, which makes those names the way to reach
    // them.
    for (const char* column : {"number", "utr", "price", "date", "status"}) {
        ui.label(header, QString::fromLatin1(column), TypeSize::Small);
        ui.label(row, QString::fromLatin1(column), TypeSize::Body);
    }
    // This row is only a pattern, so it stays hidden. It sits inside the history panel and not
    // with the shared templates, because USDTManual alone uses it.
    row->setActive(false);
    usdt->historyRow = row;
    usdt->parent = ui.scrollList(history, QStringLiteral("parent"));
    ui.button(history, QStringLiteral("CloseButton"), engine::whileAlive(usdt, &USDTManual::closeHistory));
    // Hidden until the history button is tapped, so opening the USDT panel first shows the
    // transfer itself.
    history->setActive(false);
    usdt->historypanel = history;
}

// The manual USDT transfer: the operator's address and QR, the UTR and the screenshot that prove it.
void buildUsdtPanel(const core::UiFactory& ui, PaymentManager* payment, engine::GameObject* canvas) {
    // Much like the manual panel, but with its own component, so its address, UTR and screenshot
    // are held apart from those of the UPI transfer.
    engine::GameObject* panel = ui.panel(canvas, QStringLiteral("usdt_panel"))->gameObject();
    panel->setActive(false);
    auto* usdt = panel->addComponent<USDTManual>();
    ui.label(panel, QStringLiteral("Title"), TypeSize::Title);
    usdt->qrCodeImage = ui.image(panel, QStringLiteral("qrCodeImage"), Qt::white);
    usdt->qrCodeImage->setPreserveAspect(true);
    usdt->UPI_ID_text =
        ui.label(panel, QStringLiteral("UPI_ID_text"), TypeSize::Body, engine::TextAnchor::MiddleLeft);
    ui.button(panel, QStringLiteral("CopyButton"), engine::whileAlive(usdt, &USDTManual::copyToClipboard));
    usdt->AmountTxt =
        ui.label(panel, QStringLiteral("AmountTxt"), TypeSize::Large, engine::TextAnchor::MiddleLeft);
    usdt->UTRinputfield = ui.input(panel, QStringLiteral("UTRinputfield"), ContentType::Alphanumeric);
    engine::Image* shot = ui.image(panel, QStringLiteral("SS_IMG"), Qt::white);
    shot->setPreserveAspect(true);
    // The grey square before a screenshot is chosen. Here it is only stored; the image itself
    // stays plain white until USDTManual gives it a sprite.
    usdt->SS_Sprite = engine::ProceduralArt::panel(QSize(160, 160), QColor(0xD0, 0xD0, 0xD0));
    usdt->SS_IMG = shot;
    engine::Text* logo = ui.label(panel, QStringLiteral("Ss_logo"), TypeSize::Headline);
    logo->setColor(Qt::darkGray);
    logo->setRaycastTarget(false);
    usdt->Ss_logo = logo->gameObject();
    ui.button(panel, QStringLiteral("UploadButton"),
              engine::whileAlive(usdt, &USDTManual::uploadScreenShort));
    usdt->submitButton = ui.button(panel, QStringLiteral("SubmitButton"),
                                   engine::whileAlive(usdt, &USDTManual::addcashbutton));
    const engine::Ref<engine::GameObject> self(panel);
    ui.button(panel, QStringLiteral("CloseButton"), [self] {
        if (self)
            self->setActive(false);
    });
    // Built last and as a child of this panel, so the history covers the transfer's widgets when
    // open and disappears with the panel when that closes.
    buildUsdtHistory(ui, usdt, panel);
    payment->usdt = usdt;
}

// The frame both agent panels share: a title and a button that hides the panel. It comes back
// switched off, so a caller can add its component and widgets before anything is shown, and
// whatever is added later draws over the frame.
engine::GameObject* closable(const core::UiFactory& ui, engine::GameObject* canvas, const QString& name) {
    engine::GameObject* panel = ui.panel(canvas, name)->gameObject();
    panel->setActive(false);
    ui.label(panel, QStringLiteral("Title"), TypeSize::Title);
    const engine::Ref<engine::GameObject> self(panel);
    ui.button(panel, QStringLiteral("CloseButton"), [self] {
        if (self)
            self->setActive(false);
    });
    return panel;
}

// The payment agents: the player's list, and one agent's QR with the proof of a payment to it.
ShowQRForAgent* buildAgentPanels(const core::UiFactory& ui, PaymentManager* payment,
                                 engine::GameObject* canvas) {
    engine::GameObject* list = closable(ui, canvas, QStringLiteral("agent_panel"));
    auto* agents = list->addComponent<ViaAgent>();
    agents->Content = ui.scrollList(list, QStringLiteral("Content"));
    engine::Text* none = ui.label(list, QStringLiteral("NoAgentFound"), TypeSize::Large);
    none->setColor(core::SceneStyle::Placeholder);
    // Hidden from the start, so the player isn't told there are no agents before the list has been
    // fetched.
    none->gameObject()->setActive(false);
    agents->NoAgentFound = none->gameObject();
    // Has an empty handler, as a row's action depends on the agent it stands for and that isn't
    // known yet.
    agents->rowTemplate = ui.button(list, QStringLiteral("AgentRow"), {});
    payment->agent_panel = list;

    engine::GameObject* qr = closable(ui, canvas, QStringLiteral("showQRForAgent"));
    auto* agent = qr->addComponent<ShowQRForAgent>();
    agent->QRimage = ui.image(qr, QStringLiteral("QRimage"), Qt::white);
    agent->QRimage->setPreserveAspect(true);
    agent->UTRtMP_InputField = ui.input(qr, QStringLiteral("UTRtMP_InputField"), ContentType::Alphanumeric);
    engine::Image* shot = ui.image(qr, QStringLiteral("UploadedImage"), Qt::white);
    shot->setPreserveAspect(true);
    agent->UploadedImage = shot;
    engine::Text* logo = ui.label(qr, QStringLiteral("UploadedImageLogo"), TypeSize::Headline);
    logo->setColor(Qt::darkGray);
    logo->setRaycastTarget(false);
    agent->UploadedImageLogo = logo->gameObject();
    // The capture makes a Ref of the same name, so inside the lambda agent is the guarded one and
    // not the raw pointer outside. The tag differs from the manual panel's manual_ss and so keeps
    // the two uploads apart.
    ui.button(qr, QStringLiteral("UploadButton"), [agent = engine::Ref<ShowQRForAgent>(agent)] {
        if (agent)
            agent->onUpdateScreenShotButtonClick(QStringLiteral("Agent_ss"));
    });
    agent->submitButton = ui.button(qr, QStringLiteral("SubmitButton"),
                                    engine::whileAlive(agent, &ShowQRForAgent::onSubmitData));
    // The link from the list to the QR panel; without it a chosen agent would have nowhere to be
    // shown.
    agents->showQRForAgent = agent;
    return agent;
}

} // namespace

// Puts the scene together in a fixed order: controller, tabs and their panels, templates, then the
// overlays. The order decides both what draws on top and which fields are ready, so a new builder
// has to go after the controller is made and before the overlay loop if it adds a pop-up.
void AddCashScene::build() {
    const core::SceneLayout layout = core::SceneLayout::load(QString::fromLatin1(Key));
    const core::UiFactory ui(layout);
    engine::GameObject* canvas = ui.canvas(QStringLiteral("Canvas"));
    engine::GameObject* controllers = WalletSceneParts::controllers(canvas, QStringLiteral("PaymentManager"));
    auto* payment = controllers->addComponent<PaymentManager>();

    buildTabs(ui, payment, canvas, controllers);
    buildAddCash(ui, payment, canvas);
    buildHistory(ui, payment, canvas);
    engine::GameObject* templates = WalletSceneParts::templates(ui, canvas);
    buildChipTemplate(ui, payment, templates);
    buildTransactionTemplate(ui, payment, templates);

    // The dimmer and the pop-ups go last, so they draw over everything.
    engine::GameObject* dimmer = WalletSceneParts::dimmer(ui, canvas);
    buildDialogue(ui, payment, canvas);
    buildManualPanel(ui, payment, canvas);
    buildCryptoPanel(ui, payment, canvas);
    buildCoinOrderPanel(ui, payment, canvas);
    buildUsdtPanel(ui, payment, canvas);
    ShowQRForAgent* agent = buildAgentPanels(ui, payment, canvas);
    // The loop reads the fields the builders have just set, so it must come after all of them. The
    // get() calls turn the Refs into plain pointers, as a braced list needs one type throughout.
    for (engine::GameObject* overlay :
         {dimmer, payment->dialogue.get(), payment->manual_panel.get(), payment->crypto->gameObject(),
          payment->qrCodeScanner->gameObject(), payment->usdt->gameObject(), payment->agent_panel.get(),
          agent->gameObject()}) {
        // Moving each to the end in turn leaves them in the order of the list: the dimmer lowest,
        // then the dialogue, and the agent's QR panel on top, above the agent list that leads to
        // it. Putting the dimmer later in the list would darken the pop-ups before it.
        overlay->setAsLastSibling();
        // Some panels are off already, but the dialogue and the manual panel were built visible,
        // so this is what hides them when the scene opens.
        overlay->setActive(false);
    }
    // Comes last so that PaymentManager becomes active with every field filled and the overlays
    // hidden. Any earlier and it could start on fields that are still empty.
    controllers->setActive(true);
}

} // namespace wallet
