/*
 * Ties a button to one of two switches in the sound master, chosen by soundOrMusic. start hooks
 * the click to Toggle, which asks for the opposite state and then calls Refresh. Refresh reads the
 * state back from the sound master, so the button shows what was really set and not what was asked
 * for.
 */
#include "core/GUIMusicSoundButtonBehavior.h"

#include "core/SoundMaster.h"
#include "engine/Button.h"
#include "engine/FieldList.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"

namespace Torvik {

void GUIMusicSoundButtonBehavior::start() {
    if (Button* button = getComponent<Button>()) {
        // The listener captures a Ref and not this, so a click after the behaviour is gone finds
        // null and does nothing.
        const Ref<GUIMusicSoundButtonBehavior> self(this);
        button->onClick.addListener([self] {
            if (GUIMusicSoundButtonBehavior* behaviour = self.get())
                behaviour->Toggle();
        });
    }
    Refresh();
}

void GUIMusicSoundButtonBehavior::Toggle() {
    if (SoundMaster* sound = SoundMaster::Instance()) {
        if (soundOrMusic == SoundMusic::Sound)
            sound->SetSound(!sound->SoundOn());
        else
            sound->SetMusic(!sound->MusicOn());
    }
    Refresh();
}

// Without a sound master the look stays as it was; background, icon and text are each optional.
void GUIMusicSoundButtonBehavior::Refresh() {
    SoundMaster* sound = SoundMaster::Instance();
    if (!sound)
        return;
    const bool on = soundOrMusic == SoundMusic::Sound ? sound->SoundOn() : sound->MusicOn();
    if (Image* background = getComponent<Image>())
        background->setSprite(on ? buttonSpriteOn : buttonSpriteOff);
    if (Image* icon = iconOnOff.get())
        icon->setSprite(on ? iconSpriteOn : iconSpriteOff);
    if (Text* text = textOnOff.get())
        text->setText(on ? textOn : textOff);
}

void GUIMusicSoundButtonBehavior::declareFields(FieldList& fields) {
    fields.ref("iconOnOff", iconOnOff);
    fields.ref("textOnOff", textOnOff);
}

} // namespace Torvik
