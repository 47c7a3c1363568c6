/*
 * Installs the kit's navigation, then gives the scene manager a build function for the lobby and
 * for each machine key.
 */
#include "kitslot/KitSlotScenes.h"

#include "engine/scene/SceneManager.h"
#include "kitslot/KitLobbyScene.h"
#include "kitslot/KitSlotNavigation.h"
#include "kitslot/KitSlotScene.h"

namespace kitslot {

void registerScenes(engine::SceneManager& scenes) {
    slotkit::KitNavigation::install(std::make_unique<KitSlotNavigation>());
    scenes.registerDownloadableScene(QString::fromLatin1(KitLobbyScene::Key), &KitLobbyScene::build);
    // The key is copied into the function, which runs after the loop has ended.
    for (const QString& key : KitSlotScene::Keys)
        scenes.registerDownloadableScene(key, [key] { KitSlotScene::build(key); });
}

} // namespace kitslot
