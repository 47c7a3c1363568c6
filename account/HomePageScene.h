#pragma once

namespace account {

// The home scene: the player's figures, the game tiles by tab (each named after its game switch and
// carrying its download key), the tournament types, the profile and guest pop-ups, with the Profile
// controller; laid out by the scene data of its key.
class HomePageScene {
public:
    static constexpr const char* Key = "HomePage";

    static void build();
};

} // namespace account
