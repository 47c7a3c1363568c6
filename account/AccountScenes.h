#pragma once

class SceneManager;

// The downloadable scenes of the account screens, by key: "LoginRegister" and "HomePage".
class AccountScenes {
public:
    static void registerWith(SceneManager& scenes);
};
