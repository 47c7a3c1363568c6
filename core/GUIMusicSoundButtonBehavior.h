#pragma once

#include "core/SoundMusic.h"
#include "engine/Cloneable.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"

#include <QString>

class Image;
class Text;

namespace Torvik {

// Shows the sound master's sound or music switch on a button (sprites and text for on and off). Its click
// asks the sound master to toggle the switch, which the kit does not allow, so what it shows stays.
class GUIMusicSoundButtonBehavior : public Cloneable<GUIMusicSoundButtonBehavior> {
public:
    Ref<Image> iconOnOff;
    Ref<Text> textOnOff;
    Sprite buttonSpriteOn;
    Sprite buttonSpriteOff;
    Sprite iconSpriteOn;
    Sprite iconSpriteOff;
    QString textOn = QStringLiteral("On");
    QString textOff = QStringLiteral("Off");
    SoundMusic soundOrMusic = SoundMusic::Sound;

    // The click handler.
    void Toggle();
    void Refresh();

protected:
    void declareFields(FieldList& fields) override;
    void start() override;
};

} // namespace Torvik
