#pragma once

#include "engine/render/Sprite.h"

#include <QColor>

namespace core {

// The faces of input fields and on/off controls, drawn once per size. An input field is a rounded white
// well with a thin edge and a shade along its top. A check box is an empty rounded box with a tick laid
// over it while on; a switch is a track with its knob at the left, and over it, while on, the lit track with
// the knob at the right. The "on" face is the toggle's graphic, so the toggle shows it only while on.
class ControlArt {
public:
    static engine::Sprite inputField();
    static engine::Sprite checkBox();
    static engine::Sprite checkMark(const QColor& color);
    static engine::Sprite switchOff();
    static engine::Sprite switchOn(const QColor& color);
};

} // namespace core
