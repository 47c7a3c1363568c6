/*
 * Pairs each crash scene's Key constant with the address of its build function and hands the pairs
 * to the scene manager, without calling a build function itself.
 */
#include "crash/CrashScenes.h"

#include "crash/aviator/AviatorScene.h"
#include "crash/colour/ColourScene.h"
#include "crash/colour30/Colour30Scene.h"
#include "engine/scene/SceneManager.h"

namespace crash {

void registerScenes(engine::SceneManager& scenes) {
    scenes.registerDownloadableScene(QString::fromLatin1(AviatorScene::Key), &AviatorScene::build);
    scenes.registerDownloadableScene(QString::fromLatin1(ColourScene::Key), &ColourScene::build);
    scenes.registerDownloadableScene(QString::fromLatin1(Colour30Scene::Key), &Colour30Scene::build);
}

} // namespace crash
