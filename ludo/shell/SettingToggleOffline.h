#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"

#include <QString>

namespace engine {
class Toggle;
}

namespace ludo {

// A Ludo settings switch over a stored "On" or "Off" (a missing value is stored as "On"). The scene
// builder gives the key and the switch; every flip is stored at once.
class SettingToggleOffline : public engine::Cloneable<SettingToggleOffline> {
public:
    bool isOn() const;
    void switchOn();
    void switchOff();

    QString key;
    engine::Ref<engine::Toggle> toggle;

protected:
    void declareFields(engine::FieldList& fields) override;
    void start() override;
    // What the switch changes besides its stored value.
    virtual void apply(bool) {}

private:
    void store(bool on);
};

// "isMusic": the background music.
class MusicOnAndOffOffline : public engine::Cloneable<MusicOnAndOffOffline, SettingToggleOffline> {
public:
    void MusicOnBtn() { switchOn(); }
    void MusicOffBtn() { switchOff(); }

protected:
    void apply(bool on) override;
};

// "isSound": the game's effects.
class SoundOnAndOffOffline : public engine::Cloneable<SoundOnAndOffOffline, SettingToggleOffline> {
public:
    void SoundOnBtn() { switchOn(); }
    void SoundOffBtn() { switchOff(); }

protected:
    void apply(bool on) override;
};

// "isVibrate": read by the game screen's turn start.
class VibrateOnAndOffOffLine : public engine::Cloneable<VibrateOnAndOffOffLine, SettingToggleOffline> {
public:
    void VibrateOnBtn() { switchOn(); }
    void VibrateOffBtn() { switchOff(); }
};

} // namespace ludo
