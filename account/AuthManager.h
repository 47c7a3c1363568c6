#pragma once

#include "account/GameBackendData.h"
#include "engine/Cloneable.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "records/AccountRecords.h"
#include "records/CoreRecords.h"
#include "records/LoginRecords.h"

#include <QString>

#include <vector>

namespace Kelvarin {

struct newLogInDetails {
    Ref<InputField> PasswordInputfield;
    Ref<InputField> MobileInputfield;
    Ref<GameObject> LogInPnl;
};

struct newSignUpDetails {
    Ref<InputField> PasswordInputfield;
    Ref<InputField> MobileInputfield;
    Ref<InputField> NameInputfield;
    Ref<InputField> ReferralCodeInputfield;
    Ref<InputField> EmailAddInputfield;
    Ref<Toggle> _Toggle;
    Ref<GameObject> OtpPanel;
    Ref<GameObject> SignUpPnl;
};

// The login scene's controller: login, sign-up, guest login and password reset. A successful login,
// sign-up or guest login stores the session and opens the home scene.
//
// Each entry button checks its form one field at a time and stops at the first failure with a toast;
// nothing is sent then. Login, sign-up and guest login each send one request at a time: a press while
// one is in flight does nothing, and a failed or refused call lets the button work again.
class AuthManager : public Cloneable<AuthManager> {
public:
    // Handlers of the scene's controls.
    void OnClickLogIn();
    void OnClickSignUp();
    void OnClickGuest();
    void forgotpassword(const QString& mobilenumber);
    void clickreset();
    void OnClickOtp();
    void ShowPassward(bool m_on);
    void OnClickClearDatainLogin();
    void OnClearSignUpDetails();
    void OpenTermsAndCondition();
    void OpenPrivacyAndPolicy();
    void OpenTurmCondition();
    void OnClickPrivacyAndPolicy();
    void OnClickTandC();
    void OnClickContactUs();
    void OnClickDeleteAcc();
    void CommingSoon();
    void ShowHomePage();
    void logout();
    void AnimatePanel(GameObject* panel);
    void showtoastmessage(const QString& message);

    // Whether a login request is in flight.
    bool isProcessing() const { return isprossesing; }
    // The code id of the last forgot-password reply.
    int otpId() const { return otp_id; }

    // Set by the scene.
    newLogInDetails LogInDetail;
    newSignUpDetails SignUpDetail;
    Ref<Toggle> logintoggle;
    Ref<Toggle> registertoggle;
    Ref<Text> number_otp;
    Ref<InputField> password_text;
    Ref<InputField> OtpTMPInput_Text;
    Ref<GameObject> otp_panel;
    Ref<GameObject> password_panel;
    Ref<GameObject> loginpanel;
    Ref<GameObject> signuppenal;
    GameBackendData data;
    std::vector<Ref<Text>> TMPInput_Text;
    std::vector<Ref<Text>> TMPPlaceholder_Text;
    std::vector<Ref<Image>> ShowHideimages;
    // The code id the code-entry panel sends; nothing on this screen learns one.
    QString Otp_id;

protected:
    void declareFields(FieldList& fields) override;
    void awake() override;
    void onEnable() override;
    void start() override;

private:
    Routine LogInId(QString password, QString mobile);
    // Posts the sign-up form of the working copies with a one-time code and its id.
    Routine PostSignup(QString otp, QString otpId);
    Routine GuestLogin();
    Routine UpdatePassword(QString mobileno);
    Routine ResetPassword();
    // Stores the code of a referral link the player copied, unless one is stored already.
    void captureReferral();
    bool IsInternetAvailable() const;

    QString Mobile;
    QString Password;
    QString Name;
    QString Referral;
    QString emailAdd;
    bool isprossesing = false;
    // Sign-up and guest login are guarded as the login is.
    bool isSigningUp = false;
    bool isGuestLoggingIn = false;
    int otp_id = 0;
    bool isAnimating = false;
    newLogInOutputs LogInOutput;
    newSignUpOutputs SignUpOutput;
};

} // namespace Kelvarin
