#pragma once

namespace core {
class UiFactory;
}

namespace engine {
class GameObject;
}

namespace ludo {

class DashBoardManagerOffline;

// The dashboard's player corner (picture, name editing), its bottom row (store, rate us, reward and its
// countdown) and the avatar store, from the scene data.
void buildPlayerCorner(const core::UiFactory& ui, engine::GameObject* bar, DashBoardManagerOffline* manager);
void buildBottomBar(const core::UiFactory& ui, engine::GameObject* dashboard,
                    DashBoardManagerOffline* manager);
void buildCoinStore(const core::UiFactory& ui, engine::GameObject* dashboard,
                    DashBoardManagerOffline* manager);
void buildStore(const core::UiFactory& ui, engine::GameObject* dashboard, DashBoardManagerOffline* manager);

} // namespace ludo
