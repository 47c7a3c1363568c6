/*
 * Assembles widgets from engine objects and components, taking their rectangles, captions and
 * colours from the scene data. Most methods create an object under its parent, let place() look up
 * its rectangle by path, then add components and inner children that fill it. The object's names
 * are thus the keys into the data: renaming or reparenting a widget changes what it finds. Sizes
 * are read back from the placed object to draw art and lay out parts, so placement comes before
 * everything else.
 */
#include "core/build/UiFactory.h"

#include "core/build/ControlArt.h"

#include "core/Log.h"
#include "engine/render/ProceduralArt.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace core {

namespace TypeSize = SceneStyle::TypeSize;

namespace {

// Leaves the pivot alone, so the position is the offset of whatever pivot the object already has.
void place(engine::RectTransform* rect, const Placement& placement) {
    rect->setAnchorMin(placement.anchorMin);
    rect->setAnchorMax(placement.anchorMax);
    rect->setAnchoredPosition(placement.position);
    rect->setSizeDelta(placement.size);
}

void stretch(engine::RectTransform* rect, float inset = 0.0f) {
    // The size delta counts both sides, hence the doubling: an inset of 10 gives -20, and a parent
    // of 200 by 50 leaves 180 by 30, centred when the pivot is at the centre.
    place(rect, {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {-2.0f * inset, -2.0f * inset}});
}

} // namespace

void fitCaption(engine::Text* caption) {
    caption->setFitToBox(true);
    caption->setMinFontSize(TypeSize::Smallest);
}

engine::GameObject* UiFactory::canvas(const QString& name, const QColor& background) const {
    engine::GameObject* root =
        engine::GameObject::create(name, nullptr, engine::GameObject::TransformKind::Rect);
    root->addComponent<engine::Canvas>();
    fill(root, QStringLiteral("Background"))
        ->addComponent<engine::Image>()
        ->setColor(m_layout.color("background", background));
    return root;
}

engine::GameObject* UiFactory::node(engine::GameObject* parent, const QString& name) const {
    engine::GameObject* object =
        engine::GameObject::create(name, parent, engine::GameObject::TransformKind::Rect);
    // The object needs its parent by now, as the lookup uses its whole path and not just its name.
    place(object);
    return object;
}

engine::GameObject* UiFactory::node(engine::GameObject* parent, const QString& name,
                                    const Placement& placement) const {
    engine::GameObject* object =
        engine::GameObject::create(name, parent, engine::GameObject::TransformKind::Rect);
    // Qualified because inside the class the plain name finds the member place(), which takes an
    // object and asks the scene data. This overload does not consult the data, so a missing entry
    // is not logged either.
    core::place(object->rectTransform(), placement);
    return object;
}

engine::GameObject* UiFactory::fill(engine::GameObject* parent, const QString& name) const {
    engine::GameObject* object =
        engine::GameObject::create(name, parent, engine::GameObject::TransformKind::Rect);
    // Sized by its parent alone: inner parts such as "Text" or "Checkmark" need no entry in the
    // scene data.
    stretch(object->rectTransform());
    return object;
}

engine::Image* UiFactory::image(engine::GameObject* parent, const QString& name, const QColor& color) const {
    auto* image = node(parent, name)->addComponent<engine::Image>();
    image->setColor(color);
    return image;
}

engine::Image* UiFactory::panel(engine::GameObject* parent, const QString& name) const {
    engine::Image* image = this->image(parent, name, Qt::white);
    // The sprite is drawn for the size the node was just given, with fractions cut off (300.7
    // becomes 300). Resizing the panel afterwards does not redraw it.
    const QVector2D size = image->rectTransform()->sizeDelta();
    image->setSprite(engine::ProceduralArt::panel(QSize(int(size.x()), int(size.y())),
                                                  m_layout.color("panel", SceneStyle::Panel)));
    return image;
}

engine::Text* UiFactory::label(engine::GameObject* parent, const QString& name, int fontSize,
                               engine::TextAnchor alignment) const {
    return text(node(parent, name), fontSize, alignment);
}

engine::Text* UiFactory::text(engine::GameObject* object, int fontSize, engine::TextAnchor alignment) const {
    auto* text = object->addComponent<engine::Text>();
    text->setFontSize(fontSize);
    text->setAlignment(alignment);
    text->setColor(m_layout.color("text", SceneStyle::Text));
    // Looked up by the object's own path, so the object must already hang in its scene under its
    // final name.
    text->setText(m_layout.text(pathOf(object)));
    fitCaption(text);
    return text;
}

engine::Button* UiFactory::button(engine::GameObject* parent, const QString& name,
                                  std::function<void()> onClick) const {
    engine::GameObject* object = node(parent, name);
    // As for a panel, the art is drawn to the placed size, so node() has to come first.
    const QVector2D size = object->rectTransform()->sizeDelta();
    object->addComponent<engine::Image>()->setSprite(engine::ProceduralArt::button(
        QSize(int(size.x()), int(size.y())), m_layout.color("button", SceneStyle::Accent)));
    auto* button = object->addComponent<engine::Button>();
    // An empty function is not registered, since calling one throws; a button may therefore be
    // made without an action.
    if (onClick)
        button->onClick.addListener(std::move(onClick));
    auto* caption = fill(object, QStringLiteral("Text"))->addComponent<engine::Text>();
    caption->setFontSize(TypeSize::Medium);
    caption->setAlignment(engine::TextAnchor::MiddleCenter);
    caption->setColor(m_layout.color("buttonText", SceneStyle::Text));
    // The caption is keyed by the button's path, not by that of its "Text" child, so the data
    // needs one entry for the whole button.
    caption->setText(m_layout.text(pathOf(object)));
    // Keeps the caption out of hit tests, so that a press on the letters lands on the button's
    // image below.
    caption->setRaycastTarget(false);
    // Replaces the full stretch from fill() with one that keeps the letters off the button's
    // edges.
    stretch(caption->rectTransform(), SceneStyle::CaptionInset);
    fitCaption(caption);
    return button;
}

engine::InputField* UiFactory::input(engine::GameObject* parent, const QString& name,
                                     engine::InputField::ContentType type) const {
    engine::GameObject* object = node(parent, name);
    auto* well = object->addComponent<engine::Image>();
    well->setSprite(ControlArt::inputField());
    well->setColor(m_layout.color("inputBackground", SceneStyle::InputBackground));
    auto* placeholder = fill(object, QStringLiteral("Placeholder"))->addComponent<engine::Text>();
    placeholder->setFontSize(TypeSize::Body);
    placeholder->setAlignment(engine::TextAnchor::MiddleLeft);
    // The data's text for the input itself goes here; the "Text" child is given no caption, as it
    // is for what the player types.
    placeholder->setText(m_layout.text(pathOf(object)));
    placeholder->setColor(m_layout.color("placeholdercolor", SceneStyle::Placeholder));
    placeholder->setRaycastTarget(false);
    auto* text = fill(object, QStringLiteral("Text"))->addComponent<engine::Text>();
    text->setFontSize(TypeSize::Body);
    text->setAlignment(engine::TextAnchor::MiddleLeft);
    // Keeps the typed text on one line however long it grows; it is not shrunk to fit, unlike
    // captions.
    text->setWrap(false);
    text->setColor(m_layout.color("inputcolor", SceneStyle::InputText));
    text->setRaycastTarget(false);
    // Both texts get the same inset, so typed text starts where the placeholder did.
    for (engine::Text* inner : {placeholder, text})
        stretch(inner->rectTransform(), SceneStyle::Inset);
    // Added once both texts exist, since the field is handed pointers to them.
    auto* field = object->addComponent<engine::InputField>();
    field->setContentType(type);
    field->setTextComponent(text);
    field->setPlaceholder(placeholder);
    return field;
}

engine::Toggle* UiFactory::toggle(engine::GameObject* parent, const QString& name, bool on,
                                  ToggleLook look) const {
    engine::GameObject* object = node(parent, name);
    // The toggle's height sets the size of its box; the rest of its width is left to the caption.
    const float side = float(object->rectTransform()->sizeDelta().y());
    auto* box = engine::GameObject::create(QStringLiteral("Background"), object,
                                           engine::GameObject::TransformKind::Rect)
                    ->addComponent<engine::Image>();
    const QColor accent = m_layout.color("button", SceneStyle::Accent);
    // A switch is wider than it is tall; its caption follows it as a check box's does.
    const float width = look == ToggleLook::Switch ? side * SwitchAspect : side;
    box->setSprite(look == ToggleLook::Switch ? ControlArt::switchOff() : ControlArt::checkBox());
    engine::RectTransform* boxRect = box->rectTransform();
    // Anchors and pivot share the left middle, so the box grows rightward from the toggle's left
    // edge and stays centred in its height.
    boxRect->setAnchorMin({0.0f, 0.5f});
    boxRect->setAnchorMax({0.0f, 0.5f});
    boxRect->setPivot({0.0f, 0.5f});
    boxRect->setSizeDelta({width, side});
    // Fills the whole box, so the art for "on" lies exactly over the art for "off".
    auto* check = fill(box->gameObject(), QStringLiteral("Checkmark"))->addComponent<engine::Image>();
    check->setSprite(look == ToggleLook::Switch ? ControlArt::switchOn(accent)
                                                : ControlArt::checkMark(accent));
    check->setRaycastTarget(false);
    auto* caption = fill(object, QStringLiteral("Label"))->addComponent<engine::Text>();
    caption->rectTransform()->setAnchorMin({0.0f, 0.0f});
    // The caption takes what is left beside the box. If the box and gap take 40 of a toggle 200
    // wide, the size delta of -40 leaves 160, and moving the centre right by half of 40 makes it
    // run from 40 to 200. Changing one of the two numbers without the other makes it overlap the
    // box or overrun the right edge.
    caption->rectTransform()->setAnchoredPosition({(width + SceneStyle::Inset) / 2.0f, 0.0f});
    caption->rectTransform()->setSizeDelta({-(width + SceneStyle::Inset), 0.0f});
    caption->setFontSize(TypeSize::Small);
    caption->setAlignment(engine::TextAnchor::MiddleLeft);
    caption->setColor(m_layout.color("text", SceneStyle::Text));
    caption->setText(m_layout.text(pathOf(object)));
    fitCaption(caption);
    auto* toggle = object->addComponent<engine::Toggle>();
    toggle->setTargetGraphic(box);
    toggle->setGraphic(check);
    // Set after the graphic is attached, and without raising a change event for what is only the
    // starting state.
    toggle->setIsOnWithoutNotify(on);
    return toggle;
}

engine::GameObject* UiFactory::scrollList(engine::GameObject* parent, const QString& name,
                                          ScrollList::Axis axis) const {
    // The node is placed before the list is built because ScrollList measures it; if the data has
    // no rectangle for it, the default size is what gets measured.
    return ScrollList::rows(node(parent, name), axis);
}

engine::GridLayoutGroup* UiFactory::scrollGrid(engine::GameObject* parent, const QString& name,
                                               ScrollList::Axis axis, const QSizeF& cell,
                                               const QSizeF& spacing) const {
    return ScrollList::grid(node(parent, name), axis, cell, spacing);
}

engine::Slider* UiFactory::bar(engine::GameObject* parent, const QString& name,
                               const Placement& placement) const {
    engine::GameObject* object = node(parent, name, placement);
    // The colours come straight from SceneStyle and the rectangle from the caller, so a bar asks
    // nothing of the scene data.
    object->addComponent<engine::Image>()->setColor(SceneStyle::BarTrack);
    engine::GameObject* fillObject = fill(object, QStringLiteral("Fill"));
    fillObject->addComponent<engine::Image>()->setColor(SceneStyle::BarFill);
    auto* slider = object->addComponent<engine::Slider>();
    slider->setInteractable(false);
    // From here the slider drives the fill's rectangle, so its extent should be changed through
    // the value and not by hand.
    slider->setFillRect(fillObject->rectTransform());
    slider->setValueWithoutNotify(0.0f);
    return slider;
}

QString UiFactory::pathOf(const engine::GameObject* object) const {
    const QString path = object->path();
    const qsizetype slash = path.indexOf(u'/');
    // Drops the root's name: "Canvas/Panel/Title" becomes "Panel/Title", so the same data serves a
    // root of another name. The root itself has no slash and gives the empty path.
    return slash < 0 ? QString() : path.mid(slash + 1);
}

void UiFactory::place(engine::GameObject* object) const {
    const QString path = pathOf(object);
    const std::optional<QRectF> rect = m_layout.rect(path);
    // A missing rectangle is not fatal: the object keeps the transform it was created with and the
    // widget is still built.
    if (!rect) {
        qCWarning(lcCore) << "the scene data places nothing at" << path;
        return;
    }
    engine::RectTransform* transform = object->rectTransform();
    // The rectangle's x and y are used as the offset from the anchors, not as a top left corner.
    // Anchors and pivot are left as created.
    transform->setAnchoredPosition({float(rect->x()), float(rect->y())});
    transform->setSizeDelta({float(rect->width()), float(rect->height())});
}

} // namespace core
