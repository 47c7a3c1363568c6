/*
 * Once started, passes sceneKey to the scene loader; without a loader nothing is opened.
 */
#include "ludo/shell/LudoSceneOpener.h"

#include "core/scenes/SceneLoader.h"

namespace ludo {

void LudoSceneOpener::start() {
    if (core::SceneLoader* loader = core::SceneLoader::instance())
        loader->loadDynamicScene(sceneKey);
}

} // namespace ludo
