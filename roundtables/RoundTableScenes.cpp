#include "roundtables/RoundTableScenes.h"

#include "engine/scene/SceneManager.h"
#include "roundtables/AndarBaharScene.h"
#include "roundtables/AnimalRouletteScene.h"
#include "roundtables/CarRouletteScene.h"
#include "roundtables/HeadTailScene.h"
#include "roundtables/JhandiMundaScene.h"

namespace roundtables {

void RoundTableScenes::registerWith(engine::SceneManager& scenes) {
    scenes.registerDownloadableScene(QString::fromLatin1(AndarBaharScene::Key), &AndarBaharScene::build);
    scenes.registerDownloadableScene(QString::fromLatin1(HeadTailScene::Key), &HeadTailScene::build);
    scenes.registerDownloadableScene(QString::fromLatin1(JhandiMundaScene::Key), &JhandiMundaScene::build);
    scenes.registerDownloadableScene(QString::fromLatin1(AnimalRouletteScene::Key),
                                     &AnimalRouletteScene::build);
    scenes.registerDownloadableScene(QString::fromLatin1(CarRouletteScene::Key), &CarRouletteScene::build);
}

} // namespace roundtables
