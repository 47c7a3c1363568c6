#pragma once

#include <vector>

namespace core {
class UiFactory;
}

namespace engine {
class GameObject;
}

namespace account {

// The referral history with the referral share, and the support tickets, each a pop-up opened from a
// button of bar. Returns the pop-ups, which start closed.
std::vector<engine::GameObject*> buildSupportPanels(const core::UiFactory& ui, engine::GameObject* canvas,
                                                    engine::GameObject* bar);

} // namespace account
