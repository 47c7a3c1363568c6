#pragma once

namespace ludo {

// The Ludo scene ("LudoOffline"): the dashboard, the tutorial, the settings and the game screen on the
// local table, built from the scene data of its key.
class LudoOfflineScene {
public:
    static constexpr const char* Key = "LudoOffline";
    static void build();
};

// The packaged scenes of the Ludo entry ("LoginSplash" the first time in a run, "MenuScene" after): each
// opens the Ludo scene through the scene loader.
class LudoEntryScene {
public:
    static void buildLoginSplash();
    static void buildMenuScene();
};

} // namespace ludo
