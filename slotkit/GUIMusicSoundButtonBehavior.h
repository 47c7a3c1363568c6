#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"
#include "slotkit/SoundMusic.h"

#include <QString>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace slotkit {

// Shows the sound master's sound or music switch on a button (sprites and text for on and off). Its click
// asks the sound master to toggle the switch, which the kit does not allow, so what it shows stays.
class GUIMusicSoundButtonBehavior : public engine::Cloneable<GUIMusicSoundButtonBehavior> {
public:
    engine::Ref<engine::Image> iconOnOff;
    engine::Ref<engine::Text> textOnOff;
    engine::Sprite buttonSpriteOn;
    engine::Sprite buttonSpriteOff;
    engine::Sprite iconSpriteOn;
    engine::Sprite iconSpriteOff;
    QString textOn = QStringLiteral("On");
    QString textOff = QStringLiteral("Off");
    SoundMusic soundOrMusic = SoundMusic::Sound;

    // The click handler.
    void toggle();
    void refresh();

protected:
    void declareFields(engine::FieldList& fields) override;
    void start() override;
};

} // namespace slotkit
