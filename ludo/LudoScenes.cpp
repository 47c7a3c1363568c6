/*
 * Pairs the key of each Ludo scene with the function that builds it, the offline scene through the
 * downloadable registration.
 */
#include "ludo/LudoScenes.h"

#include "engine/scene/SceneManager.h"
#include "ludo/shell/LudoOfflineScene.h"

namespace ludo {

void registerScenes(engine::SceneManager& scenes) {
    scenes.registerDownloadableScene(QString::fromLatin1(LudoOfflineScene::Key), &LudoOfflineScene::build);
    scenes.registerScene(QStringLiteral("LoginSplash"), &LudoEntryScene::buildLoginSplash);
    scenes.registerScene(QStringLiteral("MenuScene"), &LudoEntryScene::buildMenuScene);
}

} // namespace ludo
