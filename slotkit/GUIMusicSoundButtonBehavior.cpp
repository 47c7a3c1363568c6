/*
 * Ties a button to one of the sound master's two switches, chosen by soundOrMusic. A click runs
 * toggle(), which asks the sound master for the opposite state, and refresh() then reads the state
 * back and sets the pictures and text.
 */
#include "slotkit/GUIMusicSoundButtonBehavior.h"

#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "slotkit/SoundMaster.h"

namespace slotkit {

void GUIMusicSoundButtonBehavior::start() {
    // Without a Button on the object it only displays the state.
    if (engine::Button* button = getComponent<engine::Button>()) {
        const engine::Ref<GUIMusicSoundButtonBehavior> self(this);
        button->onClick.addListener([self] {
            if (GUIMusicSoundButtonBehavior* behaviour = self.get())
                behaviour->toggle();
        });
    }
    refresh();
}

void GUIMusicSoundButtonBehavior::toggle() {
    if (SoundMaster* sound = SoundMaster::instance()) {
        if (soundOrMusic == SoundMusic::Sound)
            sound->setSound(!sound->soundOn());
        else
            sound->setMusic(!sound->musicOn());
    }
    // Shows what the sound master now reports rather than what was asked for, so a refused change
    // leaves the display as it was.
    refresh();
}

void GUIMusicSoundButtonBehavior::refresh() {
    SoundMaster* sound = SoundMaster::instance();
    // Without a sound master the last display stays.
    if (!sound)
        return;
    const bool on = soundOrMusic == SoundMusic::Sound ? sound->soundOn() : sound->musicOn();
    if (engine::Image* background = getComponent<engine::Image>())
        background->setSprite(on ? buttonSpriteOn : buttonSpriteOff);
    if (engine::Image* icon = iconOnOff.get())
        icon->setSprite(on ? iconSpriteOn : iconSpriteOff);
    if (engine::Text* text = textOnOff.get())
        text->setText(on ? textOn : textOff);
}

void GUIMusicSoundButtonBehavior::declareFields(engine::FieldList& fields) {
    fields.ref("iconOnOff", iconOnOff);
    fields.ref("textOnOff", textOnOff);
}

} // namespace slotkit
