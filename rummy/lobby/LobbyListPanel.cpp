/*
 * Builds the parts the list lobbies have in common. A scene first calls build() for the frame,
 * adds its components to the inactive controllers object, then asks the returned panel for a row
 * template and a back button, and activates the controllers when all is wired.
 */
#include "rummy/lobby/LobbyListPanel.h"

#include "core/audio/AudioManager.h"
#include "core/build/SceneStyle.h"
#include "core/build/UiFactory.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rummy/lobby/RoomPrefabUI.h"

namespace rummy {

namespace TypeSize = core::SceneStyle::TypeSize;

void clickSound() {
    if (core::AudioManager* audio = core::AudioManager::instance())
        audio->buttonClick();
}

LobbyListPanel LobbyListPanel::build(const core::UiFactory& ui, const QString& controllersName,
                                     const QStringList& columns) {
    engine::GameObject* canvas = ui.canvas(QStringLiteral("Canvas"));
    engine::GameObject* controllers =
        engine::GameObject::create(controllersName, canvas, engine::GameObject::TransformKind::Rect);
    controllers->setActive(false);
    engine::GameObject* panel = ui.panel(canvas, QStringLiteral("Panel"))->gameObject();
    ui.label(panel, QStringLiteral("Title"), TypeSize::Title);
    engine::GameObject* header = ui.node(panel, QStringLiteral("Header"));
    for (const QString& column : columns)
        ui.label(header, column, TypeSize::Small);
    return {canvas, controllers, panel, ui.scrollList(panel, QStringLiteral("List"))};
}

// The callback must not be empty, as calling an empty std::function throws.
void LobbyListPanel::backButton(const core::UiFactory& ui, std::function<void()> back) const {
    ui.button(panel, QStringLiteral("BackButton"), [back = std::move(back)] {
        clickSound();
        back();
    });
}

RoomPrefabUI* LobbyListPanel::roomRow(const core::UiFactory& ui, const QStringList& columns) const {
    // The template hangs under the panel and not under the list, so a manager that clears the
    // list's children before redrawing leaves it intact.
    engine::GameObject* row = ui.panel(panel, QStringLiteral("Row"))->gameObject();
    auto* room = row->addComponent<RoomPrefabUI>();
    engine::Ref<engine::Text>* labels[] = {&room->point_value, &room->min_entry, &room->max_players,
                                           &room->total_players};
    // Labels are matched by position, not by caption, and the loop stops at the shorter side:
    // three columns leave total_players unset, and a fifth column would get no label.
    for (qsizetype i = 0; i < columns.size() && i < qsizetype(std::size(labels)); ++i)
        *labels[i] = ui.label(row, columns[i], TypeSize::Body);
    // The template's button only clicks; the managers add the handler that opens a table to each
    // copy they draw.
    room->play_button = ui.button(row, QStringLiteral("Play"), clickSound);
    row->setActive(false);
    return room;
}

} // namespace rummy
