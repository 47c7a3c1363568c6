#pragma once

#include <vector>

namespace core {
class UiFactory;
}

namespace engine {
class GameObject;
}

namespace account {

class Profile;

// The home screen's account forms: the profile pop-up's form, picture, avatar and password controls, and
// the avatar chooser over it, and the pop-ups it opens (the bank and crypto details, the KYC form). Their
// controllers go on controllers; returns the pop-ups, which start closed.
std::vector<engine::GameObject*> buildAccountForms(const core::UiFactory& ui, Profile* profile,
                                                   engine::GameObject* canvas,
                                                   engine::GameObject* controllers,
                                                   engine::GameObject* profilePanel);

} // namespace account
