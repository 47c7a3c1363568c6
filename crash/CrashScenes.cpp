#include "crash/CrashScenes.h"

#include "crash/aviator/AviatorScene.h"
#include "crash/colour/ColourScene.h"
#include "engine/scene/SceneManager.h"

namespace crash {

void registerScenes(engine::SceneManager& scenes) {
    scenes.registerDownloadableScene(QString::fromLatin1(AviatorScene::Key), &AviatorScene::build);
    scenes.registerDownloadableScene(QString::fromLatin1(ColourScene::Key), &ColourScene::build);
}

} // namespace crash
