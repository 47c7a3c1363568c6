/*
 * Runs the login screen: login, sign-up, guest entry and password recovery. A click handler reads
 * the widgets, lets AuthChecks find the first problem and either shows it as a toast or starts a
 * coroutine that posts the form. The three ways into a session store the id and token in
 * PreferenceStore and then open the home scene; login also loads the profile in between. Sign-up
 * and recovery take several steps, so the details they need later stay in members. Widget
 * references may be unset, and the small helpers below tolerate that.
 */
#include "account/AuthManager.h"

#include "account/AuthChecks.h"
#include "account/ImageUtil.h"
#include "account/Log.h"
#include "account/OtpManager.h"
#include "account/ReferralCapture.h"
#include "account/SpriteManager.h"
#include "core/config/Configuration.h"
#include "core/config/DeploymentSettings.h"
#include "core/network/APIManager.h"
#include "core/scenes/InternetMonitor.h"
#include "core/scenes/SceneLoader.h"
#include "core/ui/CommonUtil.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/Engine.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TaskError.h"
#include "engine/tween/Tweens.h"

#include <QCoreApplication>
#include <QUuid>

namespace account {

namespace {

const QString HomeScene = QStringLiteral("HomePage");
// The spelling is part of the stored data: under a changed key, a referral code captured earlier
// would no longer be found.
const QString ReferralKey = QStringLiteral("Reffral-ID");

// An unset field reads as empty, so the form checks report it like one the player left blank.
QString textOf(const engine::Ref<engine::InputField>& field) {
    return field ? field->text() : QString();
}

void clear(const engine::Ref<engine::InputField>& field) {
    if (field)
        field->setText(QString());
}

void setShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object)
        object->setActive(shown);
}

// Sets one preference without saving. Callers write the whole group first and then call
// PreferenceStore::save() once.
void store(const char* key, const QString& value) {
    engine::PreferenceStore::setString(QString::fromLatin1(key), value);
}

// Without a scene loader the player stays on the current screen and the log has the only trace of
// it.
void openHome() {
    if (auto* loader = core::SceneLoader::instance())
        loader->loadDynamicScene(HomeScene);
    else
        qCWarning(lcAccount) << "no scene loader to open" << HomeScene;
}

void openAdminPage(std::string_view path) {
    engine::Platform::instance().openUrl(QUrl(core::Configuration::adminUrl(path)));
}

} // namespace

void AuthManager::awake() {
    engine::Platform::instance().routeVolumeKeysToMusic();
    // The test is on the stored name containing "Guest", in exactly that case. Leaving early also
    // means that captureReferral does not run on this path.
    if (core::Configuration::getName().contains(QStringLiteral("Guest"))) {
        // A guest session from before ends here: the player is asked to register.
        setShown(logInDetail.logInPnl, false);
        setShown(signUpDetail.signUpPnl, true);
        SpriteManager::clearUserData();
        return;
    }
    captureReferral();
}

// Applies the colours from data each time the object is enabled. The show/hide icons take the
// input colour, so they match the typed text rather than the placeholder. Unset list entries are
// skipped.
void AuthManager::onEnable() {
    for (const engine::Ref<engine::Text>& label : tmpInputText)
        if (label)
            label->setColor(data.inputcolor);
    for (const engine::Ref<engine::Image>& icon : showHideimages)
        if (icon)
            icon->setColor(data.inputcolor);
    for (const engine::Ref<engine::Text>& label : tmpPlaceholderText)
        if (label)
            label->setColor(data.placeholdercolor);
}

void AuthManager::start() {
    engine::Platform::instance().setKeepAwake(true);
    // Fills the field from the store rather than from the clipboard, so a code captured on an
    // earlier run appears as well.
    if (signUpDetail.referralCodeInputfield)
        signUpDetail.referralCodeInputfield->setText(engine::PreferenceStore::getString(ReferralKey));
}

void AuthManager::captureReferral() {
    // The first code found wins: once one is stored, the clipboard is not read again and cannot
    // replace it.
    if (engine::PreferenceStore::has(ReferralKey))
        return;
    if (std::optional<QString> code =
            ReferralCapture::fromClipboard(engine::Platform::instance().clipboardText())) {
        engine::PreferenceStore::setString(ReferralKey, *code);
        // Saved at once, since the player may leave the app before a login or sign-up would save
        // anything.
        engine::PreferenceStore::save();
    }
}

bool AuthManager::isInternetAvailable() const {
    return core::InternetMonitor::isInternetAvailable();
}

void AuthManager::onClickLogIn() {
    AuthChecks::LogInForm form;
    form.online = isInternetAvailable();
    form.mobile = textOf(logInDetail.mobileInputfield);
    form.password = textOf(logInDetail.passwordInputfield);
    // An unset toggle counts as terms not accepted, which blocks the login instead of letting it
    // through.
    form.termsAccepted = logintoggle && logintoggle->isOn();
    if (const QString problem = AuthChecks::firstProblem(form); !problem.isEmpty()) {
        showtoastmessage(problem);
        return;
    }
    // The member keeps the number after the field is cleared; the coroutine works with its own
    // copy.
    mobile = form.mobile;
    startRoutine(logInId(form.password, form.mobile));
}

// The parameters are taken by value on purpose. The coroutine goes on after onClickLogIn has
// returned, when references to its local form would dangle.
engine::Routine AuthManager::logInId(QString password, QString mobile) {
    // A second tap while a request is running ends here without a message, so one login is in
    // flight at a time.
    if (processing)
        co_return;
    processing = true;
    // Calls are named before they are awaited: GCC 12 destroys temporaries inside a co_await twice.
    const net::FormFields form{{"mobile", mobile}, {"password", password}};
    const engine::Task<records::newLogInOutputs> call = core::APIManager::post<records::newLogInOutputs>(
        core::Configuration::adminUrl("/api/User/login"), form);
    try {
        logInOutput = co_await call;
    } catch (const engine::TaskError& error) {
        // The flag must be cleared on the failure path as well as after the reply; if it stayed
        // set, every later login would end silently at the check above.
        processing = false;
        qCWarning(lcAccount) << "login failed:" << error.message();
        co_return;
    }
    processing = false;
    if (logInOutput.code != 200 || logInOutput.user_data.empty()) {
        // A success code without a user record is as good as a refusal.
        showtoastmessage(logInOutput.message);
        co_return;
    }
    // Only the first record is used, and the test above guarantees that it exists.
    const records::UserDatum& user = logInOutput.user_data.front();
    store("id", user.id);
    store("token", user.token);
    store("wallet", user.wallet);
    store("profile_pic", user.profile_pic);
    store("name", user.name);
    engine::PreferenceStore::save();
    // The panel and both entries are cleared before the profile loads. If the load then fails, the
    // panel comes back empty and the player types the number and password again.
    setShown(logInDetail.logInPnl, false);
    clear(logInDetail.passwordInputfield);
    clear(logInDetail.mobileInputfield);
    try {
        // Without a SpriteManager there is nothing to load, and the home scene opens straight
        // away.
        if (auto* pictures = SpriteManager::instance()) {
            const engine::Task<void> load = pictures->updateData(user.id, user.token);
            co_await load;
        }
    } catch (const engine::TaskError& error) {
        // The session is stored, but the profile could not be loaded: let the player try again.
        qCWarning(lcAccount) << "profile load after login failed:" << error.message();
        setShown(logInDetail.logInPnl, true);
        co_return;
    }
    openHome();
}

void AuthManager::onClickSignUp() {
    AuthChecks::SignUpForm form;
    form.online = isInternetAvailable();
    form.name = textOf(signUpDetail.nameInputfield);
    form.mobile = textOf(signUpDetail.mobileInputfield);
    form.password = textOf(signUpDetail.passwordInputfield);
    form.email = textOf(signUpDetail.emailAddInputfield);
    // As with login, an unset toggle counts as not accepted.
    form.termsAccepted = registertoggle && registertoggle->isOn();
    if (const QString problem = AuthChecks::firstProblem(form); !problem.isEmpty()) {
        showtoastmessage(problem);
        return;
    }
    // The details go into members because postSignup reads them from there, and onClickOtp can
    // send the same details again with another code after this handler has returned.
    Name = form.name;
    mobile = form.mobile;
    Password = form.password;
    emailAdd = form.email;
    referral = textOf(signUpDetail.referralCodeInputfield);
    const core::DeploymentSettings& deployment = core::DeploymentSettings::current();
    // This request takes its code and code id from the deployment settings, where onClickOtp takes
    // the typed code and the Otp_id member.
    startRoutine(postSignup(deployment.signUpOtp, deployment.signUpOtpId));
}

void AuthManager::onClickOtp() {
    OtpManager* codes = OtpManager::instance();
    // A missing OtpManager is treated like an empty code, so the player gets the same toast in
    // both cases.
    const QString code = codes ? textOf(codes->otpDetail.otpCodeInputfield) : QString();
    if (code.isEmpty()) {
        showtoastmessage(QStringLiteral("Please Enter OTP"));
        return;
    }
    startRoutine(postSignup(code, Otp_id));
}

engine::Routine AuthManager::postSignup(QString otp, QString otpId) {
    // Guards both callers, onClickSignUp and onClickOtp: whichever comes second while a request is
    // running is dropped.
    if (isSigningUp)
        co_return;
    isSigningUp = true;
    // Apart from the two code values, the personal details come from the members set by
    // onClickSignUp, not from the widgets as they are now.
    const net::FormFields fields{{"name", Name},         {"mobile", mobile},
                                 {"password", Password}, {"type", "register"},
                                 {"otp_id", otpId},      {"otp", otp},
                                 {"gender", "m"},        {"app", QCoreApplication::applicationName()},
                                 {"email", emailAdd},    {"referral_code", referral}};
    const engine::Task<records::newSignUpOutputs> call = core::APIManager::post<records::newSignUpOutputs>(
        core::Configuration::adminUrl("/api/User/register"), fields);
    try {
        signUpOutput = co_await call;
    } catch (const engine::TaskError& error) {
        // Cleared here and again after a reply, so that neither a failed request nor a refusal
        // locks sign-up for good.
        isSigningUp = false;
        qCWarning(lcAccount) << "sign-up failed:" << error.message();
        co_return;
    }
    isSigningUp = false;
    if (signUpOutput.code != 200) {
        // A refusal leaves the fields, the members and the panels as they are, so the player can
        // correct an entry and send again.
        showtoastmessage(signUpOutput.message);
        co_return;
    }
    store("id", signUpOutput.user_id);
    store("token", signUpOutput.token);
    engine::PreferenceStore::save();
    clear(signUpDetail.nameInputfield);
    clear(signUpDetail.passwordInputfield);
    clear(signUpDetail.mobileInputfield);
    // The member copy of the password is dropped along with the field, as the finished sign-up has
    // no more use for it.
    Password.clear();
    setShown(logInDetail.logInPnl, false);
    setShown(signUpDetail.signUpPnl, false);
    setShown(signUpDetail.otpPanel, false);
    showtoastmessage(QStringLiteral("Registered Successfully"));
    openHome();
}

void AuthManager::onClickGuest() {
    startRoutine(guestLogin());
}

engine::Routine AuthManager::guestLogin() {
    if (isGuestLoggingIn)
        co_return;
    isGuestLoggingIn = true;
    // A new random id is made for each request, in the hyphenated 36-character form, and it is not
    // stored. Another guest login therefore does not repeat the earlier id.
    const QString uniqueToken = QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
    const net::FormFields form{{"unique_token", uniqueToken}};
    const engine::Task<records::Guest> call = core::APIManager::post<records::Guest>(
        core::Configuration::adminUrl("/api/user/guest_register"), form);
    records::Guest reply;
    try {
        reply = co_await call;
    } catch (const engine::TaskError& error) {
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
    engine::PreferenceStore::save();
    // Set before the home scene is asked for, so that code running there can already tell a guest
    // from a registered player.
    if (auto* images = ImageUtil::instance())
        images->isGuest = true;
    openHome();
}

// The number comes from the caller rather than from a field, and it must have at least 10
// characters before a code is requested.
void AuthManager::forgotpassword(const QString& mobilenumber) {
    if (const QString problem = AuthChecks::forgotPasswordProblem(mobilenumber); !problem.isEmpty()) {
        showtoastmessage(problem);
        return;
    }
    startRoutine(updatePassword(mobilenumber));
}

engine::Routine AuthManager::updatePassword(QString mobileno) {
    // Leftovers of an earlier attempt go first, so the reset panel cannot show an old number or
    // password while the request runs.
    if (number_otp)
        number_otp->setText(QString());
    clear(password_text);
    const net::FormFields form{{"mobile", mobileno}};
    const engine::Task<records::OTP> call = core::APIManager::post<records::OTP>(
        core::Configuration::adminUrl("/api/User/forgot_password"), form);
    const records::OTP reply = co_await call;
    if (reply.code != 200) {
        showtoastmessage(reply.message);
        co_return;
    }
    bool parsed = false;
    // The id is held as a number between the two steps, and resetPassword turns it back into text
    // for its own request.
    otp_id = reply.otp_id.toInt(&parsed);
    if (!parsed)
        qCWarning(lcAccount) << "forgot password: the code id is not a number";
    // More than a display: resetPassword reads the mobile number back from this widget, so
    // whatever stands here is the account whose password gets changed.
    if (number_otp)
        number_otp->setText(mobileno);
    showtoastmessage(reply.message);
    // The code panel opens and the number panel closes only after the service accepted the number;
    // a refusal returned earlier and left both alone.
    setShown(otp_panel, true);
    setShown(password_panel, false);
}

// The code is checked before the new password, so with both missing the player is asked for the
// code first.
void AuthManager::clickreset() {
    if (const QString problem = AuthChecks::resetCodeProblem(textOf(otpTMPInputText)); !problem.isEmpty()) {
        showtoastmessage(problem);
        return;
    }
    const QString problem = AuthChecks::newPasswordProblem(textOf(password_text));
    if (!problem.isEmpty()) {
        showtoastmessage(problem);
        return;
    }
    startRoutine(resetPassword());
}

engine::Routine AuthManager::resetPassword() {
    // Depends on updatePassword having run before: otp_id and the number both come from there,
    // while the code and the new password are read from the fields now.
    const net::FormFields fields{{"otp", textOf(otpTMPInputText)},
                                 {"otp_id", QString::number(otp_id)},
                                 {"mobile", number_otp ? number_otp->text() : QString()},
                                 {"new_password", textOf(password_text)}};
    const engine::Task<records::messageprint> call = core::APIManager::post<records::messageprint>(
        core::Configuration::adminUrl("/api/User/update_password"), fields);
    const records::messageprint reply = co_await call;
    // On success the player is sent back to the login panel and the entries are wiped. On a
    // refusal the panel and its entries stay for another try, and the toast below appears either
    // way.
    if (reply.code == 200) {
        setShown(otp_panel, false);
        setShown(loginpanel, true);
        if (number_otp)
            number_otp->setText(QString());
        clear(password_text);
        clear(otpTMPInputText);
    }
    showtoastmessage(reply.message);
}

void AuthManager::showPassword(bool m_on) {
    const auto type =
        m_on ? engine::InputField::ContentType::Standard : engine::InputField::ContentType::Password;
    // One switch governs the password fields of both login and sign-up, so the two stay in the
    // same state.
    for (const engine::Ref<engine::InputField>& field :
         {logInDetail.passwordInputfield, signUpDetail.passwordInputfield}) {
        if (!field)
            continue;
        field->setContentType(type);
        // The content type changes how existing text is drawn, so the label is refreshed at once
        // instead of waiting for the next edit.
        field->forceLabelUpdate();
    }
}

void AuthManager::onClickClearDatainLogin() {
    clear(logInDetail.mobileInputfield);
    clear(logInDetail.passwordInputfield);
}

void AuthManager::onClearSignUpDetails() {
    clear(signUpDetail.passwordInputfield);
    clear(signUpDetail.mobileInputfield);
    clear(signUpDetail.nameInputfield);
}

void AuthManager::openTermsAndCondition() {
    core::CommonUtil::openTandC();
}

void AuthManager::openPrivacyAndPolicy() {
    core::CommonUtil::openPrivacyPolicy();
}

// Opens the page under the admin address directly, whereas openTermsAndCondition leaves the choice
// of page to CommonUtil.
void AuthManager::openTermCondition() {
    openAdminPage("/terms-conditions");
}

void AuthManager::onClickPrivacyAndPolicy() {
    openAdminPage("/privacy-policy.php");
}

void AuthManager::onClickTandC() {
    showtoastmessage(QStringLiteral("Cannot open this link in Demo Version"));
}

void AuthManager::onClickContactUs() {
    showtoastmessage(QStringLiteral("Cannot open this link in Demo Version"));
}

void AuthManager::onClickDeleteAcc() {
    showtoastmessage(QStringLiteral("Cannot open this link in Demo Version"));
}

void AuthManager::comingSoon() {
    showtoastmessage(QStringLiteral("Comming Soon"));
}

// Asks the scene manager directly for "OPTHomePage", a different scene from the one openHome loads
// through SceneLoader.
void AuthManager::showHomePage() {
    engine::Engine::instance().scenes().loadSceneAsync(QStringLiteral("OPTHomePage"));
}

// The stored user data is cleared before the login panel appears. No scene is loaded, so this
// expects loginpanel to be in the current one.
void AuthManager::logout() {
    SpriteManager::clearUserData();
    setShown(loginpanel, true);
}

void AuthManager::animatePanel(engine::GameObject* panel) {
    // One flag covers all panels: while one is growing, a call for another is ignored, not queued.
    if (isAnimating || !panel)
        return;
    isAnimating = true;
    // The panel starts at scale 0 and grows to 1 in half a second. OutBack carries it slightly
    // past full size before it settles.
    panel->transform()->setLocalScale(QVector3D(0, 0, 0));
    // The tween can finish after this manager is destroyed, so the callback holds a Ref and checks
    // it before resetting the flag.
    const engine::Ref<AuthManager> self(this);
    engine::Tweens::scale(panel->transform(), 1.0f, 0.5f).setEase(engine::Ease::OutBack).onComplete([self] {
        if (self)
            self->isAnimating = false;
    });
}

void AuthManager::showtoastmessage(const QString& message) {
    core::CommonUtil::showToast(message);
}

// Ties the names used in the scene data to the members. The strings are fixed by that data and in
// places differ from the C++ names, such as "signuppenal" for signUpPanel, so renaming a member
// must leave its string alone. Dotted names reach into the login and sign-up groups, and refs()
// binds a whole list where ref() binds one object.
void AuthManager::declareFields(engine::FieldList& fields) {
    fields.ref("LogInDetail.PasswordInputfield", logInDetail.passwordInputfield);
    fields.ref("LogInDetail.MobileInputfield", logInDetail.mobileInputfield);
    fields.ref("LogInDetail.LogInPnl", logInDetail.logInPnl);
    fields.ref("SignUpDetail.PasswordInputfield", signUpDetail.passwordInputfield);
    fields.ref("SignUpDetail.MobileInputfield", signUpDetail.mobileInputfield);
    fields.ref("SignUpDetail.NameInputfield", signUpDetail.nameInputfield);
    fields.ref("SignUpDetail.ReferralCodeInputfield", signUpDetail.referralCodeInputfield);
    fields.ref("SignUpDetail.EmailAddInputfield", signUpDetail.emailAddInputfield);
    fields.ref("SignUpDetail._Toggle", signUpDetail.toggle);
    fields.ref("SignUpDetail.OtpPanel", signUpDetail.otpPanel);
    fields.ref("SignUpDetail.SignUpPnl", signUpDetail.signUpPnl);
    fields.ref("logintoggle", logintoggle);
    fields.ref("registertoggle", registertoggle);
    fields.ref("number_otp", number_otp);
    fields.ref("password_text", password_text);
    fields.ref("OtpTMPInput_Text", otpTMPInputText);
    fields.ref("otp_panel", otp_panel);
    fields.ref("password_panel", password_panel);
    fields.ref("loginpanel", loginpanel);
    fields.ref("signuppenal", signUpPanel);
    fields.refs("TMPInput_Text", tmpInputText);
    fields.refs("TMPPlaceholder_Text", tmpPlaceholderText);
    fields.refs("ShowHideimages", showHideimages);
}

} // namespace account
