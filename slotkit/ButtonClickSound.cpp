/*
 * Hooks a click sound to the object's button; the sound master is looked up at each click, so
 * without one the click stays silent.
 */
#include "slotkit/ButtonClickSound.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "slotkit/SoundMaster.h"

namespace slotkit {

void ButtonClickSound::start() {
    engine::Button* button = getComponent<engine::Button>();
    if (!button || m_added)
        return;
    m_added = true;
    button->onClick.addListener([] {
        if (SoundMaster* sound = SoundMaster::instance())
            sound->soundPlayClick(0.0f, {});
    });
}

} // namespace slotkit
