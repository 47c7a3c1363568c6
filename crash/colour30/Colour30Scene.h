#pragma once

namespace crash {

// The 30-second colour prediction table: the round controller on "/color_prediction" with an area for
// each digit, colour and big or small, the wheel of the ten digits, the chips and the history strip; laid
// out by the scene data of its key.
class Colour30Scene {
public:
    static constexpr const char* Key = "ColorPrediction30";

    static void build();
};

} // namespace crash
