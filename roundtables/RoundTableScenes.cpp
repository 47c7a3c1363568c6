/*
 * Ties the key of each of eleven timed-round tables to the function that builds its scene. Only
 * function addresses are handed over, so registering builds no table; a build function runs when
 * it is called through its address. The tables do not refer to one another here, and each brings
 * its own key.
 */
#include "roundtables/RoundTableScenes.h"

#include "engine/scene/SceneManager.h"
#include "roundtables/AndarBaharPlusScene.h"
#include "roundtables/AndarBaharScene.h"
#include "roundtables/AnimalRouletteScene.h"
#include "roundtables/BaccaratScene.h"
#include "roundtables/CarRouletteScene.h"
#include "roundtables/DragonTigerScene.h"
#include "roundtables/HeadTailScene.h"
#include "roundtables/JackpotTeenPattiScene.h"
#include "roundtables/JhandiMundaScene.h"
#include "roundtables/RedBlackScene.h"
#include "roundtables/SevenUpDownScene.h"

namespace roundtables {

// A new table needs its header above and one entry here. The key is read as Latin-1, so it has to
// keep to those characters, and build has to be a static function, since no scene object exists to
// call it on.
void RoundTableScenes::registerWith(engine::SceneManager& scenes) {
    scenes.registerDownloadableScene(QString::fromLatin1(AndarBaharScene::Key), &AndarBaharScene::build);
    scenes.registerDownloadableScene(QString::fromLatin1(HeadTailScene::Key), &HeadTailScene::build);
    scenes.registerDownloadableScene(QString::fromLatin1(JhandiMundaScene::Key), &JhandiMundaScene::build);
    scenes.registerDownloadableScene(QString::fromLatin1(AnimalRouletteScene::Key),
                                     &AnimalRouletteScene::build);
    scenes.registerDownloadableScene(QString::fromLatin1(CarRouletteScene::Key), &CarRouletteScene::build);
    scenes.registerDownloadableScene(QString::fromLatin1(AndarBaharPlusScene::Key),
                                     &AndarBaharPlusScene::build);
    scenes.registerDownloadableScene(QString::fromLatin1(DragonTigerScene::Key), &DragonTigerScene::build);
    scenes.registerDownloadableScene(QString::fromLatin1(SevenUpDownScene::Key), &SevenUpDownScene::build);
    scenes.registerDownloadableScene(QString::fromLatin1(BaccaratScene::Key), &BaccaratScene::build);
    scenes.registerDownloadableScene(QString::fromLatin1(RedBlackScene::Key), &RedBlackScene::build);
    scenes.registerDownloadableScene(QString::fromLatin1(JackpotTeenPattiScene::Key),
                                     &JackpotTeenPattiScene::build);
}

} // namespace roundtables
