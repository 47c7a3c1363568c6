/*
 * Opens the game's scenes on request. Most methods go through the scene loader's single instance
 * and do nothing but log when there is none, while OpenLudo asks the engine's scene manager
 * directly.
 */
#include "core/GameSelection.h"

#include "core/CommonUtil.h"
#include "core/Log.h"
#include "core/SceneLoader.h"
#include "engine/Engine.h"
#include "engine/PreferenceStore.h"
#include "engine/SceneManager.h"

namespace {

// May return null after logging, so callers test the result.
Torvik::SceneLoader* loader() {
    Torvik::SceneLoader* instance = Torvik::SceneLoader::Instance();
    if (!instance)
        qCWarning(lcCore) << "No scene loader to change scenes";
    return instance;
}

} // namespace

// The argument is ignored: any value leads to the home page.
void GameSelection::loadscene(int) {
    loaddynamicscenebyname(QStringLiteral("HomePage"));
}

void GameSelection::loadscenebyname(const QString& scenename) {
    if (Torvik::SceneLoader* instance = loader())
        instance->LoadScene(scenename);
}

void GameSelection::loaddynamicscenebyname(const QString& scenename) {
    if (Torvik::SceneLoader* instance = loader())
        instance->LoadDynamicScene(scenename);
}

void GameSelection::OpenLudo() {
    SceneManager& scenes = Engine::instance().scenes();
    // The first call loads LoginSplash and later ones MenuScene. The flag records that the load
    // was requested, not that it finished.
    if (!s_ludoloaded) {
        CommonUtil::ShowToast(QStringLiteral("Loading..."));
        s_ludoloaded = true;
        scenes.loadSceneAsync(QStringLiteral("LoginSplash"));
    } else {
        scenes.loadSceneAsync(QStringLiteral("MenuScene"));
    }
}

void GameSelection::openPractice() {
    // The preferences are saved before the load is requested, so the new scene can already read
    // them.
    PreferenceStore::setString(QStringLiteral("Getpointplayer"), QStringLiteral("2"));
    PreferenceStore::setString(QStringLiteral("Getpointboot"), QStringLiteral("00"));
    PreferenceStore::save();
    if (Torvik::SceneLoader* instance = loader())
        instance->LoadDynamicScene(QStringLiteral("Rummy_13"));
}

void GameSelection::PracticeRummy() {
    openPractice();
}

void GameSelection::PracticePoker() {
    openPractice();
}

void GameSelection::ShowComingSoon() {
    CommonUtil::ShowToast(QStringLiteral("Coming Soon"));
}
