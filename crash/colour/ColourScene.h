#pragma once

namespace crash {

// The colour prediction scene: the balance bar, the period tabs, the countdown, the board of digits,
// colours and big and small with a stake marker on each option, the bet panel, the result pop-ups, the
// last five results and the two history lists with the bet detail, with the CPV_Socket_Manager
// controller and the scene's own socket connection on its root; laid out by the scene data of its key.
class ColourScene {
public:
    static constexpr const char* Key = "ColorPrediction";

    static void build();
};

} // namespace crash
