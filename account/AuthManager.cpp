#include "account/AuthManager.h"

#include "account/AuthChecks.h"
#include "account/ImageUtil.h"
#include "account/Log.h"
#include "account/OtpManager.h"
#include "account/ReferralCapture.h"
#include "account/SpriteManager.h"
#include "core/APIManager.h"
#include "core/CommonUtil.h"
#include "core/Configuration.h"
#include "core/DeploymentSettings.h"
#include "core/InternetMonitor.h"
#include "core/SceneLoader.h"
#include "engine/Engine.h"
#include "engine/FieldList.h"
#include "engine/Platform.h"
#include "engine/PreferenceStore.h"
#include "engine/SceneManager.h"
#include "engine/TaskError.h"
#include "engine/Tweens.h"

#include <QCoreApplication>
#include <QUuid>

namespace Kelvarin {

namespace {

const QString HomeScene = QStringLiteral("HomePage");
const QString ReferralKey = QStringLiteral("Reffral-ID");

QString textOf(const Ref<InputField>& field) {
    return field ? field->text() : QString();
}

void clear(const Ref<InputField>& field) {
    if (field)
        field->setText(QString());
}

void setShown(const Ref<GameObject>& object, bool shown) {
    if (object)
        object->setActive(shown);
}

void store(const char* key, const QString& value) {
    PreferenceStore::setString(QString::fromLatin1(key), value);
}

void openHome() {
    if (auto* loader = Torvik::SceneLoader::Instance())
        loader->LoadDynamicScene(HomeScene);
    else
        qCWarning(lcAccount) << "no scene loader to open" << HomeScene;
}

void openAdminPage(std::string_view path) {
    Platform::instance().openUrl(QUrl(Configuration::AdminUrl(path)));
}

} // namespace

void AuthManager::awake() {
    Platform::instance().routeVolumeKeysToMusic();
    if (Configuration::GetName().contains(QStringLiteral("Guest"))) {
        // A guest session from before ends here: the player is asked to register.
        setShown(LogInDetail.LogInPnl, false);
        setShown(SignUpDetail.SignUpPnl, true);
        SpriteManager::ClearUserData();
        return;
    }
    captureReferral();
}

void AuthManager::onEnable() {
    for (const Ref<Text>& label : TMPInput_Text)
        if (label)
            label->setColor(data.inputcolor);
    for (const Ref<Image>& icon : ShowHideimages)
        if (icon)
            icon->setColor(data.inputcolor);
    for (const Ref<Text>& label : TMPPlaceholder_Text)
        if (label)
            label->setColor(data.placeholdercolor);
}

void AuthManager::start() {
    Platform::instance().setKeepAwake(true);
    if (SignUpDetail.ReferralCodeInputfield)
        SignUpDetail.ReferralCodeInputfield->setText(PreferenceStore::getString(ReferralKey));
}

void AuthManager::captureReferral() {
    if (PreferenceStore::has(ReferralKey))
        return;
    if (std::optional<QString> code = ReferralCapture::fromClipboard(Platform::instance().clipboardText())) {
        PreferenceStore::setString(ReferralKey, *code);
        PreferenceStore::save();
    }
}

bool AuthManager::IsInternetAvailable() const {
    return InternetMonitor::IsInternetAvailable();
}

void AuthManager::OnClickLogIn() {
    AuthChecks::LogInForm form;
    form.online = IsInternetAvailable();
    form.mobile = textOf(LogInDetail.MobileInputfield);
    form.password = textOf(LogInDetail.PasswordInputfield);
    form.termsAccepted = logintoggle && logintoggle->isOn();
    if (const QString problem = AuthChecks::firstProblem(form); !problem.isEmpty()) {
        showtoastmessage(problem);
        return;
    }
    Mobile = form.mobile;
    startRoutine(LogInId(form.password, form.mobile));
}

Routine AuthManager::LogInId(QString password, QString mobile) {
    if (isprossesing)
        co_return;
    isprossesing = true;
    // Calls are named before they are awaited: GCC 12 destroys temporaries inside a co_await twice.
    const FormFields form{{"mobile", mobile}, {"password", password}};
    const Task<newLogInOutputs> call =
        APIManager::Post<newLogInOutputs>(Configuration::AdminUrl("/api/User/login"), form);
    try {
        LogInOutput = co_await call;
    } catch (const TaskError& error) {
        isprossesing = false;
        qCWarning(lcAccount) << "login failed:" << error.message();
        co_return;
    }
    isprossesing = false;
    if (LogInOutput.code != 200 || LogInOutput.user_data.empty()) {
        // A success code without a user record is as good as a refusal.
        showtoastmessage(LogInOutput.message);
        co_return;
    }
    const UserDatum& user = LogInOutput.user_data.front();
    store("id", user.id);
    store("token", user.token);
    store("wallet", user.wallet);
    store("profile_pic", user.profile_pic);
    store("name", user.name);
    PreferenceStore::save();
    setShown(LogInDetail.LogInPnl, false);
    clear(LogInDetail.PasswordInputfield);
    clear(LogInDetail.MobileInputfield);
    try {
        if (auto* pictures = SpriteManager::Instance()) {
            const Task<void> load = pictures->UpdateData(user.id, user.token);
            co_await load;
        }
    } catch (const TaskError& error) {
        // The session is stored, but the profile could not be loaded: let the player try again.
        qCWarning(lcAccount) << "profile load after login failed:" << error.message();
        setShown(LogInDetail.LogInPnl, true);
        co_return;
    }
    openHome();
}

void AuthManager::OnClickSignUp() {
    AuthChecks::SignUpForm form;
    form.online = IsInternetAvailable();
    form.name = textOf(SignUpDetail.NameInputfield);
    form.mobile = textOf(SignUpDetail.MobileInputfield);
    form.password = textOf(SignUpDetail.PasswordInputfield);
    form.email = textOf(SignUpDetail.EmailAddInputfield);
    form.termsAccepted = registertoggle && registertoggle->isOn();
    if (const QString problem = AuthChecks::firstProblem(form); !problem.isEmpty()) {
        showtoastmessage(problem);
        return;
    }
    Name = form.name;
    Mobile = form.mobile;
    Password = form.password;
    emailAdd = form.email;
    Referral = textOf(SignUpDetail.ReferralCodeInputfield);
    const DeploymentSettings& deployment = DeploymentSettings::current();
    startRoutine(PostSignup(deployment.signUpOtp, deployment.signUpOtpId));
}

void AuthManager::OnClickOtp() {
    OtpManager* codes = OtpManager::Instance();
    const QString code = codes ? textOf(codes->OtpDetail.OTPCodeInputfield) : QString();
    if (code.isEmpty()) {
        showtoastmessage(QStringLiteral("Please Enter OTP"));
        return;
    }
    startRoutine(PostSignup(code, Otp_id));
}

Routine AuthManager::PostSignup(QString otp, QString otpId) {
    if (isSigningUp)
        co_return;
    isSigningUp = true;
    const FormFields fields{{"name", Name},         {"mobile", Mobile},
                            {"password", Password}, {"type", "register"},
                            {"otp_id", otpId},      {"otp", otp},
                            {"gender", "m"},        {"app", QCoreApplication::applicationName()},
                            {"email", emailAdd},    {"referral_code", Referral}};
    const Task<newSignUpOutputs> call =
        APIManager::Post<newSignUpOutputs>(Configuration::AdminUrl("/api/User/register"), fields);
    try {
        SignUpOutput = co_await call;
    } catch (const TaskError& error) {
        isSigningUp = false;
        qCWarning(lcAccount) << "sign-up failed:" << error.message();
        co_return;
    }
    isSigningUp = false;
    if (SignUpOutput.code != 200) {
        showtoastmessage(SignUpOutput.message);
        co_return;
    }
    store("id", SignUpOutput.user_id);
    store("token", SignUpOutput.token);
    PreferenceStore::save();
    clear(SignUpDetail.NameInputfield);
    clear(SignUpDetail.PasswordInputfield);
    clear(SignUpDetail.MobileInputfield);
    Password.clear();
    setShown(LogInDetail.LogInPnl, false);
    setShown(SignUpDetail.SignUpPnl, false);
    setShown(SignUpDetail.OtpPanel, false);
    showtoastmessage(QStringLiteral("Registered Successfully"));
    openHome();
}

void AuthManager::OnClickGuest() {
    startRoutine(GuestLogin());
}

Routine AuthManager::GuestLogin() {
    if (isGuestLoggingIn)
        co_return;
    isGuestLoggingIn = true;
    const QString uniqueToken = QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
    const FormFields form{{"unique_token", uniqueToken}};
    const Task<Guest> call =
        APIManager::Post<Guest>(Configuration::AdminUrl("/api/user/guest_register"), form);
    Guest reply;
    try {
        reply = co_await call;
    } catch (const TaskError& error) {
        isGuestLoggingIn = false;
        qCWarning(lcAccount) << "guest login failed:" << error.message();
        co_return;
    }
    isGuestLoggingIn = false;
    qCInfo(lcAccount).noquote() << "RES_Check + guest login" << reply.message << reply.code;
    if (reply.code != 200) {
        // A refused guest login leaves the stored session alone.
        showtoastmessage(reply.message);
        co_return;
    }
    store("id", reply.user_id);
    store("token", reply.token);
    PreferenceStore::save();
    if (auto* images = ImageUtil::Instance())
        images->isGuest = true;
    openHome();
}

void AuthManager::forgotpassword(const QString& mobilenumber) {
    if (const QString problem = AuthChecks::forgotPasswordProblem(mobilenumber); !problem.isEmpty()) {
        showtoastmessage(problem);
        return;
    }
    startRoutine(UpdatePassword(mobilenumber));
}

Routine AuthManager::UpdatePassword(QString mobileno) {
    if (number_otp)
        number_otp->setText(QString());
    clear(password_text);
    const FormFields form{{"mobile", mobileno}};
    const Task<OTP> call = APIManager::Post<OTP>(Configuration::AdminUrl("/api/User/forgot_password"), form);
    const OTP reply = co_await call;
    if (reply.code != 200) {
        showtoastmessage(reply.message);
        co_return;
    }
    bool parsed = false;
    otp_id = reply.otp_id.toInt(&parsed);
    if (!parsed)
        qCWarning(lcAccount) << "forgot password: the code id is not a number";
    if (number_otp)
        number_otp->setText(mobileno);
    showtoastmessage(reply.message);
    setShown(otp_panel, true);
    setShown(password_panel, false);
}

void AuthManager::clickreset() {
    if (const QString problem = AuthChecks::resetCodeProblem(textOf(OtpTMPInput_Text)); !problem.isEmpty()) {
        showtoastmessage(problem);
        return;
    }
    const QString problem = AuthChecks::newPasswordProblem(textOf(password_text));
    if (!problem.isEmpty()) {
        showtoastmessage(problem);
        return;
    }
    startRoutine(ResetPassword());
}

Routine AuthManager::ResetPassword() {
    const FormFields fields{{"otp", textOf(OtpTMPInput_Text)},
                            {"otp_id", QString::number(otp_id)},
                            {"mobile", number_otp ? number_otp->text() : QString()},
                            {"new_password", textOf(password_text)}};
    const Task<messageprint> call =
        APIManager::Post<messageprint>(Configuration::AdminUrl("/api/User/update_password"), fields);
    const messageprint reply = co_await call;
    if (reply.code == 200) {
        setShown(otp_panel, false);
        setShown(loginpanel, true);
        if (number_otp)
            number_otp->setText(QString());
        clear(password_text);
        clear(OtpTMPInput_Text);
    }
    showtoastmessage(reply.message);
}

void AuthManager::ShowPassward(bool m_on) {
    const auto type = m_on ? InputField::ContentType::Standard : InputField::ContentType::Password;
    for (const Ref<InputField>& field : {LogInDetail.PasswordInputfield, SignUpDetail.PasswordInputfield}) {
        if (!field)
            continue;
        field->setContentType(type);
        field->forceLabelUpdate();
    }
}

void AuthManager::OnClickClearDatainLogin() {
    clear(LogInDetail.MobileInputfield);
    clear(LogInDetail.PasswordInputfield);
}

void AuthManager::OnClearSignUpDetails() {
    clear(SignUpDetail.PasswordInputfield);
    clear(SignUpDetail.MobileInputfield);
    clear(SignUpDetail.NameInputfield);
}

void AuthManager::OpenTermsAndCondition() {
    CommonUtil::OpenTandC();
}

void AuthManager::OpenPrivacyAndPolicy() {
    CommonUtil::OpenPrivacyPolicy();
}

void AuthManager::OpenTurmCondition() {
    openAdminPage("/terms-conditions");
}

void AuthManager::OnClickPrivacyAndPolicy() {
    openAdminPage("/privacy-policy.php");
}

void AuthManager::OnClickTandC() {
    showtoastmessage(QStringLiteral("Cannot open this link in Demo Version"));
}

void AuthManager::OnClickContactUs() {
    showtoastmessage(QStringLiteral("Cannot open this link in Demo Version"));
}

void AuthManager::OnClickDeleteAcc() {
    showtoastmessage(QStringLiteral("Cannot open this link in Demo Version"));
}

void AuthManager::CommingSoon() {
    showtoastmessage(QStringLiteral("Comming Soon"));
}

void AuthManager::ShowHomePage() {
    Engine::instance().scenes().loadSceneAsync(QStringLiteral("OPTHomePage"));
}

void AuthManager::logout() {
    SpriteManager::ClearUserData();
    setShown(loginpanel, true);
}

void AuthManager::AnimatePanel(GameObject* panel) {
    if (isAnimating || !panel)
        return;
    isAnimating = true;
    panel->transform()->setLocalScale(QVector3D(0, 0, 0));
    const Ref<AuthManager> self(this);
    Tweens::scale(panel->transform(), 1.0f, 0.5f).setEase(Ease::OutBack).onComplete([self] {
        if (self)
            self->isAnimating = false;
    });
}

void AuthManager::showtoastmessage(const QString& message) {
    CommonUtil::ShowToast(message);
}

void AuthManager::declareFields(FieldList& fields) {
    fields.ref("LogInDetail.PasswordInputfield", LogInDetail.PasswordInputfield);
    fields.ref("LogInDetail.MobileInputfield", LogInDetail.MobileInputfield);
    fields.ref("LogInDetail.LogInPnl", LogInDetail.LogInPnl);
    fields.ref("SignUpDetail.PasswordInputfield", SignUpDetail.PasswordInputfield);
    fields.ref("SignUpDetail.MobileInputfield", SignUpDetail.MobileInputfield);
    fields.ref("SignUpDetail.NameInputfield", SignUpDetail.NameInputfield);
    fields.ref("SignUpDetail.ReferralCodeInputfield", SignUpDetail.ReferralCodeInputfield);
    fields.ref("SignUpDetail.EmailAddInputfield", SignUpDetail.EmailAddInputfield);
    fields.ref("SignUpDetail._Toggle", SignUpDetail._Toggle);
    fields.ref("SignUpDetail.OtpPanel", SignUpDetail.OtpPanel);
    fields.ref("SignUpDetail.SignUpPnl", SignUpDetail.SignUpPnl);
    fields.ref("logintoggle", logintoggle);
    fields.ref("registertoggle", registertoggle);
    fields.ref("number_otp", number_otp);
    fields.ref("password_text", password_text);
    fields.ref("OtpTMPInput_Text", OtpTMPInput_Text);
    fields.ref("otp_panel", otp_panel);
    fields.ref("password_panel", password_panel);
    fields.ref("loginpanel", loginpanel);
    fields.ref("signuppenal", signuppenal);
    fields.refs("TMPInput_Text", TMPInput_Text);
    fields.refs("TMPPlaceholder_Text", TMPPlaceholder_Text);
    fields.refs("ShowHideimages", ShowHideimages);
}

} // namespace Kelvarin
