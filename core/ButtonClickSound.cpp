/*
 * Hooks a click listener to the button once; the sound master is looked up at each click, so it
 * may appear or vanish later.
 */
#include "core/ButtonClickSound.h"

#include "core/SoundMaster.h"
#include "engine/Button.h"
#include "engine/GameObject.h"

namespace Torvik {

void ButtonClickSound::start() {
    Button* button = getComponent<Button>();
    if (!button || m_added)
        return;
    m_added = true;
    button->onClick.addListener([] {
        if (SoundMaster* sound = SoundMaster::Instance())
            sound->SoundPlayClick(0.0f, {});
    });
}

} // namespace Torvik
