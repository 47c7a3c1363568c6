#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace engine {
class Button;
class Toggle;
} // namespace engine

namespace account {

// The home screen's sound and music switches. They show and store "sound" and "music" ("on" or empty),
// music starts or stops with its switch, and every home-screen button it is given clicks when pressed.
class SettingManager : public engine::Cloneable<SettingManager> {
public:
    engine::Ref<engine::Toggle> soundToggle;
    engine::Ref<engine::Toggle> musicToggle;
    std::vector<engine::Ref<engine::Button>> AllHomeScreenButtons;

    void onMusicToggleChanged(bool isOn);
    void onSoundToggleChanged(bool isOn);

protected:
    void declareFields(engine::FieldList& fields) override;
    void onEnable() override;

private:
    // The handlers and the click sounds are bound once, however often the screen is enabled.
    void bindOnce();

    bool m_bound = false;
};

} // namespace account
