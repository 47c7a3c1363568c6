/*
 * Hands the scene manager the slot room's key together with the function that builds it.
 */
#include "slotroom/SlotRoomScenes.h"

#include "engine/scene/SceneManager.h"
#include "slotroom/SlotRoomScene.h"

namespace slotroom {

void registerScenes(engine::SceneManager& scenes) {
    scenes.registerDownloadableScene(QString::fromLatin1(SlotRoomScene::Key), &SlotRoomScene::build);
}

} // namespace slotroom
