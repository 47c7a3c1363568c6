/*
 * Creates the shared pieces of the home screen's panels under a given parent: pop-ups, close
 * buttons, labels that ignore taps and picture boxes. Button callbacks hold a Ref to their panel
 * and test it at the tap. For pictures, pictureField() builds the box and its button, and the
 * caller passes the returned slot to a controller's fields through into().
 */
#include "account/PanelBuild.h"

#include "core/build/SceneStyle.h"
#include "core/build/UiFactory.h"
#include "core/ui/PopUpUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace account {

namespace TypeSize = core::SceneStyle::TypeSize;

namespace {

// Nests the objects as box, then frame, then picture, with the placeholder words beside the frame
// in the box. The picture's direct parent must stay the frame: PayoutDetails shows it by
// activating the image's parent.
PictureSlot pictureSlot(const core::UiFactory& ui, engine::GameObject* parent, const QString& name,
                        const QString& imageName, const QString& placeholderName) {
    engine::GameObject* box = ui.image(parent, name, core::SceneStyle::BarTrack)->gameObject();
    engine::Text* words = quietLabel(ui, box, placeholderName, TypeSize::Small);
    words->setColor(core::SceneStyle::Placeholder);
    engine::GameObject* frame = ui.fill(box, imageName + QStringLiteral("Frame"));
    auto* image = ui.fill(frame, imageName)->addComponent<engine::Image>();
    image->setPreserveAspect(true);
    image->setRaycastTarget(false);
    frame->setActive(false);
    // The words are returned as their game object, so a controller can switch them off as a whole
    // once there is a picture.
    return {image, words->gameObject()};
}

} // namespace

std::function<void()> openPopup(engine::GameObject* panel) {
    const engine::Ref<engine::GameObject> target(panel);
    return [target] {
        if (target)
            core::PopUpUtil::buttonClick(target.get());
    };
}

engine::GameObject* buildPopup(const core::UiFactory& ui, engine::GameObject* canvas, const QString& name) {
    engine::GameObject* panel = ui.panel(canvas, name)->gameObject();
    // Closed from the start: what it holds wakes when it first opens.
    panel->setActive(false);
    ui.label(panel, QStringLiteral("Title"), TypeSize::Title);
    const engine::Ref<engine::GameObject> self(panel);
    ui.button(panel, QStringLiteral("CloseButton"), [self] {
        if (self)
            core::PopUpUtil::buttonCancel(self.get());
    });
    return panel;
}

void hideButton(const core::UiFactory& ui, engine::GameObject* panel) {
    const engine::Ref<engine::GameObject> self(panel);
    ui.button(panel, QStringLiteral("CloseButton"), [self] {
        if (self)
            self->setActive(false);
    });
}

engine::Text* quietLabel(const core::UiFactory& ui, engine::GameObject* parent, const QString& name, int size,
                         engine::TextAnchor anchor) {
    engine::Text* label = ui.label(parent, name, size, anchor);
    label->setRaycastTarget(false);
    return label;
}

void PictureSlot::into(engine::Ref<engine::Image>& imageField,
                       engine::Ref<engine::GameObject>& placeholderField) const {
    imageField = image;
    placeholderField = placeholder;
}

PictureSlot pictureField(const core::UiFactory& ui, engine::GameObject* parent, const QString& name,
                         const QString& imageName, const QString& placeholderName, const QString& buttonName,
                         std::function<void()> pick) {
    const PictureSlot slot = pictureSlot(ui, parent, name, imageName, placeholderName);
    // The button is a child of parent, not of the box, so it stays outside the picture area. The
    // callback is moved because this is its last use here.
    ui.button(parent, buttonName, std::move(pick));
    return slot;
}

} // namespace account
