#pragma once

#include <QString>

#include <vector>

namespace core {
class UiFactory;
}

namespace engine {
class GameObject;
class Image;
} // namespace engine

namespace account {

class Profile;

struct PictureSlot {
    engine::Image* image;
    engine::GameObject* placeholder;
};

// A picture box: its placeholder words, and the picture in a frame of its own that shows once it holds one.
PictureSlot pictureSlot(const core::UiFactory& ui, engine::GameObject* parent, const QString& name,
                        const QString& imageName, const QString& placeholderName);

// A pop-up of the home screen: a panel with its title and a close button, closed with the pop-up animation.
engine::GameObject* buildPopup(const core::UiFactory& ui, engine::GameObject* canvas, const QString& name);

// The home screen's account forms: the profile pop-up's form, picture, avatar and password controls, and
// the avatar chooser over it, and the pop-ups it opens (the bank and crypto details, the KYC form). Their
// controllers go on controllers; returns the pop-ups, which start closed.
std::vector<engine::GameObject*> buildAccountForms(const core::UiFactory& ui, Profile* profile,
                                                   engine::GameObject* canvas,
                                                   engine::GameObject* controllers,
                                                   engine::GameObject* profilePanel);

} // namespace account
