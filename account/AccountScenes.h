#pragma once

namespace engine {
class SceneManager;
}

namespace account {

// The downloadable scenes of the account screens, by key: "LoginRegister" and "HomePage".
class AccountScenes {
public:
    static void registerWith(engine::SceneManager& scenes);
};

} // namespace account
