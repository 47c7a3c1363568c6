/*
 * Ends a game by loading the scene again; LeaveTable first adds one to the stored losses, while
 * OnClickExit alone leaves that count as it is.
 */
#include "ludo/shell/GameManagerOffline.h"

#include "core/scenes/SceneLoader.h"
#include "ludo/LudoPreferences.h"
#include "ludo/StoredLudoPreferences.h"

namespace ludo {

void GameManagerOffline::LeaveTable() {
    StoredLudoPreferences preferences;
    preferences.addToInt(LudoPreferences::gameLoss, 1);
    OnClickExit();
}

void GameManagerOffline::OnClickExit() {
    if (core::SceneLoader* loader = core::SceneLoader::instance())
        loader->loadDynamicScene(QString::fromLatin1(sceneKey));
}

} // namespace ludo
