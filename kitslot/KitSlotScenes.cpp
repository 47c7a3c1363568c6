#include "kitslot/KitSlotScenes.h"

#include "engine/scene/SceneManager.h"
#include "kitslot/KitSlotScene.h"

namespace kitslot {

void registerScenes(engine::SceneManager& scenes) {
    scenes.registerDownloadableScene(QString::fromLatin1(KitSlotScene::Key), &KitSlotScene::build);
}

} // namespace kitslot
