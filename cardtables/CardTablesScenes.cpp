#include "cardtables/CardTablesScenes.h"

#include "cardtables/teenpatti/TeenPattiScene.h"
#include "engine/scene/SceneManager.h"

namespace cardtables {

void CardTablesScenes::registerWith(engine::SceneManager& scenes) {
    scenes.registerDownloadableScene(QString::fromLatin1(TeenPattiScene::Key), &TeenPattiScene::build);
}

} // namespace cardtables
