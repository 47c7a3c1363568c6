/*
 * Each test writes one list of script lines, lets the built client play it in a single run, and
 * then judges that run from two sides: what the client printed and logged, and the form posts the
 * peer recorded. The scripts all begin with openProfile(), so the client logs in and opens the
 * profile pop-up before a form is touched. The peer is reset before each test, so posts() and
 * lastPost() are read against this test's run alone. One small picture, saved once, serves
 * wherever a script picks a file, and its bytes are compared with the base64 text that was sent.
 */
#include "PeerProcess.h"
#include "support/RoadFixture.h"

#include <QImage>
#include <QtTest>

using Json = PeerProcess::Json;

// The account forms through the built client, headless, against the demo peer, as a player reaches them
// from the home screen's profile picture: a new name and picture, a refused and then an accepted password
// change, the bank and crypto payout details and a KYC submission. Each leaves screenshots.
class TestAccountFormsRoad : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A skip here skips the whole class, so a machine without the built client reports no
    // failures. A client that is found but whose road does not start is a failure instead.
    void initTestCase() {
        if (!m_road.findClient())
            QSKIP(support::RoadFixture::NoClient);
        QVERIFY2(m_road.start(), qPrintable(m_road.error()));
        QImage picture(48, 48, QImage::Format_RGB32);
        picture.fill(QColor(0x3A, 0x8C, 0xA5));
        m_picture = m_road.folder().filePath("picked.png");
        QVERIFY(picture.save(m_picture));
    }

    // The demo flag brings the peer back with its demo data. The post counts below, two for the
    // payout forms and one for KYC, hold only when no records of an earlier test are left.
    void init() { m_road.peer().control("/reset", {{"demo", true}}); }

    // One run covers both halves. The saved profile closes the pop-up, so the script opens it
    // again for the passwords, where the first try must leave it open and the second must close
    // it.
    void profileAndPassword() {
        QStringList script = openProfile();
        // The pick line stands before the tap that asks for a picture, here and in the other
        // scripts. Typing adds to what a field already holds: after "Asha Verma" the typed " rao"
        // has to end as "Asha Verma Rao", with the capital supplied by the client.
        script << "pick \"" + m_picture + "\""
               << "tap Canvas/Profile/PictureButton"
               << "advance 0.5"
               << "type Canvas/Profile/entername \" rao\""
               << "advance 1"
               << "screenshot \"" + m_road.shot("profile-form.png") + "\""
               << "tap Canvas/Profile/UpdateButton"
               << "wait-inactive Canvas/Profile 30"
               << "dump Canvas/TopBar/name";
        // The client is still logged in, so the login lines are cut off and only the steps from
        // the home screen to the open pop-up are played again.
        script << openProfile().mid(loginLines) << "type Canvas/Profile/oldpassword wrong@1"
               << "type Canvas/Profile/newpassword fresh@456"
               << "tap Canvas/Profile/PasswordButton"
               << "advance 2"
               << "dump Canvas/Profile"
               << "type Canvas/Profile/oldpassword \"\"";
        // Typing an empty text puts the keys on the old password field without changing it. Seven
        // backspaces then remove the seven characters of "wrong@1"; one press fewer would leave a
        // letter in front of the right password.
        for (int i = 0; i < 7; ++i)
            script << "key backspace";
        script << "type Canvas/Profile/oldpassword demo@123"
               << "tap Canvas/Profile/PasswordButton"
               << "wait-inactive Canvas/Profile 30"
               << "quit";
        const support::RoadRun run = m_road.runAfresh(script);
        // This comes before the detailed checks because a script that stopped halfway would make
        // them fail for misleading reasons. Output and log are both shown, as either may name the
        // step that stopped.
        QVERIFY2(run.passed(), qPrintable(run.printed() + run.log()));
        QVERIFY2(run.line("dump Canvas/TopBar/name").contains("\"Asha Verma Rao\""),
                 qPrintable(run.printed()));
        QVERIFY2(run.log().contains("Profile Updated Successfully"), qPrintable(run.log()));
        // The e-mail still showed its mask: the stored address went, not the asterisks.
        const Json update = lastPost("/api/user/update_profile");
        // The vectors are compared with their order, so a missing, an added or a moved form field
        // fails here.
        QCOMPARE(fieldNames(update),
                 (std::vector<std::string>{"user_id", "token", "email", "name", "profile_pic"}));
        QCOMPARE(field(update, "email"), std::string("asha.verma@example.com"));
        QCOMPARE(field(update, "name"), std::string("Asha Verma Rao"));
        QCOMPARE(QByteArray::fromBase64(QByteArray::fromStdString(field(update, "profile_pic"))),
                 fileBytes());
        // The wrong old password is refused with the server's words and the pop-up stays; the right one
        // changes it.
        QVERIFY2(run.log().contains("Old password does not match"), qPrintable(run.log()));
        // The script dumps this object once, two seconds after the refused try, so the line
        // describes the pop-up before the accepted password closes it.
        QVERIFY2(run.line("dump Canvas/Profile").contains("\"active\":true"), qPrintable(run.printed()));
        QVERIFY2(run.log().contains("Password changed successfully"), qPrintable(run.log()));
        // Both tries reach the server, and the last post is the accepted one. Its old password
        // also proves that the field was emptied between them.
        const Json change = lastPost("/api/user/change_password");
        QCOMPARE(fieldNames(change),
                 (std::vector<std::string>{"old_password", "new_password", "user_id", "token"}));
        QCOMPARE(field(change, "old_password"), std::string("demo@123"));
    }

    // The script presses save three times: the bank form, the crypto form without a picture, and
    // the crypto form with one. The middle press must stay in the client, which leaves two posts.
    // A saved form closes, so the way to the crypto tab leads through the profile picture again.
    void bankAndCryptoDetails() {
        QStringList script = openProfile();
        script << "tap Canvas/Profile/BankDetailsButton"
               << "wait-active Canvas/BankDetails 30"
               // The saved passbook arrives from the server.
               << "wait-active Canvas/BankDetails/bank_panel/Passbook/passbook_imgFrame 30"
               << "advance 1"
               << "screenshot \"" + m_road.shot("bank-details.png") + "\""
               << "tap Canvas/BankDetails/bank_panel/BankButton"
               << "wait-inactive Canvas/BankDetails 30"
               << "tap Canvas/TopBar/profilepic"
               << "wait-active Canvas/Profile 30"
               << "advance 0.5"
               << "tap Canvas/Profile/BankDetailsButton"
               << "wait-active Canvas/BankDetails 30"
               << "advance 0.5"
               << "tap Canvas/BankDetails/CryptoTab"
               << "advance 0.5"
               // Without a picked QR picture the form asks for one and sends nothing.
               << "type Canvas/BankDetails/crypto_panel/crypto_address TX9aDemoWallet42"
               << "type Canvas/BankDetails/crypto_panel/crypto_wallet_type \"USDT TRC20\""
               << "tap Canvas/BankDetails/crypto_panel/CryptoButton"
               << "advance 0.5"
               << "pick \"" + m_picture + "\""
               << "tap Canvas/BankDetails/crypto_panel/CryptoQrButton"
               << "advance 1"
               << "screenshot \"" + m_road.shot("crypto-details.png") + "\""
               << "tap Canvas/BankDetails/crypto_panel/CryptoButton"
               << "wait-inactive Canvas/BankDetails 30"
               << "quit";
        const support::RoadRun run = m_road.runAfresh(script);
        QVERIFY2(run.passed(), qPrintable(run.printed() + run.log()));
        QVERIFY2(run.log().contains("Bank details updated"), qPrintable(run.log()));
        QVERIFY2(run.log().contains("Please upload crypto image"), qPrintable(run.log()));
        QVERIFY2(run.log().contains("Crypto details updated"), qPrintable(run.log()));
        // Both forms post to the same path, so they are told apart by their order and by their
        // field names.
        const std::vector<Json> sent = posts("/api/user/update_bank_details");
        QCOMPARE(sent.size(), std::size_t(2));
        QCOMPARE(fieldNames(sent[0]),
                 (std::vector<std::string>{"ifsc_code", "acc_holder_name", "bank_name", "acc_no", "user_id",
                                           "token", "passbook_img"}));
        // The script types no account number; this is the saved one sent back. Its leading zeros
        // show that it is handled as text, since a number would lose them.
        QCOMPARE(field(sent[0], "acc_no"), std::string("001234567890"));
        // The shown passbook was downloaded, not picked: nothing new goes with it.
        QCOMPARE(field(sent[0], "passbook_img"), std::string());
        QCOMPARE(fieldNames(sent[1]), (std::vector<std::string>{"crypto_address", "crypto_wallet_type",
                                                                "user_id", "token", "crypto_qr"}));
        QCOMPARE(field(sent[1], "crypto_wallet_type"), std::string("USDT TRC20"));
        QCOMPARE(QByteArray::fromBase64(QByteArray::fromStdString(field(sent[1], "crypto_qr"))), fileBytes());
    }

    // The saved number is replaced by one that is a digit short, which must be refused without a
    // post, and is then completed and sent with a new Aadhaar picture.
    void kycSubmission() {
        QStringList script = openProfile();
        script << "tap Canvas/Profile/KycButton"
               << "wait-active Canvas/KycDetails 30"
               // The saved pictures arrive and fill their slots, so only the numbers change.
               << "wait-active Canvas/KycDetails/PanPhoto/pan_imgFrame 30"
               << "type Canvas/KycDetails/aadhar_no \"\"";
        // Fourteen presses are more than the twelve digits of a full number. The exact comparison
        // further down would show any old digit left behind.
        for (int i = 0; i < 14; ++i)
            script << "key backspace";
        // These are eleven digits, so the first submit is refused. The single 4 typed afterwards
        // is added at the end and makes the twelve digits 123412341234.
        script << "type Canvas/KycDetails/aadhar_no 12341234123"
               << "tap Canvas/KycDetails/SubmitButton"
               << "advance 0.5"
               << "type Canvas/KycDetails/aadhar_no 4"
               << "pick \"" + m_picture + "\""
               << "tap Canvas/KycDetails/AadharButton"
               << "advance 1"
               << "screenshot \"" + m_road.shot("kyc-form.png") + "\""
               << "tap Canvas/KycDetails/SubmitButton"
               << "wait-inactive Canvas/KycDetails 30"
               << "quit";
        const support::RoadRun run = m_road.runAfresh(script);
        QVERIFY2(run.passed(), qPrintable(run.printed() + run.log()));
        QVERIFY2(run.log().contains("Please Enter a Valid Aadhaar Number"), qPrintable(run.log()));
        QVERIFY2(run.log().contains("KYC submitted, it will be verified soon"), qPrintable(run.log()));
        const std::vector<Json> sent = posts("/api/user/update_kyc");
        // One post for two presses of the button: the short number never left the client.
        QCOMPARE(sent.size(), std::size_t(1));
        QCOMPARE(fieldNames(sent[0]), (std::vector<std::string>{"aadhar_no", "aadhar_img", "pan_img",
                                                                "pan_no", "user_id", "token"}));
        QCOMPARE(field(sent[0], "aadhar_no"), std::string("123412341234"));
        QCOMPARE(field(sent[0], "pan_no"), std::string("ABCDE1234F"));
        QCOMPARE(QByteArray::fromBase64(QByteArray::fromStdString(field(sent[0], "aadhar_img"))),
                 fileBytes());
        // No PAN picture was picked, yet the saved one is sent along. That differs from the bank
        // form, where an unpicked passbook goes as an empty field.
        QVERIFY(!field(sent[0], "pan_img").empty());
    }

private:
    // This has to equal the number of lines support::demoLogin() returns. Too small a value would
    // replay the end of the login on the home screen, and too large a one would drop the first
    // steps towards the profile.
    static constexpr int loginLines = 7;

    // The login comes first and the four steps to the pop-up after it, an order the cut by
    // loginLines relies on. The three seconds let the scene loader's window close before the tap.
    static QStringList openProfile() {
        return support::demoLogin() + QStringList{"advance 3", "tap Canvas/TopBar/profilepic",
                                                  "wait-active Canvas/Profile 30", "advance 0.5"};
    }

    // The file is read again for each comparison, so the picture must arrive byte for byte as it
    // was saved. A file that cannot be opened gives an empty array.
    QByteArray fileBytes() const {
        QFile file(m_picture);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Keeps the order of the peer's records, which lets the tests take sent[0] as the earlier
    // post. The records are copied out, so the result does not depend on the peer's list.
    std::vector<Json> posts(const std::string& path) {
        std::vector<Json> found;
        for (const Json& record : m_road.peer().httpRecords())
            if (record["method"] == "POST" && record["path"] == path)
                found.push_back(record);
        return found;
    }

    // Takes the latest post when a form was sent more than once, and a null value when it was not
    // sent at all.
    Json lastPost(const std::string& path) {
        const std::vector<Json> found = posts(path);
        return found.empty() ? Json() : found.back();
    }

    // Lists the parts in the order they were sent, repeated names included.
    static std::vector<std::string> fieldNames(const Json& record) {
        std::vector<std::string> names;
        for (const Json& part : record["multipart"])
            names.push_back(part["name"].get<std::string>());
        return names;
    }

    // Returns the first part of that name. A missing part and a part without a value both give an
    // empty string, so an empty result proves nothing until fieldNames() has shown that the part
    // was there.
    static std::string field(const Json& record, const std::string& name) {
        for (const Json& part : record["multipart"])
            if (part["name"] == name)
                return part.value("value", std::string());
        return {};
    }

    support::RoadFixture m_road;
    // Full path of the picked picture in the road's folder, used both in the scripts and by
    // fileBytes().
    QString m_picture;
};

QTEST_GUILESS_MAIN(TestAccountFormsRoad)
#include "tst_AccountFormsRoad.moc"
