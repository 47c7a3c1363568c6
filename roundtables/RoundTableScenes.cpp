#include "roundtables/RoundTableScenes.h"

#include "engine/scene/SceneManager.h"
#include "roundtables/AndarBaharScene.h"

namespace roundtables {

void RoundTableScenes::registerWith(engine::SceneManager& scenes) {
    scenes.registerDownloadableScene(QString::fromLatin1(AndarBaharScene::Key), &AndarBaharScene::build);
}

} // namespace roundtables
