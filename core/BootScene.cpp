/*
 * Builds the boot screen in code and creates the objects that run it. The visible parts come
 * first, because LoadingManager is then given pointers to the panel, both bars and the progress
 * text. The updater and LoaderUtil get objects of their own, outside the canvas.
 */
#include "core/BootScene.h"

#include "core/AddressableUpdater.h"
#include "core/DeploymentSettings.h"
#include "core/LoaderUtil.h"
#include "core/LoadingManager.h"
#include "core/SceneLayout.h"
#include "core/SceneStyle.h"
#include "core/UiFactory.h"
#include "engine/GameObject.h"
#include "engine/Slider.h"
#include "engine/Text.h"

namespace TypeSize = SceneStyle::TypeSize;

void BootScene::Build() {
    // The boot screen opens before any content is there, so it has no scene data: everything is placed here.
    const SceneLayout noData;
    const UiFactory ui(noData);
    GameObject* canvas = ui.canvas(QStringLiteral("Canvas"), SceneStyle::BootBackground);

    Text* title = ui.text(
        ui.node(canvas, QStringLiteral("Title"), {{0.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, 60.0f}, {0.0f, 80.0f}}),
        TypeSize::Display);
    title->setText(QStringLiteral("Loading"));

    // Both bars share this placement and differ only in y: 60 for the one on the canvas, 40 for
    // the one inside the panel.
    const auto barAt = [](float y) {
        return Placement{{0.2f, 0.0f}, {0.8f, 0.0f}, {0.0f, y}, {0.0f, 18.0f}};
    };
    Slider* cachedBar = ui.bar(canvas, QStringLiteral("Slider"), barAt(60.0f));

    GameObject* panel =
        ui.node(canvas, QStringLiteral("Panel"), {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 80.0f}, {0.0f, 120.0f}});
    Slider* progressBar = ui.bar(panel, QStringLiteral("ProgressBar"), barAt(40.0f));
    Text* progressText = ui.text(ui.node(panel, QStringLiteral("ProgressText"),
                                         {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 80.0f}, {0.0f, 40.0f}}),
                                 TypeSize::Large);
    // Hidden once its bar and text are built. Build does not show it again; LoadingManager
    // receives the pointer below.
    panel->setActive(false);

    GameObject* controller = GameObject::create(QStringLiteral("LoadingManager"));
    auto* loading = controller->addComponent<LoadingManager>();
    loading->panel = panel;
    loading->progressBar = progressBar;
    loading->progressText = progressText;
    loading->slider = cachedBar;

    GameObject::create(QStringLiteral("AddressableUpdater"))->addComponent<AddressableUpdater>();
    // ContentSystem::loadUsingLocal reads this flag as one of its two sources, so the deployment's
    // choice takes effect even when no cache is installed.
    GameObject::create(QStringLiteral("LoaderUtil"))->addComponent<LoaderUtil>()->LoadUsingLocal =
        DeploymentSettings::current().localContent;
}
