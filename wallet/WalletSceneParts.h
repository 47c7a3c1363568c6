#pragma once

#include "core/build/UiFactory.h"

#include <QString>

namespace engine {
class GameObject;
}

namespace wallet {

// The pieces every wallet screen has: the controllers' object, the way back home, the pop-up dimmer.
namespace WalletSceneParts {

// An inactive object for the screen's controllers, woken once their references are set.
engine::GameObject* controllers(engine::GameObject* canvas, const QString& name);
// The "CloseButton" under parent, which opens the home screen through the controllers' navigation.
void homeButton(const core::UiFactory& ui, engine::GameObject* parent, engine::GameObject* controllers);
// The full-screen "Blackin" the pop-up animations show under a panel.
engine::GameObject* dimmer(const core::UiFactory& ui, engine::GameObject* canvas);
// An inactive holder of row and chip templates, out of every list.
engine::GameObject* templates(const core::UiFactory& ui, engine::GameObject* canvas);

} // namespace WalletSceneParts

} // namespace wallet
