/*
 * Drives the login screen's controller inside the test process, with a peer answering its HTTP
 * calls. A test first prepares replies, stored keys and clipboard, then opens the scene, fills the
 * inputs and calls the click handlers directly. It steps game time until a condition holds and
 * finally compares toasts, recorded posts, the preference store and the visible panels. The
 * preparation has to come before the scene opens, because the screen reads the store and the
 * clipboard while opening. Reaching the home screen is observed through a small scene registered
 * for every test, which counts its openings and copies the stored session.
 */
#include "AccountFixture.h"
#include "account/AuthManager.h"
#include "account/OtpManager.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "support/GameTime.h"

#include <QRegularExpression>
#include <QtTest>

using account::AuthManager;
using Json = AccountFixture::Json;
using Fields = AccountFixture::Fields;

namespace {

// The user record is wrapped in an array of one object, which is what the extra pair of braces
// around it produces. Login and profile replies share this shape, so one helper serves both.
Json userReply(const QString& id, const QString& token, const QString& name) {
    return {{"message", "Login Successfully"},
            {"user_data",
             {{{"id", id.toStdString()},
               {"name", name.toStdString()},
               {"token", token.toStdString()},
               {"wallet", "150.50"},
               {"profile_pic", "me.png"},
               {"email", "me@example.com"}}}},
            {"code", 200}};
}

// A key that is not stored still gets an entry, with an empty text, so comparing against a full
// map also catches a missing key.
QMap<QString, QString> storedKeys(const QStringList& keys) {
    QMap<QString, QString> values;
    for (const QString& key : keys)
        values[key] = engine::PreferenceStore::getString(key);
    return values;
}

} // namespace

// The login scene against the stand-in admin host: the checks before anything is sent, one request at a
// time, what a success stores and opens, the referral capture and the end of a guest session.
class TestLoginScreen : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY2(m_fx.startPeer(), qPrintable(m_fx.peerError())); }

    // The counter and the snapshot are members that outlive a test, so they are cleared here;
    // otherwise a home opening from the previous test could satisfy the next one.
    void init() {
        m_fx.setUp();
        m_homeOpened = 0;
        m_storeWhenHomeOpened.clear();
        // A stand-in home scene, to see what the store held when it opened.
        engine::Engine::instance().scenes().registerDownloadableScene("HomePage", [this] {
            ++m_homeOpened;
            // The copy is taken while the scene is being built. A session stored only after the
            // home scene opened would therefore be missing from it, which a check at the end of
            // the test could not show.
            m_storeWhenHomeOpened = storedKeys({"id", "token", "wallet", "profile_pic", "name"});
            engine::GameObject::create("Home stand-in");
        });
    }

    void cleanup() { m_fx.tearDown(); }

    // Each row leaves the later items wrong as well, so the toast reveals which check comes first.
    // With 9876 the mobile number is refused, while 98765 gets past that check and the empty
    // password is reported instead.
    void logInChecksInOrder_data() {
        QTest::addColumn<bool>("online");
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("terms");
        QTest::addColumn<QString>("toast");
        QTest::newRow("offline before any field") << false << ""
                                                  << "" << false << "Please Check Your Internet Connection";
        QTest::newRow("no mobile") << true << ""
                                   << "" << false << "Please Enter Your Mobile Number";
        QTest::newRow("4 characters") << true << "9876"
                                      << "" << false << "Please Enter Valid Mobile Number";
        QTest::newRow("5 characters pass, no password") << true << "98765"
                                                        << "" << false << "Please Enter Your Password";
        QTest::newRow("terms off") << true << "98765"
                                   << "pw" << false << "Please agree with our terms & conditions to continue";
    }
    void logInChecksInOrder() {
        QFETCH(bool, online);
        QFETCH(QString, mobile);
        QFETCH(QString, password);
        QFETCH(bool, terms);
        QFETCH(QString, toast);
        account::AuthManager* auth = openLogin();
        QVERIFY(auth);
        // The connection is switched only after the scene has opened, so the offline row concerns
        // the press and not the opening.
        m_fx.setOnline(online);
        auth->logInDetail.mobileInputfield->setText(mobile);
        auth->logInDetail.passwordInputfield->setText(password);
        auth->logintoggle->setIsOn(terms);

        auth->onClickLogIn();
        m_fx.settle();

        // The whole list is compared, so a press that went on to a second check and showed another
        // toast would fail.
        QCOMPARE(m_fx.toasts(), QStringList{toast});
        // The settling before this gives a wrongly sent request time to be recorded; without it an
        // empty list would prove little.
        QVERIFY(m_fx.posts().empty());
    }

    // After the offline row each row spoils a single item, so the toast must name that item. The
    // mobile rule is stricter than for logging in: nine digits, 987654321, are refused here, while
    // five characters are enough there.
    void signUpChecksInOrder_data() {
        QTest::addColumn<bool>("online");
        QTest::addColumn<QStringList>("form"); // name, mobile, password, e-mail
        QTest::addColumn<bool>("terms");
        QTest::addColumn<QString>("toast");
        QTest::newRow("offline before any field")
            << false << QStringList{"", "", "", ""} << false << "Please Check Your Internet Connection";
        QTest::newRow("no name") << true << QStringList{"", "9876543210", "pw", "a@b.c"} << true
                                 << "Please Enter Your Name";
        QTest::newRow("no mobile") << true << QStringList{"Asha", "", "pw", "a@b.c"} << true
                                   << "Please Enter Your Mobile Number";
        QTest::newRow("9 digits") << true << QStringList{"Asha", "987654321", "pw", "a@b.c"} << true
                                  << "Please Enter Valid Mobile Number";
        QTest::newRow("no password") << true << QStringList{"Asha", "9876543210", "", "a@b.c"} << true
                                     << "Please Enter Your Password";
        QTest::newRow("e-mail after the others") << true << QStringList{"Asha", "9876543210", "pw", ""}
                                                 << true << "Please Enter Your Email Address";
        QTest::newRow("terms off") << true << QStringList{"Asha", "9876543210", "pw", "a@b.c"} << false
                                   << "Please agree with our terms & conditions to continue";
    }
    void signUpChecksInOrder() {
        QFETCH(bool, online);
        QFETCH(QStringList, form);
        QFETCH(bool, terms);
        QFETCH(QString, toast);
        account::AuthManager* auth = openLogin();
        QVERIFY(auth);
        m_fx.setOnline(online);
        fillSignUp(auth, form);
        // This has to follow fillSignUp, which switches the terms on; the other way round the row
        // with terms off would be sent.
        auth->registertoggle->setIsOn(terms);

        auth->onClickSignUp();
        m_fx.settle();

        QCOMPARE(m_fx.toasts(), QStringList{toast});
        QVERIFY(m_fx.posts().empty());
    }

    void secondPressWhileLoggingInSendsNothing() {
        // The delay of 300 ms keeps the first request open, so the second press surely falls into
        // the time when the screen is busy.
        m_fx.peer.setReply("POST", "/api/User/login",
                           {{"status", 200},
                            {"delayMs", 300},
                            {"json", {{"message", "Invalid mobile number or password"}, {"code", 404}}}});
        account::AuthManager* auth = openLogin();
        QVERIFY(auth);
        fillLogIn(auth, "9876543210", "wrong");

        auth->onClickLogIn();
        auth->onClickLogIn();
        QVERIFY(auth->isProcessing());
        QVERIFY(m_fx.stepUntil([&] { return !auth->isProcessing(); }));
        // One path in the list means that the second press neither sent a request nor queued one
        // for later.
        QCOMPARE(m_fx.postedPaths(), std::vector<std::string>{"/api/User/login"});
        QCOMPARE(m_fx.toasts(), QStringList{"Invalid mobile number or password"});

        // A refused login lets the button work again.
        auth->onClickLogIn();
        // Only the second request's arrival is awaited here, since its being sent is what shows
        // that the button works again.
        QVERIFY(m_fx.stepUntil([&] { return m_fx.postedPaths().size() == 2; }));
        QVERIFY(engine::PreferenceStore::getString("id").isEmpty());
    }

    void failedLoginLetsTheButtonWorkAgain() {
        // The one-time reply is used up by the first press and the standing one answers the
        // second. A server error with status 500 is thereby followed by an ordinary refusal on the
        // same path.
        m_fx.peer.setReply("POST", "/api/User/login", {{"status", 500}, {"text", "down"}, {"once", true}});
        m_fx.peer.setJsonReply("/api/User/login", {{"message", "Invalid"}, {"code", 404}});
        account::AuthManager* auth = openLogin();
        QVERIFY(auth);
        fillLogIn(auth, "9876543210", "pw");

        auth->onClickLogIn();
        // Asking for a recorded post as well keeps the wait from ending on an idle screen before
        // the request has gone out.
        QVERIFY(m_fx.stepUntil([&] { return !m_fx.posts().empty() && !auth->isProcessing(); }));
        QVERIFY(m_fx.toasts().isEmpty());
        // The screen stays as it was.
        QVERIFY(auth->logInDetail.logInPnl->activeSelf());
        QCOMPARE(auth->logInDetail.mobileInputfield->text(), QString("9876543210"));

        auth->onClickLogIn();
        // The list holds the refusal's message alone, so this also confirms that the failed
        // request before it showed no toast.
        QVERIFY(m_fx.stepUntil([&] { return m_fx.toasts() == QStringList{"Invalid"}; }));
        QCOMPARE(m_fx.postedPaths().size(), size_t(2));
    }

    // Follows the whole chain after a good login: the session is stored, the profile is loaded
    // with it, and only then does the home scene open. Replies are prepared for login, profile and
    // settings, since the chain goes beyond the login call.
    void successStoresTheSessionReloadsThePictureThenOpensHome() {
        m_fx.peer.setJsonReply("/api/User/login", userReply("1001", "session-1", "Asha"));
        m_fx.peer.setJsonReply("/api/User/profile", userReply("1001", "session-1", "Asha"));
        m_fx.peer.setJsonReply("/api/user/setting", {{"message", "Success"}, {"code", 200}});
        account::AuthManager* auth = openLogin();
        QVERIFY(auth);
        fillLogIn(auth, "9876543210", "demo@123");

        auth->onClickLogIn();
        QVERIFY(m_fx.stepUntil([&] { return m_homeOpened == 1; }));

        const Json login = m_fx.posts()[0];
        QCOMPARE(login["path"], "/api/User/login");
        // Names, values and their order are all compared, so an additional form field or a changed
        // sequence fails too.
        QCOMPARE(AccountFixture::fields(login), (Fields{{"mobile", "9876543210"}, {"password", "demo@123"}}));
        // Two different tokens are in play. The deployment's token travels in the request header,
        // while the session's token is the one in the reply, later sent as a form field.
        QCOMPARE(login["headers"]["token"], AccountFixture::ApiToken.toStdString());
        // The picture cache loaded the profile with the new session before the home scene opened.
        const Json profile = m_fx.posts()[1];
        QCOMPARE(profile["path"], "/api/User/profile");
        // The id and token here can only come from the login reply, since the test stored neither
        // beforehand.
        QCOMPARE(AccountFixture::fields(profile),
                 (Fields{{"fcm", ""}, {"app_version", "1"}, {"id", "1001"}, {"token", "session-1"}}));
        const QMap<QString, QString> expected{{"id", "1001"},
                                              {"token", "session-1"},
                                              {"wallet", "150.50"},
                                              {"profile_pic", "me.png"},
                                              {"name", "Asha"}};
        QCOMPARE(m_storeWhenHomeOpened, expected);
    }

    void refusedLoginShowsTheServersMessage() {
        m_fx.peer.setJsonReply("/api/User/login",
                               {{"message", "Invalid mobile number or password"}, {"code", 404}});
        account::AuthManager* auth = openLogin();
        QVERIFY(auth);
        fillLogIn(auth, "9876543210", "wrong");

        auth->onClickLogIn();
        QVERIFY(m_fx.stepUntil([&] { return !m_fx.toasts().isEmpty(); }));
        QCOMPARE(m_fx.toasts(), QStringList{"Invalid mobile number or password"});
        // A refusal must leave no session behind, and the home counter below must stay at zero, so
        // the user can simply try again on the same panel.
        QVERIFY(engine::PreferenceStore::getString("id").isEmpty());
        QCOMPARE(m_homeOpened, 0);
        QVERIFY(auth->logInDetail.logInPnl->activeSelf());
    }

    // Pressing twice before any reply also covers the busy rule for signing up: one home opening
    // and one post are expected from two presses.
    void signUpSendsTheDeploymentsCodeAndOpensHome() {
        m_fx.peer.setJsonReply(
            "/api/User/register",
            {{"message", "Registered"}, {"user_id", "2001"}, {"token", "s-2001"}, {"code", 200}});
        account::AuthManager* auth = openLogin();
        QVERIFY(auth);
        fillSignUp(auth, {"Asha", "9876543210", "pw1", "asha@example.com"});
        auth->signUpDetail.referralCodeInputfield->setText("AB12");

        auth->onClickSignUp();
        auth->onClickSignUp();
        QVERIFY(m_fx.stepUntil([&] { return m_homeOpened == 1; }));

        QCOMPARE(m_fx.postedPaths(), std::vector<std::string>{"/api/User/register"});
        // Only five of these values were typed into the form. The type, gender, app name and the
        // one-time code with its id are added by the screen, the last two from the deployment's
        // settings.
        QCOMPARE(AccountFixture::fields(m_fx.posts()[0]),
                 (Fields{{"name", "Asha"},
                         {"mobile", "9876543210"},
                         {"password", "pw1"},
                         {"type", "register"},
                         {"otp_id", AccountFixture::SignUpOtpId.toStdString()},
                         {"otp", AccountFixture::SignUpOtp.toStdString()},
                         {"gender", "m"},
                         {"app", QCoreApplication::applicationName().toStdString()},
                         {"email", "asha@example.com"},
                         {"referral_code", "AB12"}}));
        // The register reply names the id user_id and carries it at the top level, unlike the
        // login reply with its user_data array, yet both end under the same stored key.
        QCOMPARE(m_storeWhenHomeOpened.value("id"), QString("2001"));
        QCOMPARE(m_storeWhenHomeOpened.value("token"), QString("s-2001"));
        // The toast is the screen's own wording; the reply's message was just Registered.
        QCOMPARE(m_fx.toasts(), QStringList{"Registered Successfully"});
    }

    void refusedSignUpShowsTheMessage() {
        m_fx.peer.setJsonReply("/api/User/register",
                               {{"message", "Mobile number already registered"}, {"code", 406}});
        account::AuthManager* auth = openLogin();
        QVERIFY(auth);
        fillSignUp(auth, {"Asha", "9876543210", "pw1", "asha@example.com"});

        auth->onClickSignUp();
        QVERIFY(m_fx.stepUntil([&] { return !m_fx.toasts().isEmpty(); }));
        QCOMPARE(m_fx.toasts(), QStringList{"Mobile number already registered"});
        QVERIFY(engine::PreferenceStore::getString("id").isEmpty());
        QCOMPARE(m_homeOpened, 0);
    }

    // A guest needs no form at all, so nothing is filled in and the terms are not set before the
    // press.
    void guestLoginStoresTheSessionAndOpensHome() {
        m_fx.peer.setJsonReply(
            "/api/user/guest_register",
            {{"message", "Success"}, {"user_id", "3001"}, {"token", "g-3001"}, {"code", 200}});
        account::AuthManager* auth = openLogin();
        QVERIFY(auth);

        auth->onClickGuest();
        QVERIFY(m_fx.stepUntil([&] { return m_homeOpened == 1; }));

        const Fields sent = AccountFixture::fields(m_fx.posts()[0]);
        QCOMPARE(sent.size(), size_t(1));
        QCOMPARE(sent[0].first, std::string("unique_token"));
        // The token must be 32 lowercase hexadecimal digits in groups of 8, 4, 4, 4 and 12,
        // without braces. Its value is made up anew by the client, so only the form can be
        // checked.
        static const QRegularExpression guid(
            "^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$");
        QVERIFY(guid.match(QString::fromStdString(sent[0].second)).hasMatch());
        QCOMPARE(m_storeWhenHomeOpened.value("id"), QString("3001"));
        QCOMPARE(m_storeWhenHomeOpened.value("token"), QString("g-3001"));
    }

    void refusedGuestLoginStoresNothing() {
        m_fx.peer.setJsonReply("/api/user/guest_register",
                               {{"message", "Guest login is closed"}, {"code", 403}});
        account::AuthManager* auth = openLogin();
        QVERIFY(auth);

        auth->onClickGuest();
        QVERIFY(m_fx.stepUntil([&] { return !m_fx.toasts().isEmpty(); }));
        QCOMPARE(m_fx.toasts(), QStringList{"Guest login is closed"});
        // Asking whether the key exists is stricter than comparing with an empty text: a refusal
        // must not even leave empty entries.
        QVERIFY(!engine::PreferenceStore::has("id"));
        QVERIFY(!engine::PreferenceStore::has("token"));
        QCOMPARE(m_homeOpened, 0);
        QCOMPARE(m_fx.activeScene(), QString("LoginRegister"));
    }

    // The text after the first hyphen is kept, provided the clipboard contains 777. So x-777-AB12
    // is cut after the x and gives 777-AB12, not AB12, while AB-12 has a hyphen but no 777 and
    // stores nothing.
    void referralCapture_data() {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("stored");
        QTest::newRow("link code") << "777-AB12"
                                   << "AB12";
        QTest::newRow("text after the first hyphen") << "x-777-AB12"
                                                     << "777-AB12";
        QTest::newRow("an earlier hyphen") << "ref-777-XY9"
                                           << "777-XY9";
        QTest::newRow("no marker") << "AB-12"
                                   << "";
        QTest::newRow("empty clipboard") << ""
                                         << "";
    }
    void referralCapture() {
        QFETCH(QString, clipboard);
        QFETCH(QString, stored);
        // Set before the scene opens, because the capture happens during the opening.
        m_fx.platform.setClipboardText(clipboard);

        account::AuthManager* auth = openLogin();

        QVERIFY(auth);

        // When nothing is captured the key must be absent, not stored empty, since a stored code
        // keeps the clipboard from being read on a later opening.
        QCOMPARE(engine::PreferenceStore::has("Reffral-ID"), !stored.isEmpty());
        QCOMPARE(engine::PreferenceStore::getString("Reffral-ID"), stored);
        QCOMPARE(auth->signUpDetail.referralCodeInputfield->text(), stored);
    }

    void storedReferralIsKeptAndTheClipboardLeftUnread() {
        engine::PreferenceStore::setString("Reffral-ID", "OLD1");
        m_fx.platform.setClipboardText("777-NEW2");
        // Clearing the recorded platform calls here means that any clipboard read found below was
        // made by the opening screen.
        m_fx.platform.clearCalls();

        account::AuthManager* auth = openLogin();

        QVERIFY(auth);

        QCOMPARE(engine::PreferenceStore::getString("Reffral-ID"), QString("OLD1"));
        QVERIFY(m_fx.platform.callsNamed("clipboardText").isEmpty());
        QCOMPARE(auth->signUpDetail.referralCodeInputfield->text(), QString("OLD1"));
    }

    // With Guest7 as the stored name, opening the login scene wipes the session and shows the
    // sign-up panel in place of the login panel. The clipboard holds a usable code to show that it
    // is not read on this path.
    void storedGuestNameEndsTheGuestSession() {
        engine::PreferenceStore::setString("name", "Guest7");
        engine::PreferenceStore::setString("id", "3001");
        engine::PreferenceStore::setString("token", "g-3001");
        m_fx.platform.setClipboardText("777-AB12");
        m_fx.platform.clearCalls();

        account::AuthManager* auth = openLogin();

        QVERIFY(auth);

        // The key is passed as the failure message, so a failing run tells which entry survived.
        for (const char* key : {"name", "id", "token", "Reffral-ID"})
            QVERIFY2(!engine::PreferenceStore::has(key), key);
        QVERIFY(m_fx.platform.callsNamed("clipboardText").isEmpty());
        QVERIFY(!auth->logInDetail.logInPnl->activeSelf());
        QVERIFY(auth->signUpDetail.signUpPnl->activeSelf());
    }

    // The counterpart of the guest case: an ordinary name leaves the store alone and the login
    // panel is the one shown.
    void registeredNameKeepsTheStore() {
        engine::PreferenceStore::setString("name", "Asha");
        engine::PreferenceStore::setString("Reffral-ID", "AB12");

        account::AuthManager* auth = openLogin();

        QVERIFY(auth);

        QCOMPARE(engine::PreferenceStore::getString("name"), QString("Asha"));
        QVERIFY(auth->logInDetail.logInPnl->activeSelf());
        QVERIFY(!auth->signUpDetail.signUpPnl->activeSelf());
    }

    // Walks through the reset in one go, each step building on the state left by the one before:
    // local refusals, the code request, a reset the server refuses, and one it accepts.
    void forgotPasswordAndReset() {
        m_fx.peer.setJsonReply("/api/User/forgot_password",
                               {{"message", "OTP sent"}, {"otp_id", "5521"}, {"code", 200}});
        // The refusal is given once and the success stands behind it, so the first reset sent
        // fails and the next one passes without any change at the peer.
        m_fx.peer.setReply("POST", "/api/User/update_password",
                           {{"once", true}, {"json", {{"message", "Invalid OTP"}, {"code", 406}}}});
        m_fx.peer.setJsonReply("/api/User/update_password",
                               {{"message", "Password updated successfully"}, {"code", 200}});
        account::AuthManager* auth = openLogin();
        QVERIFY(auth);

        auth->forgotpassword("987654321");
        QCOMPARE(m_fx.toasts(), QStringList{"Please Enter Valid Mobile Number"});
        auth->forgotpassword("9876543210");
        QVERIFY(m_fx.stepUntil([&] { return auth->otp_panel->activeSelf(); }));
        // The reply carries the id as text; it is held as the number 5521 and goes back as the
        // text 5521 in the reset form.
        QCOMPARE(auth->otpId(), 5521);
        QCOMPARE(auth->number_otp->text(), QString("9876543210"));
        QVERIFY(!auth->password_panel->activeSelf());

        // Three digits bring the same toast as a missing code. With 1234 the code check passes and
        // the next one, for the new password, speaks up.
        auth->otpTMPInputText->setText("123");
        auth->clickreset();
        QCOMPARE(m_fx.toasts().last(), QString("Please Enter OTP"));
        auth->otpTMPInputText->setText("1234");
        auth->clickreset();
        QCOMPARE(m_fx.toasts().last(), QString("Enter New Passward"));
        // The single post is the code request, so neither of the two incomplete resets was sent.
        QCOMPARE(m_fx.postedPaths().size(), size_t(1));

        auth->password_text->setText("new-pass");
        auth->clickreset();
        QVERIFY(m_fx.stepUntil([&] { return m_fx.toasts().last() == "Invalid OTP"; }));
        // A refused reset keeps the code panel open.
        QVERIFY(auth->otp_panel->activeSelf());
        QCOMPARE(AccountFixture::fields(m_fx.posts()[1]), (Fields{{"otp", "1234"},
                                                                  {"otp_id", "5521"},
                                                                  {"mobile", "9876543210"},
                                                                  {"new_password", "new-pass"}}));

        // Nothing is typed again before this press. It can only succeed because the refusal left
        // the code and the password in their inputs.
        auth->clickreset();
        QVERIFY(m_fx.stepUntil([&] { return m_fx.toasts().last() == "Password updated successfully"; }));
        QVERIFY(!auth->otp_panel->activeSelf());
        QVERIFY(auth->loginpanel->activeSelf());
        // After a success the three inputs are emptied, so the number, code and password do not
        // linger for the next person who opens the panel.
        QVERIFY(auth->number_otp->text().isEmpty());
        QVERIFY(auth->otpTMPInputText->text().isEmpty());
        QVERIFY(auth->password_text->text().isEmpty());
    }

    void leavingTheSignUpPanelKeepsTheReferralAndEmail() {
        account::AuthManager* auth = openLogin();
        QVERIFY(auth);
        fillSignUp(auth, {"Asha", "9876543210", "pw1", "asha@example.com"});
        auth->signUpDetail.referralCodeInputfield->setText("AB12");
        // The scene opens with the login panel showing, so the sign-up panel is switched on by
        // hand to have something to leave.
        auth->signUpDetail.signUpPnl->setActive(true);

        // Invoking the link's own click event tests the connection made in the scene as well as
        // the handler behind it.
        m_fx.find("Canvas/SignUpPnl/LogInLink")->getComponent<engine::Button>()->onClick.invoke();

        QVERIFY(auth->signUpDetail.nameInputfield->text().isEmpty());
        QVERIFY(auth->signUpDetail.mobileInputfield->text().isEmpty());
        QVERIFY(auth->signUpDetail.passwordInputfield->text().isEmpty());
        QCOMPARE(auth->signUpDetail.emailAddInputfield->text(), QString("asha@example.com"));
        QCOMPARE(auth->signUpDetail.referralCodeInputfield->text(), QString("AB12"));
        QVERIFY(auth->logInDetail.logInPnl->activeSelf());
        QVERIFY(!auth->signUpDetail.signUpPnl->activeSelf());
    }

    void showPasswordSwitchesBothInputs() {
        account::AuthManager* auth = openLogin();
        QVERIFY(auth);
        auth->logInDetail.passwordInputfield->setText("abc");
        auth->showPassword(true);
        // The displayed text is what the user sees, abc in the clear and one asterisk for each
        // character when hidden; the stored text is the same either way.
        QCOMPARE(auth->logInDetail.passwordInputfield->displayedText(), QString("abc"));
        QCOMPARE(auth->signUpDetail.passwordInputfield->contentType(),
                 engine::InputField::ContentType::Standard);
        auth->showPassword(false);
        QCOMPARE(auth->logInDetail.passwordInputfield->displayedText(), QString("***"));
    }

private:
    // Returns null when the scene, the object or the component is not there. QVERIFY leaves its
    // function with a plain return, so it cannot be used in a helper with a result, and each
    // caller checks the pointer itself.
    account::AuthManager* openLogin() {
        if (!m_fx.openScene("LoginRegister"))
            return nullptr;
        // The screen finishes opening when it starts, in the next frame.
        GameTime::stepFrames(1);
        engine::GameObject* controllers = m_fx.find("Canvas/AuthManager");
        return controllers ? controllers->getComponent<account::AuthManager>() : nullptr;
    }

    // Switches the terms on as well, so the form is ready to send. A test that wants them off must
    // set the toggle after this call.
    static void fillLogIn(account::AuthManager* auth, const QString& mobile, const QString& password) {
        auth->logInDetail.mobileInputfield->setText(mobile);
        auth->logInDetail.passwordInputfield->setText(password);
        auth->logintoggle->setIsOn(true);
    }

    // The form must hold four texts in the order name, mobile, password, e-mail, since they are
    // taken by position. The referral code is not touched, which lets a captured one stay.
    static void fillSignUp(account::AuthManager* auth, const QStringList& form) {
        auth->signUpDetail.nameInputfield->setText(form[0]);
        auth->signUpDetail.mobileInputfield->setText(form[1]);
        auth->signUpDetail.passwordInputfield->setText(form[2]);
        auth->signUpDetail.emailAddInputfield->setText(form[3]);
        auth->registertoggle->setIsOn(true);
    }

    AccountFixture m_fx;
    int m_homeOpened = 0;
    QMap<QString, QString> m_storeWhenHomeOpened;
};

QTEST_MAIN(TestLoginScreen)
#include "tst_LoginScreen.moc"
