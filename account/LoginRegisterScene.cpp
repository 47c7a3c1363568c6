#include "account/LoginRegisterScene.h"

#include "account/AuthManager.h"
#include "account/OtpManager.h"
#include "core/SceneLayout.h"
#include "core/SceneStyle.h"
#include "core/UiFactory.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Toggle.h"

using Kelvarin::AuthManager;
using ContentType = InputField::ContentType;

namespace TypeSize = SceneStyle::TypeSize;

namespace {

// Switches from one panel to another with the pop-in.
std::function<void()> switchPanels(AuthManager* auth, GameObject* from, GameObject* to) {
    const Ref<AuthManager> controller(auth);
    const Ref<GameObject> hide(from);
    const Ref<GameObject> show(to);
    return [controller, hide, show] {
        if (!controller || !hide || !show)
            return;
        hide->setActive(false);
        show->setActive(true);
        controller->AnimatePanel(show.get());
    };
}

// Both panels' show-password switches drive both password inputs.
void wireShowPassword(AuthManager* auth, Toggle* toggle) {
    const Ref<AuthManager> controller(auth);
    toggle->onValueChanged.addListener([controller](bool on) {
        if (controller)
            controller->ShowPassward(on);
    });
    auth->ShowHideimages.push_back(static_cast<Image*>(toggle->graphic()));
}

// The input labels and placeholders the screen colours from its data.
void collectLabels(AuthManager* auth, InputField* field) {
    auth->TMPInput_Text.push_back(field->textComponent());
    auth->TMPPlaceholder_Text.push_back(static_cast<Text*>(field->placeholder()));
}

template <class Handler> std::function<void()> call(AuthManager* auth, Handler handler) {
    const Ref<AuthManager> controller(auth);
    return [controller, handler] {
        if (controller)
            (controller.get()->*handler)();
    };
}

void buildLogInPanel(const UiFactory& ui, AuthManager* auth, GameObject* panel) {
    ui.label(panel, QStringLiteral("Title"), TypeSize::Headline);
    auth->LogInDetail.LogInPnl = panel;
    auth->loginpanel = panel;
    auth->LogInDetail.MobileInputfield =
        ui.input(panel, QStringLiteral("MobileInputfield"), ContentType::IntegerNumber);
    auth->LogInDetail.PasswordInputfield =
        ui.input(panel, QStringLiteral("PasswordInputfield"), ContentType::Password);
    for (InputField* field :
         {auth->LogInDetail.MobileInputfield.get(), auth->LogInDetail.PasswordInputfield.get()})
        collectLabels(auth, field);
    wireShowPassword(auth, ui.toggle(panel, QStringLiteral("ShowPassword"), false));
    auth->logintoggle = ui.toggle(panel, QStringLiteral("logintoggle"), true);
    ui.button(panel, QStringLiteral("TermsButton"), call(auth, &AuthManager::OpenTermsAndCondition));
    ui.button(panel, QStringLiteral("PrivacyButton"), call(auth, &AuthManager::OpenPrivacyAndPolicy));
    ui.button(panel, QStringLiteral("LogInButton"), call(auth, &AuthManager::OnClickLogIn));
    ui.button(panel, QStringLiteral("GuestButton"), call(auth, &AuthManager::OnClickGuest));
}

void buildSignUpPanel(const UiFactory& ui, AuthManager* auth, OtpManager* codes, GameObject* panel) {
    ui.label(panel, QStringLiteral("Title"), TypeSize::Headline);
    auto& form = auth->SignUpDetail;
    form.SignUpPnl = panel;
    auth->signuppenal = panel;
    form.NameInputfield = ui.input(panel, QStringLiteral("NameInputfield"), ContentType::Name);
    form.MobileInputfield = ui.input(panel, QStringLiteral("MobileInputfield"), ContentType::IntegerNumber);
    form.PasswordInputfield = ui.input(panel, QStringLiteral("PasswordInputfield"), ContentType::Password);
    form.EmailAddInputfield =
        ui.input(panel, QStringLiteral("EmailAddInputfield"), ContentType::EmailAddress);
    form.ReferralCodeInputfield =
        ui.input(panel, QStringLiteral("ReferralCodeInputfield"), ContentType::Standard);
    for (const Ref<InputField>& field : {form.NameInputfield, form.MobileInputfield, form.PasswordInputfield,
                                         form.EmailAddInputfield, form.ReferralCodeInputfield})
        collectLabels(auth, field.get());
    wireShowPassword(auth, ui.toggle(panel, QStringLiteral("ShowPassword"), false));
    auth->registertoggle = ui.toggle(panel, QStringLiteral("registertoggle"), true);
    ui.button(panel, QStringLiteral("SignUpButton"), call(auth, &AuthManager::OnClickSignUp));

    // The code-entry panel: nothing on this screen opens it, the sign-up sends its code itself.
    GameObject* codePanel =
        ui.image(panel, QStringLiteral("OtpPanel"), ui.layout().color("panel", SceneStyle::Panel))
            ->gameObject();
    form.OtpPanel = codePanel;
    codes->OtpDetail.MobileInputfield =
        ui.input(codePanel, QStringLiteral("MobileInputfield"), ContentType::IntegerNumber);
    codes->OtpDetail.OTPCodeInputfield =
        ui.input(codePanel, QStringLiteral("OTPCodeInputfield"), ContentType::IntegerNumber);
    ui.button(codePanel, QStringLiteral("ConfirmButton"), call(auth, &AuthManager::OnClickOtp));
    codePanel->setActive(false);
}

void buildForgotPanels(const UiFactory& ui, AuthManager* auth, OtpManager* codes, GameObject* mobilePanel,
                       GameObject* codePanel) {
    ui.label(mobilePanel, QStringLiteral("Title"), TypeSize::Title);
    auth->password_panel = mobilePanel;
    InputField* mobile =
        ui.input(mobilePanel, QStringLiteral("MobileInputfield"), ContentType::IntegerNumber);
    codes->ForgotDetial.MobileInputfield = mobile;
    collectLabels(auth, mobile);
    const Ref<AuthManager> controller(auth);
    const Ref<InputField> number(mobile);
    ui.button(mobilePanel, QStringLiteral("SendButton"), [controller, number] {
        if (controller && number)
            controller->forgotpassword(number->text());
    });

    ui.label(codePanel, QStringLiteral("Title"), TypeSize::Title);
    auth->otp_panel = codePanel;
    auth->number_otp = ui.label(codePanel, QStringLiteral("number_otp"), TypeSize::Medium);
    auth->OtpTMPInput_Text =
        ui.input(codePanel, QStringLiteral("OtpTMPInput_Text"), ContentType::IntegerNumber);
    auth->password_text = ui.input(codePanel, QStringLiteral("password_text"), ContentType::Password);
    collectLabels(auth, auth->OtpTMPInput_Text.get());
    collectLabels(auth, auth->password_text.get());
    ui.button(codePanel, QStringLiteral("ResetButton"), call(auth, &AuthManager::clickreset));
}

} // namespace

void LoginRegisterScene::build() {
    const SceneLayout layout = SceneLayout::load(QString::fromLatin1(Key));
    const UiFactory ui(layout);

    GameObject* canvas = ui.canvas(QStringLiteral("Canvas"));
    GameObject* logIn = ui.panel(canvas, QStringLiteral("LogInPnl"))->gameObject();
    GameObject* signUp = ui.panel(canvas, QStringLiteral("SignUpPnl"))->gameObject();
    GameObject* forgotMobile = ui.panel(canvas, QStringLiteral("password_panel"))->gameObject();
    GameObject* forgotCode = ui.panel(canvas, QStringLiteral("otp_panel"))->gameObject();

    // The controllers wake once their scene references are set: the object starts inactive.
    GameObject* controllers = GameObject::create(QStringLiteral("AuthManager"), canvas);
    controllers->setActive(false);
    auto* auth = controllers->addComponent<AuthManager>();
    auto* codes = controllers->addComponent<OtpManager>();
    auth->data.inputcolor = layout.color("inputcolor", auth->data.inputcolor);
    auth->data.placeholdercolor = layout.color("placeholdercolor", auth->data.placeholdercolor);

    buildLogInPanel(ui, auth, logIn);
    buildSignUpPanel(ui, auth, codes, signUp);
    buildForgotPanels(ui, auth, codes, forgotMobile, forgotCode);

    // Leaving a panel empties what was typed into it.
    Button* forgot = ui.button(logIn, QStringLiteral("ForgotPasswordButton"),
                               call(auth, &AuthManager::OnClickClearDatainLogin));
    forgot->onClick.addListener(switchPanels(auth, logIn, forgotMobile));
    Button* toSignUp =
        ui.button(logIn, QStringLiteral("SignUpLink"), call(auth, &AuthManager::OnClickClearDatainLogin));
    toSignUp->onClick.addListener(switchPanels(auth, logIn, signUp));
    Button* toLogIn =
        ui.button(signUp, QStringLiteral("LogInLink"), call(auth, &AuthManager::OnClearSignUpDetails));
    toLogIn->onClick.addListener(switchPanels(auth, signUp, logIn));
    const Ref<OtpManager> inputs(codes);
    for (GameObject* forgotPanel : {forgotMobile, forgotCode}) {
        Button* back = ui.button(forgotPanel, QStringLiteral("BackButton"), [inputs] {
            if (inputs)
                inputs->ClearOTPDetails();
        });
        back->onClick.addListener(switchPanels(auth, forgotPanel, logIn));
    }

    signUp->setActive(false);
    forgotMobile->setActive(false);
    forgotCode->setActive(false);
    controllers->setActive(true);
}
