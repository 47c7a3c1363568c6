#pragma once

namespace engine {
class SceneManager;
}

namespace wallet {

// The downloadable scenes of the wallet, by key: "AddCash", "Withdraw" and "Statement".
class WalletScenes {
public:
    static void registerWith(engine::SceneManager& scenes);
};

} // namespace wallet
