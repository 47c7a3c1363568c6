#pragma once

namespace engine {
class GameObject;
}

namespace core {

// Panel open and close animations over the full-screen dimmer, an image object named "Blackin" somewhere in
// the loaded scenes (inactive ones included). Without a dimmer both calls log an error and do nothing.
class PopUpUtil {
public:
    // Shows the dimmer and the panel, growing the panel from zero to its scale in 0.3 s (back-out).
    static void buttonClick(engine::GameObject* panel);
    // Hides the dimmer, shrinks the panel to zero in 0.2 s (back-in), then hides it at its former scale.
    static void buttonCancel(engine::GameObject* panel);

private:
    static engine::GameObject* findDimmer();
};

} // namespace core
