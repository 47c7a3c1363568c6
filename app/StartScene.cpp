#include "app/StartScene.h"

#include "account/AccountScenes.h"
#include "account/ImageUtil.h"
#include "account/SpriteManager.h"
#include "core/boot/BootScene.h"
#include "core/boot/ContentSystem.h"
#include "core/config/DeploymentSettings.h"
#include "core/network/APIManager.h"
#include "core/scenes/InternetMonitor.h"
#include "core/scenes/SceneLoader.h"
#include "engine/content/ContentCache.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace app {

namespace {

// Beside the preference store in the user's data folder, else in the system's cache folder.
QString contentCacheFolder() {
    const QString store = engine::PreferenceStore::filePath();
    const QString base = store.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
                                         : QFileInfo(store).absolutePath();
    return QDir(base).filePath(QStringLiteral("content"));
}

} // namespace

void buildStartScene() {
    engine::SceneManager& scenes = engine::Engine::instance().scenes();
    // The boot scene first: build index 0, the scene the app opens with.
    scenes.registerScene(core::BootScene::name(), &core::BootScene::build);
    account::AccountScenes::registerWith(scenes);

    const core::DeploymentSettings& deployment = core::DeploymentSettings::current();
    auto* content = new engine::ContentCache(QUrl(deployment.contentHost), contentCacheFolder(),
                                             QCoreApplication::instance());
    content->setLocalContent(deployment.localContent);
    core::ContentSystem::install(content);

    // The process-wide services, kept across every scene load.
    engine::GameObject* services = engine::GameObject::create(QStringLiteral("Services"));
    services->addComponent<core::APIManager>();
    services->addComponent<core::SceneLoader>();
    services->addComponent<core::InternetMonitor>();
    services->addComponent<account::ImageUtil>();
    services->addComponent<account::SpriteManager>();

    // One frame without game time activates it, so the first command already sees the boot screen.
    scenes.loadSceneAsync(core::BootScene::name());
    engine::Engine::instance().step(0.0f);
}

} // namespace app
