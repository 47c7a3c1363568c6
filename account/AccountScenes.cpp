/*
 * Registers the login and home scenes with the scene manager, pairing each key with the address of
 * a build function; neither builder is called here.
 */
#include "account/AccountScenes.h"

#include "account/HomePageScene.h"
#include "account/LoginRegisterScene.h"
#include "engine/scene/SceneManager.h"

namespace account {

void AccountScenes::registerWith(engine::SceneManager& scenes) {
    scenes.registerDownloadableScene(QString::fromLatin1(LoginRegisterScene::Key),
                                     &LoginRegisterScene::build);
    scenes.registerDownloadableScene(QString::fromLatin1(HomePageScene::Key), &HomePageScene::build);
}

} // namespace account
