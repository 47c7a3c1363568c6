#pragma once

#include "account/GameBackendData.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "records/AccountRecords.h"
#include "records/CoreRecords.h"
#include "records/LoginRecords.h"

#include <QString>

#include <vector>

namespace account {

struct newLogInDetails {
    engine::Ref<engine::InputField> passwordInputfield;
    engine::Ref<engine::InputField> mobileInputfield;
    engine::Ref<engine::GameObject> logInPnl;
};

struct newSignUpDetails {
    engine::Ref<engine::InputField> passwordInputfield;
    engine::Ref<engine::InputField> mobileInputfield;
    engine::Ref<engine::InputField> nameInputfield;
    engine::Ref<engine::InputField> referralCodeInputfield;
    engine::Ref<engine::InputField> emailAddInputfield;
    engine::Ref<engine::Toggle> toggle;
    engine::Ref<engine::GameObject> otpPanel;
    engine::Ref<engine::GameObject> signUpPnl;
};

// The login scene's controller: login, sign-up, guest login and password reset. A successful login,
// sign-up or guest login stores the session and opens the home scene.
//
// Each entry button checks its form one field at a time and stops at the first failure with a toast;
// nothing is sent then. Login, sign-up and guest login each send one request at a time: a press while
// one is in flight does nothing, and a failed or refused call lets the button work again.
class AuthManager : public engine::Cloneable<AuthManager> {
public:
    // Handlers of the scene's controls.
    void onClickLogIn();
    void onClickSignUp();
    void onClickGuest();
    void forgotpassword(const QString& mobilenumber);
    void clickreset();
    void onClickOtp();
    void showPassword(bool m_on);
    void onClickClearDatainLogin();
    void onClearSignUpDetails();
    void openTermsAndCondition();
    void openPrivacyAndPolicy();
    void openTermCondition();
    void onClickPrivacyAndPolicy();
    void onClickTandC();
    void onClickContactUs();
    void onClickDeleteAcc();
    void comingSoon();
    void showHomePage();
    void logout();
    void animatePanel(engine::GameObject* panel);
    void showtoastmessage(const QString& message);

    // Whether a login request is in flight.
    bool isProcessing() const { return processing; }
    // The code id of the last forgot-password reply.
    int otpId() const { return otp_id; }

    // Set by the scene.
    newLogInDetails logInDetail;
    newSignUpDetails signUpDetail;
    engine::Ref<engine::Toggle> logintoggle;
    engine::Ref<engine::Toggle> registertoggle;
    engine::Ref<engine::Text> number_otp;
    engine::Ref<engine::InputField> password_text;
    engine::Ref<engine::InputField> otpTMPInputText;
    engine::Ref<engine::GameObject> otp_panel;
    engine::Ref<engine::GameObject> password_panel;
    engine::Ref<engine::GameObject> loginpanel;
    engine::Ref<engine::GameObject> signUpPanel;
    GameBackendData data;
    std::vector<engine::Ref<engine::Text>> tmpInputText;
    std::vector<engine::Ref<engine::Text>> tmpPlaceholderText;
    std::vector<engine::Ref<engine::Image>> showHideimages;
    // The code id the code-entry panel sends; nothing on this screen learns one.
    QString Otp_id;

protected:
    void declareFields(engine::FieldList& fields) override;
    void awake() override;
    void onEnable() override;
    void start() override;

private:
    engine::Routine logInId(QString password, QString mobile);
    // Posts the sign-up form of the working copies with a one-time code and its id.
    engine::Routine postSignup(QString otp, QString otpId);
    engine::Routine guestLogin();
    engine::Routine updatePassword(QString mobileno);
    engine::Routine resetPassword();
    // Stores the code of a referral link the player copied, unless one is stored already.
    void captureReferral();
    bool isInternetAvailable() const;

    QString mobile;
    QString Password;
    QString Name;
    QString referral;
    QString emailAdd;
    bool processing = false;
    // Sign-up and guest login are guarded as the login is.
    bool isSigningUp = false;
    bool isGuestLoggingIn = false;
    int otp_id = 0;
    bool isAnimating = false;
    records::newLogInOutputs logInOutput;
    records::newSignUpOutputs signUpOutput;
};

} // namespace account
