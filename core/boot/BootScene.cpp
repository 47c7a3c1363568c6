/*
 * Builds the first screen in code, then the objects that work behind it. The visible parts come
 * first because the loading controller is handed references to them. The update check, the sound
 * service and the loader settings each get an object of their own, separate from the canvas.
 */
#include "core/boot/BootScene.h"

#include "core/audio/AudioManager.h"
#include "core/boot/AddressableUpdater.h"
#include "core/boot/BootEmblem.h"
#include "core/boot/LoadingManager.h"
#include "core/build/SceneLayout.h"
#include "core/build/SceneStyle.h"
#include "core/build/UiFactory.h"
#include "core/config/DeploymentSettings.h"
#include "core/ui/LoaderUtil.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ProceduralArt.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace core {

namespace TypeSize = SceneStyle::TypeSize;

namespace {

// A bar with round ends: its track and its fill drawn as pills of their colours.
void roundBar(engine::Slider* bar) {
    // The radius of 9 used below is half of this height, which makes the ends full half circles.
    // The height is also the 18 that barAt gives the bars, so change the three together.
    const QSize pill(400, 18);
    const auto paint = [&pill](engine::GameObject* object, const QColor& color) {
        auto* image = object->getComponent<engine::Image>();
        image->setSprite(engine::ProceduralArt::panel(pill, color, 9.0f));
        // The sprite already has its colour painted in, and a white tint leaves it unchanged.
        image->setColor(Qt::white);
    };
    paint(bar->gameObject(), SceneStyle::BarTrack);
    paint(bar->fillRect()->gameObject(), SceneStyle::BarFill);
}

} // namespace

void BootScene::build() {
    // The boot screen opens before any content is there, so it has no scene data: everything is placed here.
    const SceneLayout noData;
    const UiFactory ui(noData);
    engine::GameObject* canvas = ui.canvas(QStringLiteral("Canvas"), SceneStyle::BootBackground);

    // The size is that of the emblem's own 480 x 240 drawing, which keeps its proportions.
    ui.node(canvas, QStringLiteral("Emblem"), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 110.0f}, {480.0f, 240.0f}})
        ->addComponent<engine::Image>()
        ->setSprite(BootEmblem::picture());
    engine::Text* title = ui.text(
        ui.node(canvas, QStringLiteral("Title"), {{0.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, -60.0f}, {0.0f, 80.0f}}),
        TypeSize::Display);
    title->setText(QStringLiteral("Loading"));

    // The width follows the parent: anchors at 0.2 and 0.8 with no extra width make a bar 600 wide
    // in a parent 1000 wide. Only the vertical position differs between the two bars.
    const auto barAt = [](float y) {
        return Placement{{0.2f, 0.0f}, {0.8f, 0.0f}, {0.0f, y}, {0.0f, 18.0f}};
    };
    engine::Slider* cachedBar = ui.bar(canvas, QStringLiteral("Slider"), barAt(60.0f));

    engine::GameObject* panel =
        ui.node(canvas, QStringLiteral("Panel"), {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 80.0f}, {0.0f, 120.0f}});
    engine::Slider* progressBar = ui.bar(panel, QStringLiteral("ProgressBar"), barAt(40.0f));
    engine::Text* progressText = ui.text(ui.node(panel, QStringLiteral("ProgressText"),
                                                 {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 80.0f}, {0.0f, 40.0f}}),
                                         TypeSize::Large);
    // The progress bar and its text are children of the panel, so this one call hides them as
    // well.
    panel->setActive(false);
    for (engine::Slider* bar : {cachedBar, progressBar})
        roundBar(bar);

    engine::GameObject* controller = engine::GameObject::create(QStringLiteral("LoadingManager"));
    auto* loading = controller->addComponent<LoadingManager>();
    // The references are filled in after addComponent has returned, so nothing that runs inside
    // that call may count on them.
    loading->panel = panel;
    loading->progressBar = progressBar;
    loading->progressText = progressText;
    loading->slider = cachedBar;

    engine::GameObject::create(QStringLiteral("AddressableUpdater"))->addComponent<AddressableUpdater>();
    // The sound service opens with the app and stays; its background track plays on a source of its own.
    engine::GameObject* audio = engine::GameObject::create(QStringLiteral("AudioManager"));
    // A child of the service's object, so the music source stays with the service across scene
    // loads, apart from the effect sources that join the parent.
    engine::GameObject* music = engine::GameObject::create(QStringLiteral("BackgroundMusic"), audio);
    audio->addComponent<AudioManager>()->bgAudioSource = music->addComponent<engine::AudioSource>();
    // ContentSystem::loadUsingLocal reads this flag through the LoaderUtil instance, so the
    // deployment's setting decides here whether later fetches download anything.
    engine::GameObject::create(QStringLiteral("LoaderUtil"))->addComponent<LoaderUtil>()->loadUsingLocal =
        DeploymentSettings::current().localContent;
}

} // namespace core
