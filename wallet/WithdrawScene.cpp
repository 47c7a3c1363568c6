/*
 * Builds the withdraw screen's object tree in code and wires it to a single WithdrawManager. The
 * build step loads the layout, creates the canvas and the controller object, then hands the
 * manager to one builder after another. Each builder creates its widgets and stores references to
 * them in the manager's public fields, which are the only state the builders share. Control later
 * runs the other way: clicks and toggle changes call the manager's handlers. The controller object
 * is activated last, when those references are in place.
 */
#include "wallet/WithdrawScene.h"

#include "core/build/SceneLayout.h"
#include "core/build/UiFactory.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WhileAlive.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "wallet/WalletSceneParts.h"
#include "wallet/WithdrawManager.h"
#include "wallet/WithdrawtransactionsUI.h"

namespace wallet {

namespace TypeSize = core::SceneStyle::TypeSize;

namespace {

// Each tab handler first has the manager switch content, then sets both highlight images itself,
// so exactly one is left active after a click.
void buildTabs(const core::UiFactory& ui, WithdrawManager* manager, engine::GameObject* canvas,
               engine::GameObject* controllers) {
    engine::GameObject* bar = ui.panel(canvas, QStringLiteral("TopBar"))->gameObject();
    ui.label(bar, QStringLiteral("Title"), TypeSize::Title);
    // The handlers capture this reference by value and test it on every click, so a click does
    // nothing once the reference is empty.
    const engine::Ref<WithdrawManager> owner(manager);
    ui.button(bar, QStringLiteral("WithdrawTab"), [owner] {
        if (!owner)
            return;
        owner->showWithdraw();
        owner->withdrawSelect->setActive(true);
        owner->WithdrawlogSelect->setActive(false);
    });
    ui.button(bar, QStringLiteral("LogTab"), [owner] {
        if (!owner)
            return;
        owner->showTransactions();
        owner->withdrawSelect->setActive(false);
        owner->WithdrawlogSelect->setActive(true);
    });
    // Assigned after the handlers that use them, which works because the lambdas read these fields
    // through the manager at click time, not when they are created.
    manager->withdrawSelect = ui.image(bar, QStringLiteral("withdrawSelect"), Qt::white)->gameObject();
    manager->WithdrawlogSelect = ui.image(bar, QStringLiteral("WithdrawlogSelect"), Qt::white)->gameObject();
    WalletSceneParts::homeButton(ui, bar, controllers);
}

void buildBalances(const core::UiFactory& ui, WithdrawManager* manager, engine::GameObject* panel) {
    engine::GameObject* balances = ui.node(panel, QStringLiteral("Balances"));
    for (const char* caption : {"TotalCaption", "WinningCaption", "BonusCaption", "UnutilizedCaption"})
        ui.label(balances, QString::fromLatin1(caption), TypeSize::Small);
    manager->total = ui.label(balances, QStringLiteral("total"), TypeSize::Large);
    manager->winning_wallet = ui.label(balances, QStringLiteral("winning_wallet"), TypeSize::Large);
    manager->bonus = ui.label(balances, QStringLiteral("bonus"), TypeSize::Large);
    manager->unutilized_wallet = ui.label(balances, QStringLiteral("unutilized_wallet"), TypeSize::Large);
}

// The object names double as wallet kinds: the first, winning_wallet, equals the manager's initial
// wallet_type, so the toggle that starts on agrees with that default.
void buildToggles(const core::UiFactory& ui, WithdrawManager* manager, engine::GameObject* panel) {
    engine::GameObject* kinds = ui.node(panel, QStringLiteral("toggleGroup"));
    auto* group = kinds->addComponent<engine::ToggleGroup>();
    const engine::Ref<WithdrawManager> owner(manager);
    // True for the first pass only: winning_wallet is created on, then bonus_wallet and
    // unutilized_wallet are created off.
    bool first = true;
    for (const char* kind : {"winning_wallet", "bonus_wallet", "unutilized_wallet"}) {
        engine::Toggle* toggle = ui.toggle(kinds, QString::fromLatin1(kind), first);
        toggle->setGroup(group);
        // The new value is dropped, so onToggleChanged is not told which toggle fired or whether
        // it went on or off.
        toggle->onValueChanged.addListener([owner](bool) {
            if (owner)
                owner->onToggleChanged();
        });
        first = false;
    }
    manager->toggleGroup = group;
    manager->NoteText = ui.label(panel, QStringLiteral("NoteText"), TypeSize::Small);
    manager->NoteText->setWrap(true);
}

void buildWithdraw(const core::UiFactory& ui, WithdrawManager* manager, engine::GameObject* canvas) {
    engine::GameObject* panel = ui.panel(canvas, QStringLiteral("withdraw"))->gameObject();
    buildBalances(ui, manager, panel);
    buildToggles(ui, manager, panel);
    manager->redeem_parent =
        ui.scrollList(panel, QStringLiteral("redeem_parent"), core::ScrollList::Axis::Horizontal);
    manager->no_redeem_data = ui.label(panel, QStringLiteral("no_redeem_data"), TypeSize::Body)->gameObject();
    manager->custominput =
        ui.input(panel, QStringLiteral("custominput"), engine::InputField::ContentType::DecimalNumber);
    // Bound through whileAlive because the button and the manager sit on different objects, the
    // panel and the controller.
    manager->customButton = ui.button(panel, QStringLiteral("CustomButton"),
                                      engine::whileAlive(manager, &WithdrawManager::applyCustomWithdraw));
    manager->withdraw = panel;
    // Assigning a braced list replaces the contents, so the group holds just the panel that the
    // withdraw field also refers to.
    manager->withdrawobjs = {panel};
}

void buildLog(const core::UiFactory& ui, WithdrawManager* manager, engine::GameObject* canvas) {
    engine::GameObject* panel = ui.panel(canvas, QStringLiteral("Withdrawlogs"))->gameObject();
    engine::GameObject* header = ui.node(panel, QStringLiteral("Header"));
    // Same column order as the labels of the row template in buildTemplates; change both together
    // or the captions no longer match the values below them.
    for (const char* column : {"sr_no", "coin", "status", "added_date"})
        ui.label(header, QString::fromLatin1(column), TypeSize::Small);
    manager->transaction_parent = ui.scrollList(panel, QStringLiteral("transaction_parent"));
    manager->no_data = ui.label(panel, QStringLiteral("no_data"), TypeSize::Body)->gameObject();
    manager->Withdrawlogs = panel;
    manager->transactionsobj = {panel};
}

void buildTemplates(const core::UiFactory& ui, WithdrawManager* manager, engine::GameObject* templates) {
    // The empty handler leaves the template without a click action, as a withdrawal needs the id
    // of a particular option.
    manager->redeemTemplate = ui.button(templates, QStringLiteral("RedeemOption"), {});
    engine::GameObject* row = ui.panel(templates, QStringLiteral("LogRow"))->gameObject();
    auto* ui_row = row->addComponent<WithdrawtransactionsUI>();
    ui_row->sr_no = ui.label(row, QStringLiteral("sr_no"), TypeSize::Body);
    ui_row->coin = ui.label(row, QStringLiteral("coin"), TypeSize::Body);
    ui_row->status = ui.label(row, QStringLiteral("status"), TypeSize::Body);
    ui_row->added_date = ui.label(row, QStringLiteral("added_date"), TypeSize::Small);
    manager->transaction_prefab = ui_row;
}

} // namespace

// The controller object comes first because every builder writes into its manager. A new builder
// that fills manager fields belongs before the final activation.
void WithdrawScene::build() {
    const core::SceneLayout layout = core::SceneLayout::load(QString::fromLatin1(Key));
    const core::UiFactory ui(layout);
    engine::GameObject* canvas = ui.canvas(QStringLiteral("Canvas"));
    engine::GameObject* controllers =
        WalletSceneParts::controllers(canvas, QStringLiteral("WithdrawManager"));
    auto* manager = controllers->addComponent<WithdrawManager>();

    buildTabs(ui, manager, canvas, controllers);
    buildWithdraw(ui, manager, canvas);
    buildLog(ui, manager, canvas);
    buildTemplates(ui, manager, WalletSceneParts::templates(ui, canvas));
    WalletSceneParts::dimmer(ui, canvas);
    controllers->setActive(true);
}

} // namespace wallet
