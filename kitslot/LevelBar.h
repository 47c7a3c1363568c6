#pragma once

namespace core {
class SceneLayout;
class UiFactory;
} // namespace core

namespace engine {
class GameObject;
}

namespace kitslot {

// The purse's level on a kit scene's top bar: "LevelText", the "LevelBar" track with its fill and
// "ProgressText".
namespace LevelBar {
void add(const core::UiFactory& ui, engine::GameObject* bar, const core::SceneLayout& layout);
}

} // namespace kitslot
