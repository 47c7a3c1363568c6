#pragma once

#include "engine/scene/Cloneable.h"

#include <QString>

namespace core {

// Scene navigation for scene buttons and game screens, through the scene loader, plus the practice-table
// and Ludo entries.
class GameSelection : public engine::Cloneable<GameSelection> {
public:
    // Opens "HomePage"; num is ignored.
    void loadscene(int num);
    // A packaged scene through the scene loader.
    void loadscenebyname(const QString& scenename);
    // A downloadable scene through the scene loader.
    void loaddynamicscenebyname(const QString& scenename);
    // The first time in a run: toast "Loading..." and the packaged scene "LoginSplash"; afterwards
    // "MenuScene". Either replaces the current scene directly, without the loading window.
    void openLudo();
    // Both store a two-player points table with boot "00" and open "Rummy_13".
    void practiceRummy();
    void practicePoker();
    void showComingSoon();

    // Whether the Ludo scenes were opened in this run.
    static bool ludoloaded() { return s_ludoloaded; }
    // Forgets that they were (a new run, in tests).
    static void resetLudoLoaded() { s_ludoloaded = false; }

private:
    static void openPractice();

    static inline bool s_ludoloaded = false;
};

} // namespace core
