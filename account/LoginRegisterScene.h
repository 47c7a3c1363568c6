#pragma once

namespace account {

// The login scene: the login, sign-up and forgot-password panels with their controllers (AuthManager,
// OtpManager), laid out by the scene data of its key.
class LoginRegisterScene {
public:
    static constexpr const char* Key = "LoginRegister";

    // Creates the scene's objects; the scene manager calls it when the scene loads.
    static void build();
};

} // namespace account
