/*
 * Builds the deals lobby on the shared list frame: manager and navigation go on the inactive
 * controllers object, then the list, row template and back button are wired. Activation comes
 * last, since it sets off the manager's list request.
 */
#include "rummy/lobby/DealTableScene.h"

#include "core/build/SceneLayout.h"
#include "core/build/UiFactory.h"
#include "core/scenes/GameSelection.h"
#include "engine/scene/GameObject.h"
#include "rummy/lobby/DealRoundManager.h"
#include "rummy/lobby/LobbyListPanel.h"
#include "rummy/lobby/RoomPrefabUI.h"

namespace rummy {

void DealTableScene::build() {
    const core::SceneLayout layout = core::SceneLayout::load(QString::fromLatin1(Key));
    const core::UiFactory ui(layout);
    const QStringList columns{"Number", "Boot", "Online"};
    const LobbyListPanel lobby = LobbyListPanel::build(ui, QStringLiteral("DealLobby"), columns);
    auto* manager = lobby.controllers->addComponent<DealRoundManager>();
    manager->gameSelection = lobby.controllers->addComponent<core::GameSelection>();
    manager->tableparent = lobby.list;
    // Number, Boot and Online land in point_value, min_entry and max_players, the three labels
    // DealRoundManager fills; total_players stays unset.
    manager->tableprefab = lobby.roomRow(ui, columns);
    const engine::Ref<DealRoundManager> home(manager);
    lobby.backButton(ui, [home] {
        if (home)
            home->LoadHomeScene();
    });
    lobby.controllers->setActive(true);
}

} // namespace rummy
