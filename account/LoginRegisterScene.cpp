/*
 * Builds the login screen in code: four panels side by side on one canvas, and one controller
 * object carrying AuthManager and OtpManager. build() creates the panels and the inactive
 * controllers, then the three panel builders add inputs and buttons and store them in the
 * controllers' fields. The links between panels come after that, each pairing a callback that
 * clears inputs with one from switchPanels. The controllers are activated last, because their
 * fields have to be filled before they wake. The log-in panel is the one left showing.
 */
#include "account/LoginRegisterScene.h"

#include "account/AuthManager.h"
#include "account/OtpManager.h"
#include "core/build/SceneLayout.h"
#include "core/build/SceneStyle.h"
#include "core/build/UiFactory.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WhileAlive.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace account {

using ContentType = engine::InputField::ContentType;

namespace TypeSize = core::SceneStyle::TypeSize;

namespace {

// Switches from one panel to another with the pop-in.
std::function<void()> switchPanels(AuthManager* auth, engine::GameObject* from, engine::GameObject* to) {
    // The returned callback is kept by a button and runs long after this call, so it holds Refs
    // that can be tested at the tap instead of raw pointers.
    const engine::Ref<AuthManager> controller(auth);
    const engine::Ref<engine::GameObject> hide(from);
    const engine::Ref<engine::GameObject> show(to);
    return [controller, hide, show] {
        // All three are tested before anything changes, so a missing target never leaves the user
        // with the old panel hidden and nothing in its place.
        if (!controller || !hide || !show)
            return;
        hide->setActive(false);
        show->setActive(true);
        // The panel is already active when the animation gets it, and the old one is already
        // hidden, so the two are not shown together.
        controller->animatePanel(show.get());
    };
}

// Both panels' show-password switches drive both password inputs.
void wireShowPassword(AuthManager* auth, engine::Toggle* toggle) {
    const engine::Ref<AuthManager> controller(auth);
    toggle->onValueChanged.addListener([controller](bool on) {
        if (controller)
            controller->showPassword(on);
    });
    // The cast is not checked at run time, so the toggle's graphic has to be an Image. The log-in
    // panel is built first, so its image goes in ahead of the sign-up one.
    auth->showHideimages.push_back(static_cast<engine::Image*>(toggle->graphic()));
}

// The input labels and placeholders the screen colours from its data.
void collectLabels(AuthManager* auth, engine::InputField* field) {
    // Text and placeholder are appended together, which keeps the two lists in step: the same
    // index in both means the same input. One build adds ten pairs in this order: two from log-in,
    // five from sign-up, the forgot-password number, then the reset code and the new password.
    auth->tmpInputText.push_back(field->textComponent());
    auth->tmpPlaceholderText.push_back(static_cast<engine::Text*>(field->placeholder()));
}

void buildLogInPanel(const core::UiFactory& ui, AuthManager* auth, engine::GameObject* panel) {
    ui.label(panel, QStringLiteral("Title"), TypeSize::Headline);
    // The same panel goes into two fields of the controller, so a change of panel object has to
    // reach both. The sign-up builder does likewise with signUpPnl and signUpPanel.
    auth->logInDetail.logInPnl = panel;
    auth->loginpanel = panel;
    auth->logInDetail.mobileInputfield =
        ui.input(panel, QStringLiteral("MobileInputfield"), ContentType::IntegerNumber);
    auth->logInDetail.passwordInputfield =
        ui.input(panel, QStringLiteral("PasswordInputfield"), ContentType::Password);
    for (engine::InputField* field :
         {auth->logInDetail.mobileInputfield.get(), auth->logInDetail.passwordInputfield.get()})
        collectLabels(auth, field);
    wireShowPassword(auth, ui.toggle(panel, QStringLiteral("ShowPassword"), false));
    auth->logintoggle = ui.toggle(panel, QStringLiteral("logintoggle"), false);
    ui.button(panel, QStringLiteral("TermsButton"),
              engine::whileAlive(auth, &AuthManager::openTermsAndCondition));
    ui.button(panel, QStringLiteral("PrivacyButton"),
              engine::whileAlive(auth, &AuthManager::openPrivacyAndPolicy));
    ui.button(panel, QStringLiteral("LogInButton"), engine::whileAlive(auth, &AuthManager::onClickLogIn));
    ui.button(panel, QStringLiteral("GuestButton"), engine::whileAlive(auth, &AuthManager::onClickGuest));
}

// Fills the sign-up form of AuthManager, and also the otpDetail inputs of OtpManager, since the
// code-entry panel sits inside this one. Its confirm button still calls AuthManager.
void buildSignUpPanel(const core::UiFactory& ui, AuthManager* auth, OtpManager* codes,
                      engine::GameObject* panel) {
    ui.label(panel, QStringLiteral("Title"), TypeSize::Headline);
    auto& form = auth->signUpDetail;
    form.signUpPnl = panel;
    auth->signUpPanel = panel;
    form.nameInputfield = ui.input(panel, QStringLiteral("NameInputfield"), ContentType::Name);
    form.mobileInputfield = ui.input(panel, QStringLiteral("MobileInputfield"), ContentType::IntegerNumber);
    form.passwordInputfield = ui.input(panel, QStringLiteral("PasswordInputfield"), ContentType::Password);
    form.emailAddInputfield =
        ui.input(panel, QStringLiteral("EmailAddInputfield"), ContentType::EmailAddress);
    form.referralCodeInputfield =
        ui.input(panel, QStringLiteral("ReferralCodeInputfield"), ContentType::Standard);
    for (const engine::Ref<engine::InputField>& field :
         {form.nameInputfield, form.mobileInputfield, form.passwordInputfield, form.emailAddInputfield,
          form.referralCodeInputfield})
        collectLabels(auth, field.get());
    wireShowPassword(auth, ui.toggle(panel, QStringLiteral("ShowPassword"), false));
    auth->registertoggle = ui.toggle(panel, QStringLiteral("registertoggle"), false);
    ui.button(panel, QStringLiteral("SignUpButton"), engine::whileAlive(auth, &AuthManager::onClickSignUp));

    // The code-entry panel: nothing on this screen opens it, the sign-up sends its code itself.
    engine::GameObject* codePanel =
        ui.image(panel, QStringLiteral("OtpPanel"), ui.layout().color("panel", core::SceneStyle::Panel))
            ->gameObject();
    form.otpPanel = codePanel;
    // These two inputs belong to OtpManager, so clearOTPDetails() can empty them. They are not
    // passed to collectLabels and add nothing to the colour lists.
    codes->otpDetail.mobileInputfield =
        ui.input(codePanel, QStringLiteral("MobileInputfield"), ContentType::IntegerNumber);
    codes->otpDetail.otpCodeInputfield =
        ui.input(codePanel, QStringLiteral("OTPCodeInputfield"), ContentType::IntegerNumber);
    ui.button(codePanel, QStringLiteral("ConfirmButton"), engine::whileAlive(auth, &AuthManager::onClickOtp));
    // As a child of the sign-up panel it needs its own switch: switchPanels only turns on the
    // panel it is given, which here is the parent.
    codePanel->setActive(false);
}

// Fills two panels: the first takes the mobile number, the second the code and the new password.
// No button made here leads from the first to the second; AuthManager holds them as password_panel
// and otp_panel.
void buildForgotPanels(const core::UiFactory& ui, AuthManager* auth, OtpManager* codes,
                       engine::GameObject* mobilePanel, engine::GameObject* codePanel) {
    ui.label(mobilePanel, QStringLiteral("Title"), TypeSize::Title);
    auth->password_panel = mobilePanel;
    engine::InputField* mobile =
        ui.input(mobilePanel, QStringLiteral("MobileInputfield"), ContentType::IntegerNumber);
    codes->forgotDetail.mobileInputfield = mobile;
    collectLabels(auth, mobile);
    const engine::Ref<AuthManager> controller(auth);
    const engine::Ref<engine::InputField> number(mobile);
    // A lambda takes the place of whileAlive because forgotpassword needs an argument. The number
    // is read at the tap, so it is what the input holds then, not what it held when the panel was
    // built.
    ui.button(mobilePanel, QStringLiteral("SendButton"), [controller, number] {
        if (controller && number)
            controller->forgotpassword(number->text());
    });

    ui.label(codePanel, QStringLiteral("Title"), TypeSize::Title);
    auth->otp_panel = codePanel;
    auth->number_otp = ui.label(codePanel, QStringLiteral("number_otp"), TypeSize::Medium);
    auth->otpTMPInputText =
        ui.input(codePanel, QStringLiteral("OtpTMPInput_Text"), ContentType::IntegerNumber);
    auth->password_text = ui.input(codePanel, QStringLiteral("password_text"), ContentType::Password);
    collectLabels(auth, auth->otpTMPInputText.get());
    collectLabels(auth, auth->password_text.get());
    ui.button(codePanel, QStringLiteral("ResetButton"), engine::whileAlive(auth, &AuthManager::clickreset));
}

} // namespace

void LoginRegisterScene::build() {
    // The layout and the factory last only for this call. The callbacks wired below must therefore
    // capture neither of them.
    const core::SceneLayout layout = core::SceneLayout::load(QString::fromLatin1(Key));
    const core::UiFactory ui(layout);

    engine::GameObject* canvas = ui.canvas(QStringLiteral("Canvas"));
    engine::GameObject* logIn = ui.panel(canvas, QStringLiteral("LogInPnl"))->gameObject();
    engine::GameObject* signUp = ui.panel(canvas, QStringLiteral("SignUpPnl"))->gameObject();
    engine::GameObject* forgotMobile = ui.panel(canvas, QStringLiteral("password_panel"))->gameObject();
    engine::GameObject* forgotCode = ui.panel(canvas, QStringLiteral("otp_panel"))->gameObject();

    // The controllers wake once their scene references are set: the object starts inactive.
    engine::GameObject* controllers = engine::GameObject::create(QStringLiteral("AuthManager"), canvas);
    controllers->setActive(false);
    auto* auth = controllers->addComponent<AuthManager>();
    auto* codes = controllers->addComponent<OtpManager>();
    // The controller's own colour is passed along as the fallback for the scene data. Both colours
    // are set while the controllers are still inactive, so they are in place when AuthManager
    // wakes.
    auth->data.inputcolor = layout.color("inputcolor", auth->data.inputcolor);
    auth->data.placeholdercolor = layout.color("placeholdercolor", auth->data.placeholdercolor);

    buildLogInPanel(ui, auth, logIn);
    buildSignUpPanel(ui, auth, codes, signUp);
    buildForgotPanels(ui, auth, codes, forgotMobile, forgotCode);

    // Leaving a panel empties what was typed into it.
    engine::Button* forgot = ui.button(logIn, QStringLiteral("ForgotPasswordButton"),
                                       engine::whileAlive(auth, &AuthManager::onClickClearDatainLogin));
    // The button already has its clearing callback from ui.button; this adds the panel switch as a
    // second listener, so one tap does both. The other links below follow the same pattern.
    forgot->onClick.addListener(switchPanels(auth, logIn, forgotMobile));
    engine::Button* toSignUp = ui.button(logIn, QStringLiteral("SignUpLink"),
                                         engine::whileAlive(auth, &AuthManager::onClickClearDatainLogin));
    toSignUp->onClick.addListener(switchPanels(auth, logIn, signUp));
    engine::Button* toLogIn = ui.button(signUp, QStringLiteral("LogInLink"),
                                        engine::whileAlive(auth, &AuthManager::onClearSignUpDetails));
    toLogIn->onClick.addListener(switchPanels(auth, signUp, logIn));
    const engine::Ref<OtpManager> inputs(codes);
    // Back goes to the log-in panel from either forgot-password panel, so the code panel does not
    // step back to the number panel. Both buttons share the same clearing callback.
    for (engine::GameObject* forgotPanel : {forgotMobile, forgotCode}) {
        engine::Button* back = ui.button(forgotPanel, QStringLiteral("BackButton"), [inputs] {
            if (inputs)
                inputs->clearOTPDetails();
        });
        back->onClick.addListener(switchPanels(auth, forgotPanel, logIn));
    }

    signUp->setActive(false);
    forgotMobile->setActive(false);
    forgotCode->setActive(false);
    // This has to stay last. Waking runs OtpManager::awake(), which makes this object the one
    // instance() returns, and by now the inputs it exposes are all set.
    controllers->setActive(true);
}

} // namespace account
