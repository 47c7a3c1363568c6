/*
 * Pairs the key of the poker and the teen patti scene with a pointer to that scene's build
 * function; neither table is built here.
 */
#include "cardtables/CardTablesScenes.h"

#include "cardtables/poker/PokerGamePlayScene.h"
#include "cardtables/teenpatti/TeenPattiScene.h"
#include "engine/scene/SceneManager.h"

namespace cardtables {

void registerScenes(engine::SceneManager& scenes) {
    scenes.registerDownloadableScene(QString::fromLatin1(PokerGamePlayScene::Key),
                                     &PokerGamePlayScene::build);
    scenes.registerDownloadableScene(QString::fromLatin1(TeenPattiScene::Key), &TeenPattiScene::build);
}

} // namespace cardtables
