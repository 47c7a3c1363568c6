#include "app/StartScene.h"

#include "app/LayerScenes.h"

#include "account/ImageUtil.h"
#include "account/SpriteManager.h"
#include "core/boot/BootScene.h"
#include "core/boot/ContentSystem.h"
#include "core/config/DeploymentSettings.h"
#include "core/network/APIManager.h"
#include "core/scenes/InternetMonitor.h"
#include "core/scenes/SceneLoader.h"
#include "core/scenes/SceneLoaderWindows.h"
#include "engine/content/ContentCache.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"

#include <QCoreApplication>
#include <QUrl>

namespace app {

namespace {

// One line each, small and amber, along the top of the boot screen.
void showNotices(const QStringList& notices) {
    engine::GameObject* canvas = engine::Engine::instance().findPath(QStringLiteral("Canvas"));
    if (notices.isEmpty() || !canvas)
        return;
    engine::GameObject* object = engine::GameObject::create(QStringLiteral("SettingsNotice"), canvas,
                                                            engine::GameObject::TransformKind::Rect);
    engine::RectTransform* rect = object->rectTransform();
    rect->setAnchorMin(QVector2D(0.0f, 1.0f));
    rect->setAnchorMax(QVector2D(1.0f, 1.0f));
    const float lineHeight = 26.0f;
    const float height = lineHeight * float(notices.size()) + 16.0f;
    rect->setAnchoredPosition(QVector2D(0.0f, -height / 2.0f));
    rect->setSizeDelta(QVector2D(-32.0f, height));
    auto* text = object->addComponent<engine::Text>();
    text->setText(notices.join('\n'));
    text->setFontSize(20);
    text->setAlignment(engine::TextAnchor::UpperLeft);
    text->setColor(QColor(255, 193, 7));
    text->setRaycastTarget(false);
}

} // namespace

void buildStartScene(const QString& contentFolder, const QStringList& notices) {
    engine::SceneManager& scenes = engine::Engine::instance().scenes();
    // The boot scene first: build index 0, the scene the app opens with.
    scenes.registerScene(core::BootScene::name(), &core::BootScene::build);
    for (const QString& name : core::BootScene::startOverNames())
        scenes.registerScene(name, &core::BootScene::build);
    // Then every layer's downloadable scenes, as the layers declare them.
    registerLayerScenes(scenes);

    const core::DeploymentSettings& deployment = core::DeploymentSettings::current();
    auto* content =
        new engine::ContentCache(QUrl(deployment.contentHost), contentFolder, QCoreApplication::instance());
    content->setLocalContent(deployment.localContent);
    core::ContentSystem::install(content);

    // The process-wide services, kept across every scene load.
    engine::GameObject* services = engine::GameObject::create(QStringLiteral("Services"));
    services->addComponent<core::APIManager>();
    core::SceneLoaderWindows::build(*services->addComponent<core::SceneLoader>());
    services->addComponent<core::InternetMonitor>();
    services->addComponent<account::ImageUtil>();
    services->addComponent<account::SpriteManager>();

    // One frame without game time activates it, so the first command already sees the boot screen.
    scenes.loadSceneAsync(core::BootScene::name());
    engine::Engine::instance().step(0.0f);
    showNotices(notices);
}

} // namespace app
