#pragma once

namespace rummy {

// The tournament lobby: the tournament rows, the information panel with its rounds and prizes tabs, and
// the way back home; laid out by the scene data of its key.
class TournamentLobbyScene {
public:
    static constexpr const char* Key = "Select_Tournament";

    static void build();
};

} // namespace rummy
