#include "core/BootScene.h"

#include "core/AddressableUpdater.h"
#include "core/DeploymentSettings.h"
#include "core/LoaderUtil.h"
#include "core/LoadingManager.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Slider.h"
#include "engine/Text.h"

namespace {

GameObject* uiObject(const QString& name, GameObject* parent, QVector2D anchorMin, QVector2D anchorMax,
                     QVector2D position = {}, QVector2D size = {}) {
    GameObject* object = GameObject::create(name, parent, GameObject::TransformKind::Rect);
    RectTransform* rect = object->rectTransform();
    rect->setAnchorMin(anchorMin);
    rect->setAnchorMax(anchorMax);
    rect->setAnchoredPosition(position);
    rect->setSizeDelta(size);
    return object;
}

// A bar that shows a value and takes no input.
Slider* bar(const QString& name, GameObject* parent, float y) {
    GameObject* object = uiObject(name, parent, {0.2f, 0.0f}, {0.8f, 0.0f}, {0.0f, y}, {0.0f, 18.0f});
    object->addComponent<Image>()->setColor(QColor(255, 255, 255, 60));
    GameObject* fill = uiObject(QStringLiteral("Fill"), object, {0.0f, 0.0f}, {1.0f, 1.0f});
    fill->addComponent<Image>()->setColor(QColor(255, 193, 7));
    auto* slider = object->addComponent<Slider>();
    slider->setInteractable(false);
    slider->setFillRect(fill->rectTransform());
    slider->setValueWithoutNotify(0.0f);
    return slider;
}

} // namespace

void BootScene::Build() {
    GameObject* canvas =
        GameObject::create(QStringLiteral("Canvas"), nullptr, GameObject::TransformKind::Rect);
    canvas->addComponent<Canvas>();
    uiObject(QStringLiteral("Background"), canvas, {0.0f, 0.0f}, {1.0f, 1.0f})
        ->addComponent<Image>()
        ->setColor(QColor(18, 24, 38));

    auto* title =
        uiObject(QStringLiteral("Title"), canvas, {0.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, 60.0f}, {0.0f, 80.0f})
            ->addComponent<Text>();
    title->setText(QStringLiteral("Loading"));
    title->setFontSize(48);
    title->setAlignment(TextAnchor::MiddleCenter);
    title->setColor(Qt::white);

    Slider* cachedBar = bar(QStringLiteral("Slider"), canvas, 60.0f);

    GameObject* panel =
        uiObject(QStringLiteral("Panel"), canvas, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 80.0f}, {0.0f, 120.0f});
    Slider* progressBar = bar(QStringLiteral("ProgressBar"), panel, 40.0f);
    auto* progressText = uiObject(QStringLiteral("ProgressText"), panel, {0.0f, 0.0f}, {1.0f, 0.0f},
                                  {0.0f, 80.0f}, {0.0f, 40.0f})
                             ->addComponent<Text>();
    progressText->setFontSize(24);
    progressText->setAlignment(TextAnchor::MiddleCenter);
    progressText->setColor(Qt::white);
    panel->setActive(false);

    GameObject* controller = GameObject::create(QStringLiteral("LoadingManager"));
    auto* loading = controller->addComponent<LoadingManager>();
    loading->panel = panel;
    loading->progressBar = progressBar;
    loading->progressText = progressText;
    loading->slider = cachedBar;

    GameObject::create(QStringLiteral("AddressableUpdater"))->addComponent<AddressableUpdater>();
    GameObject::create(QStringLiteral("LoaderUtil"))->addComponent<LoaderUtil>()->LoadUsingLocal =
        DeploymentSettings::current().localContent;
}
