/*
 * Turns button calls into scene changes. Most go through SceneLoader, as packaged or downloadable
 * scenes, while Ludo asks the engine's scene manager directly. Ludo's choice of scene rests on a
 * static flag, which all instances share and which outlives the scene holding them.
 */
#include "core/scenes/GameSelection.h"

#include "core/scenes/SceneLoader.h"
#include "core/ui/CommonUtil.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"

namespace core {

void GameSelection::loadscene(int) {
    loaddynamicscenebyname(QStringLiteral("HomePage"));
}

void GameSelection::loadscenebyname(const QString& scenename) {
    SceneLoader::openPackaged(scenename);
}

void GameSelection::loaddynamicscenebyname(const QString& scenename) {
    SceneLoader::openDownloadable(scenename);
}

void GameSelection::openLudo() {
    engine::SceneManager& scenes = engine::Engine::instance().scenes();
    if (!s_ludoloaded) {
        CommonUtil::showToast(QStringLiteral("Loading..."));
        s_ludoloaded = true;
        scenes.loadSceneAsync(QStringLiteral("LoginSplash"));
    } else {
        scenes.loadSceneAsync(QStringLiteral("MenuScene"));
    }
}

void GameSelection::openPractice() {
    engine::PreferenceStore::setString(QStringLiteral("Getpointplayer"), QStringLiteral("2"));
    engine::PreferenceStore::setString(QStringLiteral("Getpointboot"), QStringLiteral("00"));
    // The table settings are stored before the scene is opened, so they are already in place when
    // it loads.
    engine::PreferenceStore::save();
    SceneLoader::openDownloadable(QStringLiteral("Rummy_13"));
}

void GameSelection::practiceRummy() {
    openPractice();
}

void GameSelection::practicePoker() {
    openPractice();
}

void GameSelection::showComingSoon() {
    CommonUtil::showToast(QStringLiteral("Coming Soon"));
}

} // namespace core
