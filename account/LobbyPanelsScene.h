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

// The home screen's strip of banners under the games, the row of buttons beneath it and what they open:
// the welcome banner, the notifications, the welcome-bonus calendar, the referrals and the support tickets.
// Their controllers go on
// controllers; returns the pop-ups, which start closed.
std::vector<engine::GameObject*> buildLobbyPanels(const core::UiFactory& ui, Profile* profile,
                                                  engine::GameObject* canvas,
                                                  engine::GameObject* controllers);

} // namespace account
