#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Image.h"

#include <vector>

namespace account {

// The home screen's banner strip, one banner per picture the picture cache holds, and the welcome banner,
// opened as a pop-up on the first enabling in the process. The home screen enables it once the welcome
// banner has been downloaded. The welcome pop-up never opens over the welcome-bonus calendar: it waits for
// the calendar to close.
class BannerManager : public engine::Cloneable<BannerManager> {
public:
    // Scrolls the strip to its end a moment after it is filled.
    engine::Routine Delay();

    // Set by the scene.
    engine::Ref<engine::Image> banner_img;
    engine::Ref<engine::GameObject> banner_obj;
    engine::Ref<engine::Image> app_banner_prefab;
    engine::Ref<engine::GameObject> bannerparent;
    engine::Ref<engine::GameObject> calendar;
    // Enabling does nothing when set.
    bool isEnableFalse = false;

protected:
    void declareFields(engine::FieldList& fields) override;
    void awake() override;
    void onEnable() override;

private:
    void clearStrip();
    void fillStrip();
    engine::Routine openWelcome();

    std::vector<engine::Ref<engine::GameObject>> app_banner;
};

} // namespace account
