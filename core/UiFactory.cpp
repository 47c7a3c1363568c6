/*
 * Builds interface objects under a canvas and takes their rectangles, captions and most colours
 * from the scene layout. Each widget starts as an object created under its parent, because its
 * path in the hierarchy is the key to its data; components are added once it is placed. Inner
 * parts such as captions and checkmarks are stretched or positioned in code and need no rectangle
 * of their own. The factory holds the layout by reference, so the layout must outlive it.
 */
#include "core/UiFactory.h"

#include "account/Log.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/ProceduralArt.h"
#include "engine/RectTransform.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/Toggle.h"

namespace TypeSize = SceneStyle::TypeSize;

namespace {

void place(RectTransform* rect, const Placement& placement) {
    rect->setAnchorMin(placement.anchorMin);
    rect->setAnchorMax(placement.anchorMax);
    rect->setAnchoredPosition(placement.position);
    rect->setSizeDelta(placement.size);
}

// With the anchors on the parent's corners, the size delta is added to the parent's size. An inset
// of 10 gives -20 on both axes, so a parent of 200 by 60 leaves 180 by 40, and an inset of 0
// covers the parent exactly.
void stretch(RectTransform* rect, float inset = 0.0f) {
    place(rect, {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {-2.0f * inset, -2.0f * inset}});
}

} // namespace

GameObject* UiFactory::canvas(const QString& name, const QColor& background) const {
    GameObject* root = GameObject::create(name, nullptr, GameObject::TransformKind::Rect);
    root->addComponent<Canvas>();
    fill(root, QStringLiteral("Background"))
        ->addComponent<Image>()
        ->setColor(m_layout.color("background", background));
    return root;
}

// The parent must already hang under its canvas: the path used for the lookup is read from the
// hierarchy right after creation.
GameObject* UiFactory::node(GameObject* parent, const QString& name) const {
    GameObject* object = GameObject::create(name, parent, GameObject::TransformKind::Rect);
    place(object);
    return object;
}

// Skips the layout lookup, so a path unknown to the data logs no warning here. The global place is
// named explicitly because the member function of the same name would hide it.
GameObject* UiFactory::node(GameObject* parent, const QString& name, const Placement& placement) const {
    GameObject* object = GameObject::create(name, parent, GameObject::TransformKind::Rect);
    ::place(object->rectTransform(), placement);
    return object;
}

GameObject* UiFactory::fill(GameObject* parent, const QString& name) const {
    GameObject* object = GameObject::create(name, parent, GameObject::TransformKind::Rect);
    stretch(object->rectTransform());
    return object;
}

Image* UiFactory::image(GameObject* parent, const QString& name, const QColor& color) const {
    auto* image = node(parent, name)->addComponent<Image>();
    image->setColor(color);
    return image;
}

Image* UiFactory::panel(GameObject* parent, const QString& name) const {
    Image* image = this->image(parent, name, Qt::white);
    // The art is drawn for the widget's own size, so this must follow the placing done by image().
    // Fractions are cut off: 120.8 by 40.5 becomes 120 by 40. The panel colour goes into the art
    // while the image itself stays white.
    const QVector2D size = image->rectTransform()->sizeDelta();
    image->setSprite(ProceduralArt::panel(QSize(int(size.x()), int(size.y())),
                                          m_layout.color("panel", SceneStyle::Panel)));
    return image;
}

Text* UiFactory::label(GameObject* parent, const QString& name, int fontSize, TextAnchor alignment) const {
    return text(node(parent, name), fontSize, alignment);
}

// The caption is looked up by the object's path, so the object must already be in its final place
// in the hierarchy.
Text* UiFactory::text(GameObject* object, int fontSize, TextAnchor alignment) const {
    auto* text = object->addComponent<Text>();
    text->setFontSize(fontSize);
    text->setAlignment(alignment);
    text->setColor(m_layout.color("text", SceneStyle::Text));
    text->setText(m_layout.text(pathOf(object)));
    return text;
}

Button* UiFactory::button(GameObject* parent, const QString& name, std::function<void()> onClick) const {
    GameObject* object = node(parent, name);
    const QVector2D size = object->rectTransform()->sizeDelta();
    object->addComponent<Image>()->setSprite(ProceduralArt::button(
        QSize(int(size.x()), int(size.y())), m_layout.color("button", SceneStyle::Accent)));
    auto* button = object->addComponent<Button>();
    // An empty std::function throws when called, so a button without an action gets no listener.
    if (onClick)
        button->onClick.addListener(std::move(onClick));
    auto* caption = fill(object, QStringLiteral("Text"))->addComponent<Text>();
    caption->setFontSize(TypeSize::Medium);
    caption->setAlignment(TextAnchor::MiddleCenter);
    caption->setColor(m_layout.color("buttonText", SceneStyle::Text));
    // The text is filed under the button's own path, not under that of its inner "Text" object.
    caption->setText(m_layout.text(pathOf(object)));
    // Keeps the caption, which covers the whole button, from taking the pointer in place of the
    // button's image.
    caption->setRaycastTarget(false);
    return button;
}

InputField* UiFactory::input(GameObject* parent, const QString& name, InputField::ContentType type) const {
    GameObject* object = node(parent, name);
    object->addComponent<Image>()->setColor(m_layout.color("inputBackground", SceneStyle::InputBackground));
    auto* placeholder = fill(object, QStringLiteral("Placeholder"))->addComponent<Text>();
    placeholder->setFontSize(TypeSize::Body);
    placeholder->setAlignment(TextAnchor::MiddleLeft);
    // As with a button, the data's text belongs to the input's path; the typed text starts without
    // any.
    placeholder->setText(m_layout.text(pathOf(object)));
    placeholder->setColor(m_layout.color("placeholdercolor", SceneStyle::Placeholder));
    placeholder->setRaycastTarget(false);
    auto* text = fill(object, QStringLiteral("Text"))->addComponent<Text>();
    text->setFontSize(TypeSize::Body);
    text->setAlignment(TextAnchor::MiddleLeft);
    text->setWrap(false);
    text->setColor(m_layout.color("inputcolor", SceneStyle::InputText));
    text->setRaycastTarget(false);
    // Replaces the full stretch from fill() for both texts alike, so the typed text starts where
    // the placeholder did.
    for (Text* inner : {placeholder, text})
        stretch(inner->rectTransform(), SceneStyle::Inset);
    auto* field = object->addComponent<InputField>();
    field->setContentType(type);
    field->setTextComponent(text);
    field->setPlaceholder(placeholder);
    return field;
}

Toggle* UiFactory::toggle(GameObject* parent, const QString& name, bool on) const {
    GameObject* object = node(parent, name);
    // The toggle's height sets the side of its square box. At 300 by 40 the box is 40 by 40, and
    // the checkmark, inset by a fifth of that (8), is 24 by 24.
    const float side = float(object->rectTransform()->sizeDelta().y());
    // Created directly rather than through node(), which would look for a rectangle for the box
    // and warn when the data has none.
    auto* box = GameObject::create(QStringLiteral("Background"), object, GameObject::TransformKind::Rect)
                    ->addComponent<Image>();
    box->setColor(m_layout.color("inputBackground", SceneStyle::InputBackground));
    RectTransform* boxRect = box->rectTransform();
    boxRect->setAnchorMin({0.0f, 0.5f});
    boxRect->setAnchorMax({0.0f, 0.5f});
    // With anchors and pivot at the middle of the left edge, the box extends rightwards from that
    // edge and stays vertically centred.
    boxRect->setPivot({0.0f, 0.5f});
    boxRect->setSizeDelta({side, side});
    auto* check = fill(box->gameObject(), QStringLiteral("Checkmark"))->addComponent<Image>();
    stretch(check->rectTransform(), side * 0.2f);
    check->setColor(m_layout.color("button", SceneStyle::Accent));
    check->setRaycastTarget(false);
    auto* caption = fill(object, QStringLiteral("Label"))->addComponent<Text>();
    caption->rectTransform()->setAnchorMin({0.0f, 0.0f});
    // The caption takes the width that the box and one inset leave. With a side of 40 and an inset
    // of 10 in a toggle 300 wide, it is 250 wide and shifted right by 25, so it runs from 50 to
    // 300.
    caption->rectTransform()->setAnchoredPosition({(side + SceneStyle::Inset) / 2.0f, 0.0f});
    caption->rectTransform()->setSizeDelta({-(side + SceneStyle::Inset), 0.0f});
    caption->setFontSize(TypeSize::Small);
    caption->setAlignment(TextAnchor::MiddleLeft);
    caption->setColor(m_layout.color("text", SceneStyle::Text));
    caption->setText(m_layout.text(pathOf(object)));
    auto* toggle = object->addComponent<Toggle>();
    toggle->setTargetGraphic(box);
    toggle->setGraphic(check);
    toggle->setIsOnWithoutNotify(on);
    return toggle;
}

// Uses the fixed style colours and the given placement, so it reads nothing from the layout.
Slider* UiFactory::bar(GameObject* parent, const QString& name, const Placement& placement) const {
    GameObject* object = node(parent, name, placement);
    object->addComponent<Image>()->setColor(SceneStyle::BarTrack);
    GameObject* fillObject = fill(object, QStringLiteral("Fill"));
    fillObject->addComponent<Image>()->setColor(SceneStyle::BarFill);
    auto* slider = object->addComponent<Slider>();
    slider->setInteractable(false);
    slider->setFillRect(fillObject->rectTransform());
    slider->setValueWithoutNotify(0.0f);
    return slider;
}

// Drops the root's name, so the data does not depend on what the canvas is called:
// "Root/Panel/Title" gives "Panel/Title". The root itself has no slash in its path and gives an
// empty string.
QString UiFactory::pathOf(const GameObject* object) const {
    const QString path = object->path();
    const qsizetype slash = path.indexOf(u'/');
    return slash < 0 ? QString() : path.mid(slash + 1);
}

void UiFactory::place(GameObject* object) const {
    const QString path = pathOf(object);
    const std::optional<QRectF> rect = m_layout.rect(path);
    if (!rect) {
        qCWarning(lcCore) << "the scene data places nothing at" << path;
        return;
    }
    // Only offset and size come from the data; anchors and pivot keep what the object was created
    // with. The rectangle's x and y are thus an offset from the anchors, not a corner.
    RectTransform* transform = object->rectTransform();
    transform->setAnchoredPosition({float(rect->x()), float(rect->y())});
    transform->setSizeDelta({float(rect->width()), float(rect->height())});
}
