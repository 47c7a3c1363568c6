/*
 * Builds two pop-ups widget by widget and stores the widgets in the components that run them, so
 * LevelWiseReferHistory and TicketManager start with their lists, row templates and labels already
 * wired. Each list gets its template from columns, which leaves it hidden for the controller to
 * clone. Presses reach the controllers through whileAlive wrappers or a checked Ref, since a
 * button's callback may outlast the component it calls. Both panels are built before the bar
 * buttons, because openPopup needs the finished panel.
 */
#include "account/SupportPanelsScene.h"

#include "account/LevelWiseReferHistory.h"
#include "account/PanelBuild.h"
#include "account/ShareManager.h"
#include "account/TicketManager.h"
#include "core/build/SceneStyle.h"
#include "core/build/UiFactory.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WhileAlive.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace account {

using ContentType = engine::InputField::ContentType;

namespace TypeSize = core::SceneStyle::TypeSize;

namespace {

// A list's column captions, then its row template with a label per column, in the same places.
engine::GameObject* columns(const core::UiFactory& ui, engine::GameObject* panel, const QStringList& names) {
    engine::GameObject* header = ui.node(panel, QStringLiteral("Header"));
    engine::GameObject* row = ui.panel(panel, QStringLiteral("prefab"))->gameObject();
    // Labels join the row in the order of names, and a controller fills them by that position:
    // "Category" is fourth in the ticket list, so TicketManager writes it at index 3. Changing the
    // order here means changing the indexes there.
    for (const QString& name : names) {
        quietLabel(ui, header, name, TypeSize::Small)->setColor(core::SceneStyle::Placeholder);
        quietLabel(ui, row, name, TypeSize::Small)->setWrap(true);
    }
    // The template must not show as an entry of its own, so whoever clones it has to activate the
    // copy.
    row->setActive(false);
    return row;
}

engine::GameObject* buildReferrals(const core::UiFactory& ui, engine::GameObject* canvas) {
    engine::GameObject* panel = buildPopup(ui, canvas, QStringLiteral("ReferHistory"));
    auto* history = panel->addComponent<LevelWiseReferHistory>();
    history->content = ui.scrollList(panel, QStringLiteral("content"));
    history->prefab = columns(ui, panel, {"sr_no", "coin", "status", "added_date"});
    engine::Text* loading = quietLabel(ui, panel, QStringLiteral("loadinganim"), TypeSize::Medium);
    loading->gameObject()->setActive(false);
    history->loadinganim = loading->gameObject();
    engine::Text* empty = quietLabel(ui, panel, QStringLiteral("NoData"), TypeSize::Large);
    empty->setColor(core::SceneStyle::Placeholder);
    empty->gameObject()->setActive(false);
    history->noData = empty->gameObject();
    // The controller counts levels from 0 while the button names count from 1, so the button named
    // "Level1" calls onLevelBtnClick(0). Images are appended in the same order, which keeps
    // levelButtons[level] on the button for that level.
    for (int level = 0; level < LevelWiseReferHistory::Levels; ++level) {
        engine::Button* button = ui.button(
            panel, QStringLiteral("Level%1").arg(level + 1),
            engine::whileAlive(history, [level](LevelWiseReferHistory* h) { h->onLevelBtnClick(level); }));
        history->levelButtons.emplace_back(button->getComponent<engine::Image>());
    }
    ui.button(panel, QStringLiteral("ReloadButton"),
              engine::whileAlive(history, &LevelWiseReferHistory::levelWiseRefer));
    auto* share = panel->addComponent<ShareManager>();
    ui.button(panel, QStringLiteral("ShareButton"),
              engine::whileAlive(share, [](ShareManager* s) { s->shareLink(); }));
    ui.button(panel, QStringLiteral("EmailButton"),
              engine::whileAlive(share, [](ShareManager* s) { s->shareLinkViaEmail(); }));
    return panel;
}

// Fills the form fields of tickets. The form is left active here; TicketManager::loadList hides it
// whenever the list is loaded.
void buildTicketForm(const core::UiFactory& ui, TicketManager* tickets, engine::GameObject* panel) {
    engine::GameObject* form = ui.panel(panel, QStringLiteral("generateTicketPanel"))->gameObject();
    tickets->generateTicketPanel = form;
    ui.label(form, QStringLiteral("Title"), TypeSize::Title);
    hideButton(ui, form);
    tickets->descriptionField = ui.input(form, QStringLiteral("descriptionField"), ContentType::Standard);
    engine::Text* caption = ui.label(form, QStringLiteral("categoryLabel"), TypeSize::Medium);
    tickets->categoryLabel = caption;
    // These captions must match the ones categoryCode compares with, letter for letter, because
    // the chosen caption is stored in categoryLabel and read back from there on sending. The
    // lambda copies category, as the loop variable is gone by the time of a press.
    for (const QString& category :
         {QStringLiteral("Withdraw"), QStringLiteral("Deposit"), QStringLiteral("Others")})
        ui.button(form, category,
                  engine::whileAlive(tickets, [category](TicketManager* t) { t->chooseCategory(category); }));
    pictureField(
        ui, form, QStringLiteral("Screenshot"), QStringLiteral("ticketImage"),
        QStringLiteral("ticketlogoImage"), QStringLiteral("ScreenshotButton"),
        engine::whileAlive(
            tickets, [](TicketManager* t) { t->onUpdateTicketImageButtonClick(QStringLiteral("ticket")); }))
        .into(tickets->ticketImage, tickets->ticketlogoImage);
    // Kept so that TicketManager can hold the button while a ticket is being sent.
    tickets->submitButton =
        ui.button(form, QStringLiteral("SubmitButton"),
                  engine::whileAlive(tickets, [](TicketManager* t) { t->generateTicket(); }));
}

engine::GameObject* buildTickets(const core::UiFactory& ui, engine::GameObject* canvas) {
    engine::GameObject* panel = buildPopup(ui, canvas, QStringLiteral("Tickets"));
    auto* tickets = panel->addComponent<TicketManager>();
    tickets->content = ui.scrollList(panel, QStringLiteral("content"));
    tickets->prefab = columns(ui, panel, {"Number", "Description", "Status", "Category", "Date"});
    // Either the controller or its form may be gone when the button is pressed, so both are tested
    // first. The press only shows the form; clearing its fields is left to onEnable.
    const engine::Ref<TicketManager> controller(tickets);
    ui.button(panel, QStringLiteral("NewTicketButton"), [controller] {
        if (controller && controller->generateTicketPanel)
            controller->generateTicketPanel->setActive(true);
    });
    buildTicketForm(ui, tickets, panel);
    return panel;
}

} // namespace

std::vector<engine::GameObject*> buildSupportPanels(const core::UiFactory& ui, engine::GameObject* canvas,
                                                    engine::GameObject* bar) {
    engine::GameObject* referrals = buildReferrals(ui, canvas);
    engine::GameObject* tickets = buildTickets(ui, canvas);
    ui.button(bar, QStringLiteral("ReferButton"), openPopup(referrals));
    ui.button(bar, QStringLiteral("TicketButton"), openPopup(tickets));
    return {referrals, tickets};
}

} // namespace account
