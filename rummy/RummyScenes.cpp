#include "rummy/RummyScenes.h"

#include "engine/scene/SceneManager.h"
#include "rummy/lobby/PointTableScene.h"
#include "rummy/table/RummyTableScene.h"

namespace rummy {

void RummyScenes::registerWith(engine::SceneManager& scenes) {
    scenes.registerDownloadableScene(QString::fromLatin1(PointTableScene::Key), &PointTableScene::build);
    scenes.registerDownloadableScene(QString::fromLatin1(RummyTableScene::Key), &RummyTableScene::build);
}

} // namespace rummy
