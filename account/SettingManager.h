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
// music starts or stops with its switch, every home-screen button it is given clicks when pressed, and its
// two legal buttons open their pages.
class SettingManager : public engine::Cloneable<SettingManager> {
public:
    engine::Ref<engine::Toggle> soundToggle;
    engine::Ref<engine::Toggle> musicToggle;
    engine::Ref<engine::Button> PrivacyButton;
    engine::Ref<engine::Button> TurmsConditionButton;
    std::vector<engine::Ref<engine::Button>> AllHomeScreenButtons;

    void onMusicToggleChanged(bool isOn);
    void onSoundToggleChanged(bool isOn);
    // The admin host's legal pages in the system browser.
    void onClickPrivacyAndPolicy();
    void openTermsCondition();

protected:
    void declareFields(engine::FieldList& fields) override;
    void onEnable() override;

private:
    // The handlers and the click sounds are bound once, however often the screen is enabled.
    void bindOnce();

    bool m_bound = false;
};

} // namespace account
