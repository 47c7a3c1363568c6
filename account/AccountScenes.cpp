#include "account/AccountScenes.h"

#include "account/HomePageScene.h"
#include "account/LoginRegisterScene.h"
#include "engine/SceneManager.h"

void AccountScenes::registerWith(SceneManager& scenes) {
    scenes.registerDownloadableScene(QString::fromLatin1(LoginRegisterScene::Key),
                                     &LoginRegisterScene::build);
    scenes.registerDownloadableScene(QString::fromLatin1(HomePageScene::Key), &HomePageScene::build);
}
