/*
 * Builds the controls of the profile, payout and KYC forms and wires them to their controllers.
 * Each build step creates widgets under a panel, stores them in the controller's fields and binds
 * the clicks to controller methods, so the controllers must exist before their widgets. The
 * controllers are components of one shared object, apart from the panels they drive. Profile lends
 * its own inputs and picture to ProfileForm and in return receives the payout and KYC controllers.
 * The profile pop-up's buttons lead on to the other two pop-ups.
 */
#include "account/AccountFormsScene.h"

#include "account/KycForm.h"
#include "account/PanelBuild.h"
#include "account/PayoutDetails.h"
#include "account/Profile.h"
#include "account/ProfileForm.h"
#include "core/build/SceneStyle.h"
#include "core/build/UiFactory.h"
#include "core/ui/PopUpUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WhileAlive.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace account {

using ContentType = engine::InputField::ContentType;

namespace TypeSize = core::SceneStyle::TypeSize;

namespace {

// Closes the profile pop-up for another one.
std::function<void()> switchTo(engine::GameObject* profilePanel, engine::GameObject* next) {
    // The click can come long after building, when either pop-up may be gone. Refs let the
    // callback test for that, where captured raw pointers would dangle.
    const engine::Ref<engine::GameObject> from(profilePanel);
    const engine::Ref<engine::GameObject> to(next);
    return [from, to] {
        // The open pop-up is cancelled before the next one is opened, and each step is skipped on
        // its own if its object no longer exists.
        if (from)
            core::PopUpUtil::buttonCancel(from.get());
        if (to)
            core::PopUpUtil::buttonClick(to.get());
    };
}

// Part of the profile pop-up, drawn over its form.
void buildAvatarChooser(const core::UiFactory& ui, ProfileForm* form, engine::GameObject* profilePanel) {
    engine::GameObject* panel = ui.panel(profilePanel, QStringLiteral("avatar_penal"))->gameObject();
    ui.label(panel, QStringLiteral("Title"), TypeSize::Title);
    hideButton(ui, panel);
    // The chooser starts hidden, and the form holds the panel so that it can be reached later.
    panel->setActive(false);
    form->avatar_penal = panel;
    engine::GridLayoutGroup* grid = ui.scrollGrid(panel, QStringLiteral("content"),
                                                  core::ScrollList::Axis::Vertical, {110, 110}, {16, 16});
    form->content = grid->gameObject();
    // This button has no click action of its own. It is handed to the form switched off, together
    // with the grid's content object, and is not placed in the grid here.
    engine::Button* avatar = ui.button(panel, QStringLiteral("avatar"), {});
    auto* face = ui.fill(avatar->gameObject(), QStringLiteral("Face"))->addComponent<engine::Image>();
    face->setPreserveAspect(true);
    // The face fills the button, so it is left out of pointer hits and the press belongs to the
    // button.
    face->setRaycastTarget(false);
    // The chooser shows and marks each avatar on its button's first child.
    face->gameObject()->setAsFirstSibling();
    avatar->gameObject()->setActive(false);
    form->avatar = avatar;
    form->confirmButton = ui.button(panel, QStringLiteral("ConfirmButton"),
                                    engine::whileAlive(form, [](ProfileForm* f) { f->confirm(); }));
}

ProfileForm* buildProfileForm(const core::UiFactory& ui, Profile* profile, engine::GameObject* controllers,
                              engine::GameObject* panel) {
    // The component goes on the shared controllers object, and the panel it works on is passed
    // separately as profilePopup.
    auto* form = controllers->addComponent<ProfileForm>();
    form->profile = profile;
    // The name, email and picture widgets are Profile's own, not copies, so whatever one
    // controller writes into them the other sees.
    form->entername = profile->entername;
    form->emailAddressInputField = profile->emailAddressInputField;
    form->profilePopup = panel;
    form->profilesettingpic2 = profile->profilesettingpic2;
    // One callback serves both the picture itself and the button beside it, so the two ways to
    // pick an image cannot drift apart.
    const auto pick = engine::whileAlive(
        form, [](ProfileForm* f) { f->onUpdateProfileImageButtonClick(QStringLiteral("profile")); });
    // The picture is a plain image until now; adding a Button component is what makes it react to
    // clicks.
    profile->profilesettingpic2->gameObject()->addComponent<engine::Button>()->onClick.addListener(pick);
    ui.button(panel, QStringLiteral("PictureButton"), pick);
    form->updateButton =
        ui.button(panel, QStringLiteral("UpdateButton"),
                  engine::whileAlive(form, [](ProfileForm* f) { f->updateProfileDetails(); }));
    form->oldpassword = ui.input(panel, QStringLiteral("oldpassword"), ContentType::Password);
    form->newpassword = ui.input(panel, QStringLiteral("newpassword"), ContentType::Password);
    form->passwordButton = ui.button(panel, QStringLiteral("PasswordButton"),
                                     engine::whileAlive(form, [](ProfileForm* f) { f->onUpdatePassword(); }));
    return form;
}

void buildPayoutForm(const core::UiFactory& ui, PayoutDetails* payout, engine::GameObject* panel) {
    // Makes a tab button with its highlight bar and returns the bar, which the controller keeps to
    // mark the selected tab. The click handler copies index because it runs after this lambda's
    // parameters are gone.
    const auto tab = [&](const QString& name, const QString& highlight, int index) {
        ui.button(panel, name,
                  engine::whileAlive(payout, [index](PayoutDetails* p) { p->switchBankAndCrypto(index); }));
        engine::Image* bar = ui.image(panel, highlight, core::SceneStyle::Accent);
        // The bar is decoration and must not catch clicks meant for the tab.
        bar->setRaycastTarget(false);
        return bar->gameObject();
    };
    // The index is the contract with switchBankAndCrypto: 0 stands for bank and 1 for crypto. The
    // opening call at the end of this function relies on the same numbering.
    payout->bank_selected = tab(QStringLiteral("BankTab"), QStringLiteral("bank_selected"), 0);
    payout->crypto_selected = tab(QStringLiteral("CryptoTab"), QStringLiteral("crypto_selected"), 1);

    // Each side gets a node of its own under the panel, so that its whole set of widgets can be
    // shown or hidden through one object.
    engine::GameObject* bank = ui.node(panel, QStringLiteral("bank_panel"));
    payout->bank_panel = bank;
    payout->bank_name = ui.input(bank, QStringLiteral("bank_name"), ContentType::Standard);
    payout->account_number = ui.input(bank, QStringLiteral("account_number"), ContentType::IntegerNumber);
    payout->account_holder_name = ui.input(bank, QStringLiteral("account_holder_name"), ContentType::Name);
    payout->IFSCCode = ui.input(bank, QStringLiteral("IFSCCode"), ContentType::Alphanumeric);
    // pictureField builds the picture, its placeholder logo and the upload button together; into()
    // then stores the picture and the logo in the controller's two fields, in that order. The text
    // passed on by the click names the upload slot.
    pictureField(ui, bank, QStringLiteral("Passbook"), QStringLiteral("passbook_img"),
                 QStringLiteral("passbook_logo_img"), QStringLiteral("PassbookButton"),
                 engine::whileAlive(payout,
                                    [](PayoutDetails* p) {
                                        p->onUpdatePassbookImageButtonClick(QStringLiteral("passbook"));
                                    }))
        .into(payout->passbook_img, payout->passbook_logo_img);
    payout->bankButton =
        ui.button(bank, QStringLiteral("BankButton"),
                  engine::whileAlive(payout, [](PayoutDetails* p) { p->onUpdateBankDetails(); }));

    // The crypto side mirrors the bank side: a node, its inputs, one picture slot and a submit
    // button, all bound to the same PayoutDetails.
    engine::GameObject* crypto = ui.node(panel, QStringLiteral("crypto_panel"));
    payout->crypto_panel = crypto;
    payout->crypto_address = ui.input(crypto, QStringLiteral("crypto_address"), ContentType::Alphanumeric);
    payout->crypto_wallet_type =
        ui.input(crypto, QStringLiteral("crypto_wallet_type"), ContentType::Standard);
    pictureField(
        ui, crypto, QStringLiteral("CryptoQr"), QStringLiteral("crypto_img"),
        QStringLiteral("crypto_logo_img"), QStringLiteral("CryptoQrButton"),
        engine::whileAlive(payout,
                           [](PayoutDetails* p) { p->onUpdateCryptoImageButtonClick(QStringLiteral("qr")); }))
        .into(payout->crypto_img, payout->crypto_logo_img);
    payout->cryptoButton =
        ui.button(crypto, QStringLiteral("CryptoButton"),
                  engine::whileAlive(payout, [](PayoutDetails* p) { p->onUpdateCryptoDetails(); }));
    // This comes last because the bars and both nodes have to be assigned before the controller
    // switches between them. The form therefore opens on the bank tab.
    payout->switchBankAndCrypto(0);
}

void buildKycForm(const core::UiFactory& ui, KycForm* kyc, engine::GameObject* panel) {
    kyc->aadhar_no = ui.input(panel, QStringLiteral("aadhar_no"), ContentType::Standard);
    kyc->pan_no = ui.input(panel, QStringLiteral("pan_no"), ContentType::Alphanumeric);
    // The two photo slots share one pattern but call different methods with different slot names,
    // "adhar" and "pan". Swapping either the fields or the names would put a picture in the wrong
    // slot.
    pictureField(ui, panel, QStringLiteral("AadharPhoto"), QStringLiteral("aadhar_img"),
                 QStringLiteral("aadhar_logo_img"), QStringLiteral("AadharButton"),
                 engine::whileAlive(
                     kyc, [](KycForm* k) { k->onUpdateAadharImageButtonClick(QStringLiteral("adhar")); }))
        .into(kyc->aadhar_img, kyc->aadhar_logo_img);
    pictureField(
        ui, panel, QStringLiteral("PanPhoto"), QStringLiteral("pan_img"), QStringLiteral("pan_logo_img"),
        QStringLiteral("PanButton"),
        engine::whileAlive(kyc, [](KycForm* k) { k->onUpdatePanImageButtonClick(QStringLiteral("pan")); }))
        .into(kyc->pan_img, kyc->pan_logo_img);
    kyc->submitButton = ui.button(panel, QStringLiteral("SubmitButton"),
                                  engine::whileAlive(kyc, [](KycForm* k) { k->onUpdate_kyc(); }));
}

} // namespace

std::vector<engine::GameObject*> buildAccountForms(const core::UiFactory& ui, Profile* profile,
                                                   engine::GameObject* canvas,
                                                   engine::GameObject* controllers,
                                                   engine::GameObject* profilePanel) {
    // The form comes first, since the avatar button and the chooser below both bind to it.
    ProfileForm* form = buildProfileForm(ui, profile, controllers, profilePanel);
    ui.button(profilePanel, QStringLiteral("AvatarButton"),
              engine::whileAlive(form, [](ProfileForm* f) { f->onClickAvatar(); }));
    buildAvatarChooser(ui, form, profilePanel);

    engine::GameObject* payoutPanel = buildPopup(ui, canvas, QStringLiteral("BankDetails"));
    auto* payout = controllers->addComponent<PayoutDetails>();
    // The pop-up is set before the widgets are built, because buildPayoutForm already calls into
    // the controller when it selects the first tab.
    payout->popup = payoutPanel;
    buildPayoutForm(ui, payout, payoutPanel);
    profile->payoutDetails = payout;
    ui.button(profilePanel, QStringLiteral("BankDetailsButton"), switchTo(profilePanel, payoutPanel));

    engine::GameObject* kycPanel = buildPopup(ui, canvas, QStringLiteral("KycDetails"));
    auto* kyc = controllers->addComponent<KycForm>();
    kyc->popup = kycPanel;
    buildKycForm(ui, kyc, kycPanel);
    profile->kycForm = kyc;
    ui.button(profilePanel, QStringLiteral("KycButton"), switchTo(profilePanel, kycPanel));
    // The avatar chooser is not in the list: it is a child of the profile pop-up, which the caller
    // already has.
    return {payoutPanel, kycPanel};
}

} // namespace account
