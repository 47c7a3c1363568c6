#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

#include <QString>

#include <functional>

namespace core {
class UiFactory;
}

namespace engine {
class GameObject;
class Image;
} // namespace engine

// The pieces the home screen's panels are built from.
namespace account {

// Opens a pop-up with the pop-up animation.
std::function<void()> openPopup(engine::GameObject* panel);

// A pop-up of the home screen: a panel with its title and a close button, closed with the pop-up animation.
engine::GameObject* buildPopup(const core::UiFactory& ui, engine::GameObject* canvas, const QString& name);

// A "CloseButton" that hides a panel drawn inside another at once.
void hideButton(const core::UiFactory& ui, engine::GameObject* panel);

// A label that lets taps through to what is under it.
engine::Text* quietLabel(const core::UiFactory& ui, engine::GameObject* parent, const QString& name, int size,
                         engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter);

struct PictureSlot {
    engine::Image* image;
    engine::GameObject* placeholder;

    // Hands both to the fields of the controller that shows them.
    void into(engine::Ref<engine::Image>& imageField,
              engine::Ref<engine::GameObject>& placeholderField) const;
};

// A picture box (its placeholder words, and the picture in a frame of its own that shows once it holds one)
// and, beside it, the button named buttonName that picks its picture.
PictureSlot pictureField(const core::UiFactory& ui, engine::GameObject* parent, const QString& name,
                         const QString& imageName, const QString& placeholderName, const QString& buttonName,
                         std::function<void()> pick);

} // namespace account
