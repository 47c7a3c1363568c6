#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"
#include "ludo/online/LudoOnlineRecords.h"

#include <array>
#include <functional>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

namespace ludo {

// The table server's common popup: a title, a message and up to three buttons in the server's colours,
// each running the game screen's operation the server names for it. Any tap closes the popup.
class CommonPopupOffline : public engine::Cloneable<CommonPopupOffline> {
public:
    static constexpr int maxButtons = 3;

    void ShowPopUp(const PopUpData& popup);
    void PopupButtonClick(int index);

    engine::Ref<engine::GameObject> serverCommonPopup;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> message;
    std::array<engine::Ref<engine::Button>, maxButtons> buttons;
    std::array<engine::Ref<engine::Text>, maxButtons> buttonTexts;
    engine::Sprite greenBtn;
    engine::Sprite RedBtn;
    // Runs the named operation; false for a name the screen does not have.
    std::function<bool(const QString& method)> invoke;

private:
    std::array<QString, maxButtons> m_methods;
};

} // namespace ludo
