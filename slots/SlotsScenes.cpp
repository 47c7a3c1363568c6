/*
 * Ties the instant slot's scene key to the function that builds that scene.
 */
#include "slots/SlotsScenes.h"

#include "engine/scene/SceneManager.h"
#include "slots/InstantSlotScene.h"

namespace slots {

void registerScenes(engine::SceneManager& scenes) {
    scenes.registerDownloadableScene(QString::fromLatin1(InstantSlotScene::Key), &InstantSlotScene::build);
}

} // namespace slots
