/*
 * Builds the statement screen in code: the wallet statement and the game history as two panels,
 * and a top bar whose two tabs swap them. build makes the canvas, the controllers and the
 * templates first, then both panels, inactive, then the bar, and shows the statement at the very
 * end. The panels' components get their list parents, row templates and labels here.
 * StatementManager reads its rows by child position, so the order in which cells and labels are
 * created here is part of its contract.
 */
#include "wallet/StatementScene.h"

#include "core/build/SceneLayout.h"
#include "core/build/UiFactory.h"
#include "engine/render/ProceduralArt.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "wallet/GameHistory.h"
#include "wallet/GameHistoryTabs.h"
#include "wallet/StatementManager.h"
#include "wallet/WalletSceneParts.h"

#include <memory>
#include <vector>

namespace wallet {

namespace TypeSize = core::SceneStyle::TypeSize;

namespace {

// A row: the named cells, each holding its labels.
engine::GameObject* rowTemplate(const core::UiFactory& ui, engine::GameObject* templates, const QString& name,
                                const std::vector<std::vector<const char*>>& cells) {
    engine::GameObject* row = ui.panel(templates, name)->gameObject();
    int index = 0;
    // The order of the lists becomes the order of the children: the first inner list is child 0 of
    // the row, and its first label is child 0 of that cell.
    for (const std::vector<const char*>& labels : cells) {
        engine::GameObject* cell = ui.node(row, QStringLiteral("Cell%1").arg(index++));
        for (const char* label : labels)
            ui.label(cell, QString::fromLatin1(label), TypeSize::Small);
    }
    return row;
}

engine::GameObject* buildStatement(const core::UiFactory& ui, engine::GameObject* canvas,
                                   engine::GameObject* templates) {
    engine::GameObject* panel = ui.panel(canvas, QStringLiteral("StatementPanel"))->gameObject();
    // Inactive until build has finished: StatementManager fetches when enabled, and by then its
    // parent and rowTemplate must be set.
    panel->setActive(false);
    engine::GameObject* header = ui.node(panel, QStringLiteral("Header"));
    // Six captions stand over five cells, because current_wallet and amount share one cell of the
    // row.
    for (const char* column : {"serial", "source", "source_id", "current_wallet", "amount", "added_date"})
        ui.label(header, QString::fromLatin1(column), TypeSize::Small);
    engine::GameObject* rows = ui.scrollList(panel, QStringLiteral("List"));
    auto* manager = panel->addComponent<StatementManager>();
    manager->parent = rows;
    // The fourth list makes child 3 with Balance at 0 and Amount at 1, the places where addRow
    // writes the two values. Reordering the lists would put values under the wrong captions.
    manager->rowTemplate = rowTemplate(ui, templates, QStringLiteral("StatementRow"),
                                       {{"Text"}, {"Text"}, {"Text"}, {"Balance", "Amount"}, {"Text"}});
    return panel;
}

engine::GameObject* buildGameHistory(const core::UiFactory& ui, engine::GameObject* canvas,
                                     engine::GameObject* templates) {
    engine::GameObject* panel = ui.panel(canvas, QStringLiteral("GameHistoryPanel"))->gameObject();
    // Inactive while its references are filled in below; the history tab shows it later.
    panel->setActive(false);
    auto* history = panel->addComponent<GameHistory>();

    const QSizeF cell(188.0, 38.0);
    engine::GameObject* tabs = ui.scrollGrid(panel, QStringLiteral("m_Gameselection"),
                                             core::ScrollList::Axis::Vertical, cell, {6.0, 8.0})
                                   ->gameObject();
    // Drawn once, at the grid's cell size of 188 by 38, and shared by the tabs made in the loop.
    const engine::Sprite face =
        engine::ProceduralArt::button(cell.toSize(), ui.layout().color("button", Qt::yellow));
    for (const GameHistoryTab& tab : gameHistoryTabs()) {
        engine::Button* button = ui.button(tabs, QString::fromLatin1(tab.name), {});
        engine::GameObject* object = button->gameObject();
        // Fetched before the face is added, while the caption is still child 0; further down the
        // face takes that place.
        engine::GameObject* caption = object->child(0);
        // The tab's highlight dims its first child and what lies directly under it: a face over a darkened
        // button, with the caption on the face, so a dimmed tab reads as unlit rather than as faded text.
        object->getComponent<engine::Image>()->setColor(QColor(110, 80, 40));
        auto* plate = ui.fill(object, QStringLiteral("Face"))->addComponent<engine::Image>();
        plate->setSprite(face);
        // The face lies over the button, so it must not catch the presses meant for the button
        // beneath.
        plate->setRaycastTarget(false);
        plate->gameObject()->setAsFirstSibling();
        caption->setParent(plate->gameObject(), false);
        if (auto* text = caption->getComponent<engine::Text>()) {
            // The button was created with the tab's name; its title replaces that as the visible
            // text.
            text->setText(QString::fromLatin1(tab.title));
            text->setFontSize(TypeSize::Small);
        }
        // Buttons are added in the order of gameHistoryTabs, so a button's position here is also
        // the position of its entry in that list.
        history->m_allChild.push_back(button);
    }
    // tabs is the scrolled content, and the ScrollRect sits on its parent; the history list below
    // is reached the same way.
    history->m_Gameselection = tabs->parent()->getComponent<engine::ScrollRect>();

    history->GameTitle = ui.label(panel, QStringLiteral("GameTitle"), TypeSize::Large);
    history->ColorPreTime = ui.label(panel, QStringLiteral("ColorPreTime"), TypeSize::Small)->gameObject();
    engine::GameObject* header = ui.node(panel, QStringLiteral("Header"));
    ui.label(header, QStringLiteral("serial"), TypeSize::Small);
    // The one header caption handed to GameHistory; the other three stay as built here.
    history->bettext = ui.label(header, QStringLiteral("bettext"), TypeSize::Small);
    ui.label(header, QStringLiteral("result"), TypeSize::Small);
    ui.label(header, QStringLiteral("added_date"), TypeSize::Small);
    history->parent = ui.scrollList(panel, QStringLiteral("List"));
    history->scrollRect = history->parent->parent()->getComponent<engine::ScrollRect>();
    history->NodataPenal = ui.label(panel, QStringLiteral("NodataPenal"), TypeSize::Body)->gameObject();
    history->NodataPenal->setActive(false);

    // Unlike the statement row, this one has no cells: Background is child 0 and the labels follow
    // directly under the row, from serial as child 1 to date as child 4.
    engine::GameObject* row = ui.panel(templates, QStringLiteral("HistoryRow"))->gameObject();
    ui.node(row, QStringLiteral("Background"));
    for (const char* column : {"serial", "second", "result", "date"})
        ui.label(row, QString::fromLatin1(column), TypeSize::Small);
    history->rowTemplate = row;
    return panel;
}

using TabFaces = std::shared_ptr<std::vector<engine::Ref<engine::Image>>>;

// The chosen tab in full colour, the other dimmed.
void markTab(const TabFaces& faces, const engine::Image* chosen) {
    // Faces are compared by address, so a null chosen dims them all.
    for (const engine::Ref<engine::Image>& face : *faces)
        if (face)
            face->setColor(face.get() == chosen ? QColor(Qt::white) : core::SceneStyle::IdleTint);
}

// A tab button that shows its panel instead of the other one, under its own caption as the title.
void tab(const core::UiFactory& ui, engine::GameObject* bar, const QString& name, engine::Text* title,
         engine::GameObject* shown, engine::GameObject* hidden, const TabFaces& faces) {
    engine::Button* button = ui.button(bar, name, {});
    // The listener runs long after this call, so it captures these references instead of the raw
    // pointers and tests them before use.
    const engine::Ref<engine::Text> heading(title);
    const engine::Ref<engine::Text> caption(button->gameObject()->child(0)->getComponent<engine::Text>());
    const engine::Ref<engine::GameObject> show(shown);
    const engine::Ref<engine::GameObject> hide(hidden);
    const engine::Ref<engine::Image> face(button->getComponent<engine::Image>());
    // The list is shared, not copied: the first tab's listener is made while it holds one face,
    // yet when pressed it also dims the face the second tab added later.
    faces->push_back(face);
    button->onClick.addListener([heading, caption, show, hide, faces, face] {
        // Hiding the statement removes its rows and showing it fetches again, so going to the
        // history and back gives a fresh statement.
        if (hide)
            hide->setActive(false);
        if (show)
            show->setActive(true);
        if (heading && caption)
            heading->setText(caption->text());
        markTab(faces, face.get());
    });
}

} // namespace

void StatementScene::build() {
    const core::SceneLayout layout = core::SceneLayout::load(QString::fromLatin1(Key));
    const core::UiFactory ui(layout);
    engine::GameObject* canvas = ui.canvas(QStringLiteral("Canvas"));
    engine::GameObject* controllers = WalletSceneParts::controllers(canvas, QStringLiteral("Statement"));
    engine::GameObject* templates = WalletSceneParts::templates(ui, canvas);
    engine::GameObject* statement = buildStatement(ui, canvas, templates);
    engine::GameObject* history = buildGameHistory(ui, canvas, templates);

    engine::GameObject* bar = ui.panel(canvas, QStringLiteral("TopBar"))->gameObject();
    engine::Text* title = ui.label(bar, QStringLiteral("Title"), TypeSize::Title);
    // Made before the tabs, since each call of tab adds its face and keeps a share of the list.
    const auto faces = std::make_shared<std::vector<engine::Ref<engine::Image>>>();
    // The two calls mirror each other: the panel one tab shows is the panel the other hides.
    tab(ui, bar, QStringLiteral("StatementTab"), title, statement, history, faces);
    tab(ui, bar, QStringLiteral("HistoryTab"), title, history, statement, faces);
    // front is the statement tab's face because that tab was added first; it must match the panel
    // shown at the end of build, or the wrong tab would be lit.
    markTab(faces, faces->front().get());
    WalletSceneParts::homeButton(ui, bar, controllers);
    controllers->setActive(true);
    // Comes last because it starts the first fetch; the history stays hidden until its tab is
    // pressed.
    statement->setActive(true);
}

} // namespace wallet
