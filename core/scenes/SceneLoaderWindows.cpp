/*
 * Builds the loader's user interface in code, as a tree of objects under one canvas. The small
 * helpers each create or dress one object: node() and fullScreen() place it, image(), label() and
 * panel() give it something to draw. loadingWindow() and noInternetPanel() combine them, and
 * build() hands both results to the loader. Whether a part takes taps is decided image by image,
 * which is what separates the two windows: the loading window lets taps through, the no-internet
 * panel stops them.
 */
#include "core/scenes/SceneLoaderWindows.h"

#include "core/build/SceneStyle.h"
#include "core/scenes/SceneLoader.h"
#include "engine/render/ProceduralArt.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "slotkit/GuiController.h"
#include "slotkit/GuiFader_v2.h"
#include "slotkit/PopUpsController.h"
#include "slotkit/SimpleSlider.h"

namespace core {

namespace {

// Black at alpha 150 of 255, about 59 % opaque, so the scene behind stays visible.
const QColor Dimmer(0, 0, 0, 150);
const QColor PanelColor(31, 58, 96);
constexpr float FadeSeconds = 0.15f;

// Creates a child of fixed size and leaves its anchors at their defaults, so position is an offset
// from them.
engine::GameObject* node(engine::GameObject* parent, const QString& name, const QVector2D& position,
                         const QVector2D& size) {
    engine::GameObject* object =
        engine::GameObject::create(name, parent, engine::GameObject::TransformKind::Rect);
    engine::RectTransform* rect = object->rectTransform();
    rect->setAnchoredPosition(position);
    rect->setSizeDelta(size);
    return object;
}

// Creates a child that fills its parent: the anchors span it from corner to corner, and a size
// delta of zero adds nothing to that. Inside the 420 by 20 bar the result is 420 by 20, and it
// follows the parent when that is resized.
engine::GameObject* fullScreen(engine::GameObject* parent, const QString& name) {
    engine::GameObject* object =
        engine::GameObject::create(name, parent, engine::GameObject::TransformKind::Rect);
    engine::RectTransform* rect = object->rectTransform();
    rect->setAnchorMin(QVector2D(0.0f, 0.0f));
    rect->setAnchorMax(QVector2D(1.0f, 1.0f));
    rect->setSizeDelta(QVector2D(0.0f, 0.0f));
    return object;
}

// Returns the image so that the caller can go on to set a sprite or a fill on it.
engine::Image* image(engine::GameObject* object, const QColor& color, bool takesTaps) {
    auto* picture = object->addComponent<engine::Image>();
    picture->setColor(color);
    picture->setRaycastTarget(takesTaps);
    return picture;
}

void label(engine::GameObject* object, const QString& text, int size) {
    auto* line = object->addComponent<engine::Text>();
    line->setText(text);
    line->setFontSize(size);
    line->setColor(SceneStyle::Text);
    line->setAlignment(engine::TextAnchor::MiddleCenter);
    // Text never takes the tap itself; that is left to the images behind it.
    line->setRaycastTarget(false);
}

// The sprite is drawn at the panel's own size, with fractions cut off. PanelColor is part of the
// sprite, so the image's own colour is plain white.
engine::GameObject* panel(engine::GameObject* parent, const QVector2D& size, bool takesTaps) {
    engine::GameObject* object = node(parent, QStringLiteral("Panel"), QVector2D(0.0f, 0.0f), size);
    image(object, Qt::white, takesTaps)
        ->setSprite(engine::ProceduralArt::panel(QSize(int(size.x()), int(size.y())), PanelColor));
    return object;
}

// Builds the tree from the outside in: dimmed screen, box, title, then the bar with its fill.
// Returns the controller because the loader keeps its template as a PopUpsController reference.
slotkit::PopUpsController* loadingWindow(engine::GameObject* templates) {
    engine::GameObject* window = fullScreen(templates, QStringLiteral("LoadGroup"));
    image(window, Dimmer, false);
    // Neither the screen nor the box, bar or fill takes taps; one of them doing so would block the
    // scene opening underneath.
    engine::GameObject* box = panel(window, QVector2D(520.0f, 200.0f), false);
    label(node(box, QStringLiteral("Title"), QVector2D(0.0f, 36.0f), QVector2D(440.0f, 50.0f)),
          QStringLiteral("Loading..."), SceneStyle::TypeSize::Title);

    engine::GameObject* bar =
        node(box, QStringLiteral("Slider"), QVector2D(0.0f, -38.0f), QVector2D(420.0f, 20.0f));
    image(bar, SceneStyle::BarTrack, false);
    engine::GameObject* fill = fullScreen(bar, QStringLiteral("Fill"));
    engine::Image* fillImage = image(fill, SceneStyle::BarFill, false);
    // A horizontal fill shows only a share of the image: at 0.5, 210 of the bar's 420 units. It
    // starts empty.
    fillImage->setType(engine::Image::Type::Filled);
    fillImage->setFillMethod(engine::Image::FillMethod::Horizontal);
    fillImage->setFillAmount(0.0f);
    // loadRoutine() searches the window for a PSlider to drive, so the slider component has to sit
    // somewhere below the window.
    bar->addComponent<slotkit::SimpleSlider>()->fillImage = fillImage;

    auto* controller = window->addComponent<slotkit::PopUpsController>();
    auto* fader = window->addComponent<slotkit::GuiFader_v2>();
    fader->winOptions.inFadeAnim.time = FadeSeconds;
    fader->winOptions.outFadeAnim.time = FadeSeconds;
    return controller;
}

// Both the dimmed screen and the box take taps, so nothing under the panel can be pressed while it
// shows.
engine::GameObject* noInternetPanel(engine::GameObject* canvas) {
    engine::GameObject* screen = fullScreen(canvas, QStringLiteral("InternetPenal"));
    image(screen, Dimmer, true);
    engine::GameObject* box = panel(screen, QVector2D(560.0f, 220.0f), true);
    label(node(box, QStringLiteral("Title"), QVector2D(0.0f, 40.0f), QVector2D(500.0f, 50.0f)),
          QStringLiteral("No Internet Connection!"), SceneStyle::TypeSize::Title);
    label(node(box, QStringLiteral("Message"), QVector2D(0.0f, -30.0f), QVector2D(500.0f, 60.0f)),
          QStringLiteral("Please check your connection."), SceneStyle::TypeSize::Body);
    // Hidden from the start; the loader's internet handlers switch it on and off.
    screen->setActive(false);
    return screen;
}

} // namespace

// The canvas has no parent and is kept across loads, so the references stored in the loader stay
// valid when scenes change.
void SceneLoaderWindows::build(SceneLoader& loader) {
    engine::GameObject* canvas = engine::GameObject::create(QStringLiteral("LoaderCanvas"), nullptr,
                                                            engine::GameObject::TransformKind::Rect);
    engine::Object::dontDestroyOnLoad(canvas);
    canvas->addComponent<engine::Canvas>()->setSortingOrder(sortingOrder);
    // SceneLoader::mgui() looks through the root objects for this component, so a loading window
    // can be shown even in a scene without one.
    canvas->addComponent<slotkit::GuiController>();

    engine::GameObject* templates = fullScreen(canvas, QStringLiteral("Templates"));
    // The inactive parent keeps the template itself from showing on screen.
    templates->setActive(false);
    loader.loadGroupPrefab = loadingWindow(templates);
    loader.internetPenal = noInternetPanel(canvas);
}

} // namespace core
