#include "app/StartScene.h"

#include "account/AccountScenes.h"
#include "account/ImageUtil.h"
#include "account/SpriteManager.h"
#include "core/APIManager.h"
#include "core/BootScene.h"
#include "core/ContentSystem.h"
#include "core/DeploymentSettings.h"
#include "core/InternetMonitor.h"
#include "core/SceneLoader.h"
#include "engine/ContentCache.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PreferenceStore.h"
#include "engine/SceneManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace {

// Beside the preference store in the user's data folder, else in the system's cache folder.
QString contentCacheFolder() {
    const QString store = PreferenceStore::filePath();
    const QString base = store.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
                                         : QFileInfo(store).absolutePath();
    return QDir(base).filePath(QStringLiteral("content"));
}

} // namespace

void buildStartScene() {
    SceneManager& scenes = Engine::instance().scenes();
    // The boot scene first: build index 0, the scene the app opens with.
    scenes.registerScene(BootScene::name(), &BootScene::Build);
    AccountScenes::registerWith(scenes);

    const DeploymentSettings& deployment = DeploymentSettings::current();
    auto* content =
        new ContentCache(QUrl(deployment.contentHost), contentCacheFolder(), QCoreApplication::instance());
    content->setLocalContent(deployment.localContent);
    ContentSystem::install(content);

    // The process-wide services, kept across every scene load.
    GameObject* services = GameObject::create(QStringLiteral("Services"));
    services->addComponent<APIManager>();
    services->addComponent<Torvik::SceneLoader>();
    services->addComponent<InternetMonitor>();
    services->addComponent<ImageUtil>();
    services->addComponent<SpriteManager>();

    // One frame without game time activates it, so the first command already sees the boot screen.
    scenes.loadSceneAsync(BootScene::name());
    Engine::instance().step(0.0f);
}
