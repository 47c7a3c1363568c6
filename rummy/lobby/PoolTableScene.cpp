/*
 * Builds the pool lobby: the shared list frame, two size buttons with selection marks, the row
 * template and the back button, all handed to a RummyAPIManager on the inactive controllers
 * object. A size button passes its player count to the manager as text. Activating the controllers
 * is the last step, so the manager wakes with its references set.
 */
#include "rummy/lobby/PoolTableScene.h"

#include "core/build/SceneLayout.h"
#include "core/build/UiFactory.h"
#include "core/scenes/GameSelection.h"
#include "core/ui/TableArt.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WhileAlive.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "rummy/lobby/LobbyListPanel.h"
#include "rummy/lobby/RoomPrefabUI.h"
#include "rummy/lobby/RummyAPIManager.h"

namespace rummy {

namespace {

// The count stays a bare pointer until the tap, which suits string literals such as "2" but not a
// temporary buffer. The sound plays even when the manager is gone.
std::function<void()> choose(RummyAPIManager* manager, const char* players) {
    const engine::Ref<RummyAPIManager> target(manager);
    return [target, players] {
        clickSound();
        if (target)
            target->playerselectbutton(QString::fromLatin1(players));
    };
}

engine::GameObject* marker(const core::UiFactory& ui, engine::Button* button) {
    engine::Image* mark = ui.image(button->gameObject(), QStringLiteral("Selected"), Qt::white);
    mark->setSprite(core::TableArt::selectionMark());
    // Keeps the mark from taking taps meant for the button beneath it.
    mark->setRaycastTarget(false);
    return mark->gameObject();
}

} // namespace

void PoolTableScene::build() {
    const core::SceneLayout layout = core::SceneLayout::load(QString::fromLatin1(Key));
    const core::UiFactory ui(layout);
    const QStringList columns{"Number", "PoolPoint", "Boot", "Online"};
    const LobbyListPanel lobby = LobbyListPanel::build(ui, QStringLiteral("PoolLobby"), columns);
    auto* manager = lobby.controllers->addComponent<RummyAPIManager>();
    manager->gameSelection = lobby.controllers->addComponent<core::GameSelection>();
    manager->twoPlayerMark =
        marker(ui, ui.button(lobby.panel, QStringLiteral("TwoPlayers"), choose(manager, "2")));
    manager->sixPlayerMark =
        marker(ui, ui.button(lobby.panel, QStringLiteral("SixPlayers"), choose(manager, "6")));
    manager->tableparent = lobby.list;
    // By position, point_value gets Number, min_entry gets PoolPoint, max_players gets Boot and
    // total_players gets Online, so these field names do not match what a pool row shows.
    manager->tableprefab = lobby.roomRow(ui, columns);
    lobby.backButton(ui, engine::whileAlive(manager, &RummyAPIManager::LeaveTableScene));
    lobby.controllers->setActive(true);
}

} // namespace rummy
