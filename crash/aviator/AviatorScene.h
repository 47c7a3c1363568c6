#pragma once

namespace crash {

// The crash game scene: the balance bar, the last crash points, the flight picture with its axes and
// countdown, the two bet panels and the history lists, with the AviatorManager controller and the scene's
// own socket connection on its root; laid out by the scene data of its key.
class AviatorScene {
public:
    static constexpr const char* Key = "Aviator";

    static void build();
};

} // namespace crash
