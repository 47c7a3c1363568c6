#pragma once

namespace roulette {

// The 3D table: a camera over the cloth (its spaces named as the bet table names them, each a ray-cast
// rectangle with its chip stack), the wheel and its ball, and the screen's bar, chips, buttons, banner,
// result and history over them, with RouletteManager.
class RouletteScene {
public:
    static constexpr const char* Key = "Roulette";

    static void build();
};

} // namespace roulette
