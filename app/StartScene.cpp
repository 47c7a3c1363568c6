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
#include "engine/RectTransform.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"

#include <QCoreApplication>
#include <QUrl>

namespace {

// One line each, small and amber, along the top of the boot screen.
void showNotices(const QStringList& notices) {
    GameObject* canvas = Engine::instance().findPath(QStringLiteral("Canvas"));
    if (notices.isEmpty() || !canvas)
        return;
    GameObject* object =
        GameObject::create(QStringLiteral("SettingsNotice"), canvas, GameObject::TransformKind::Rect);
    RectTransform* rect = object->rectTransform();
    rect->setAnchorMin(QVector2D(0.0f, 1.0f));
    rect->setAnchorMax(QVector2D(1.0f, 1.0f));
    const float lineHeight = 26.0f;
    const float height = lineHeight * float(notices.size()) + 16.0f;
    rect->setAnchoredPosition(QVector2D(0.0f, -height / 2.0f));
    rect->setSizeDelta(QVector2D(-32.0f, height));
    auto* text = object->addComponent<Text>();
    text->setText(notices.join('\n'));
    text->setFontSize(20);
    text->setAlignment(TextAnchor::UpperLeft);
    text->setColor(QColor(255, 193, 7));
    text->setRaycastTarget(false);
}

} // namespace

void buildStartScene(const QString& contentFolder, const QStringList& notices) {
    SceneManager& scenes = Engine::instance().scenes();
    // The boot scene first: build index 0, the scene the app opens with.
    scenes.registerScene(BootScene::name(), &BootScene::Build);
    AccountScenes::registerWith(scenes);

    const DeploymentSettings& deployment = DeploymentSettings::current();
    auto* content =
        new ContentCache(QUrl(deployment.contentHost), contentFolder, QCoreApplication::instance());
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
    showNotices(notices);
}
