/*
 * Registers both roulette tables as downloadable scenes, pairing each key with the static function
 * that builds the scene; neither is built here.
 */
#include "roulette/RouletteScenes.h"

#include "engine/scene/SceneManager.h"
#include "roulette/Roulette2DScene.h"
#include "roulette/RouletteScene.h"

namespace roulette {

void RouletteScenes::registerWith(engine::SceneManager& scenes) {
    scenes.registerDownloadableScene(QString::fromLatin1(RouletteScene::Key), &RouletteScene::build);
    scenes.registerDownloadableScene(QString::fromLatin1(Roulette2DScene::Key), &Roulette2DScene::build);
}

} // namespace roulette
