/*
 * Drives the private table panel through the engine's scenes while a local peer answers its
 * requests. A typical case scripts the peer's reply, opens the panel, fills the boot or the code,
 * calls the handler directly and steps the engine until the expected scene or toast shows up. Only
 * then does it read the recorded requests, the preferences and the shared RummyScriptable, because
 * the reply arrives some steps after the tap. init seeds those preferences and empties the shared
 * state before each case, so a check for an unchanged value is a check against init. The boot
 * rules and the invite wording are also called directly, without a scene.
 */
#include "RummyTableFixture.h"
#include "core/config/Configuration.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "rummy/RummyScriptable.h"
#include "rummy/lobby/PrivateTableHandler.h"
#include "rummy/lobby/PrivateTableRules.h"
#include "rummy/table/InviteWithCode.h"

#include <QtTest>

using Json = PeerProcess::Json;
using namespace rummy;

namespace {

// Builds one row of table_data. Its values are all text, and the boot carries decimals: "120.00"
// has to end up stored as "120".
Json seatAt(const char* tableId, const char* boot, const char* players = "2") {
    return {{"table_id", tableId}, {"boot_value", boot}, {"no_of_players", players}};
}

} // namespace

// The private table panel against the stand-in peer: what a create and a join send, what their replies
// store and open, and the boots refused before any request; the invitation the table shares.
class TestPrivateTable : public QObject, public RummyTableFixture {
    Q_OBJECT

private Q_SLOTS:
    // The peer is started once and serves all the cases. Qt Test runs no test function when
    // initTestCase fails, so a peer that cannot start is reported here and not as a timeout in
    // each case.
    void initTestCase() { QVERIFY2(startRummyPeer(), qPrintable(m_peer.lastError())); }

    void init() {
        // The shared object outlives a case, so a table code stored by one join would otherwise
        // still be there for the next.
        RummyScriptable::shared() = {};
        // The stored boot 80 and player count 6 differ from what the scripted replies carry, which
        // lets a case tell a stored value that was replaced from one that was kept. The wallet of
        // 500.00 is the upper end of the slider.
        setUpRummy({{"id", "1001"},
                    {"token", "session-1"},
                    {"wallet", "500.00"},
                    {"Getpointboot", "80"},
                    {"Getpointplayer", "6"}});
    }

    void cleanup() { tearDown(); }

    // The slider counts only while the typed text is empty. A boot of 0 in these rows means that
    // no boot was chosen, and the refusal then says why.
    void chosenBoot_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<float>("slider");
        QTest::addColumn<int>("boot");
        QTest::addColumn<QString>("refusal");
        const QString whole = QStringLiteral("Enter a whole boot from 1 up to your wallet");
        const QString above = QStringLiteral("You cannot enter an amount greater than your wallet");
        QTest::newRow("slider") << "" << 37.0f << 37 << "";
        // The slider value is cut, not rounded: 37.8 gives 37, where rounding would give 38.
        QTest::newRow("slider fraction") << "" << 37.8f << 37 << "";
        // 500 equals the wallet and is accepted, so the upper limit is inclusive.
        QTest::newRow("typed wins") << "500" << 3.0f << 500 << "";
        QTest::newRow("typed trimmed") << " 25 " << 3.0f << 25 << "";
        QTest::newRow("above wallet") << "600" << 3.0f << 0 << above;
        QTest::newRow("fraction") << "12.5" << 3.0f << 0 << whole;
        QTest::newRow("zero") << "0" << 3.0f << 0 << whole;
        QTest::newRow("negative") << "-5" << 3.0f << 0 << whole;
        QTest::newRow("words") << "ten" << 3.0f << 0 << whole;
        // The number is beyond a 32-bit int, so it is refused as no whole boot and does not get
        // the wallet message, although it is larger than the wallet.
        QTest::newRow("too long") << "99999999999" << 3.0f << 0 << whole;
        QTest::newRow("slider at zero") << "" << 0.0f << 0 << whole;
    }
    void chosenBoot() {
        QFETCH(QString, typed);
        QFETCH(float, slider);
        QFETCH(int, boot);
        QFETCH(QString, refusal);
        const PrivateTableRules::BootChoice choice =
            PrivateTableRules::chosenBoot(typed, slider, engine::Money::fromWhole(500));
        // value_or(0) lets one int column cover both outcomes. It stays unambiguous because 0
        // itself is a refused boot.
        QCOMPARE(choice.boot.value_or(0), boot);
        QCOMPARE(choice.refusal, refusal);
    }

    void theSliderRunsFromOneToTheWallet() {
        openPanel();
        QCOMPARE(slider()->minValue(), 1.0f);
        QCOMPARE(slider()->maxValue(), 500.0f);
        QCOMPARE(text("Canvas/Panel/Create/ValueText"), QStringLiteral("Boot Value: 1"));
        QCOMPARE(text("Canvas/Panel/Create/Chips"), QStringLiteral("You have \u20B9500.00 chips"));
        QCOMPARE(text("Canvas/Panel/Join/Chips"), QStringLiteral("You have \u20B9500.00 chips"));
        // The label is read right after setValue with no engine step between, so the slider has to
        // update its text within the call.
        slider()->setValue(120.0f);
        QCOMPARE(text("Canvas/Panel/Create/ValueText"), QStringLiteral("Boot Value: 120"));
    }

    void createSendsTheBootStoresItAndOpensTheTable() {
        // The reply gives table_id as a number at the top and as text in the row. The code is
        // expected as the text "7001".
        m_peer.setJsonReply("/api/rummy/get_private_table", {{"message", "Success"},
                                                             {"table_id", 7001},
                                                             {"table_data", {seatAt("7001", "120.00")}},
                                                             {"code", 200}});
        openPanel();
        slider()->setValue(120.0f);
        // Two calls with no step between them act as a double tap. The second comes while the
        // first is still unanswered and must be dropped, hence the single request below.
        handler()->createtable();
        handler()->createtable();
        QVERIFY(stepPaced([this] { return m_engine->scenes().activeScene().name == "Rummy_13"; }));
        const std::vector<Json> sent = posts("/api/rummy/get_private_table");
        QCOMPARE(sent.size(), size_t(1));
        // The header carries a token of its own, different from the player's session token among
        // the fields.
        QCOMPARE(sent[0]["headers"]["token"], Json("token-for-tests"));
        // The whole object is compared, so an extra field fails as well as a missing one. The
        // float slider value 120 must go out as "120", without decimals.
        QCOMPARE(fieldsOf(sent[0]),
                 Json({{"user_id", "1001"}, {"token", "session-1"}, {"boot_value", "120"}}));
        QCOMPARE(engine::PreferenceStore::getString("Getpointboot"), QStringLiteral("120"));
        // The 2 can only come from the reply's row, as init stored 6.
        QCOMPARE(engine::PreferenceStore::getString("Getpointplayer"), QStringLiteral("2"));
        QCOMPARE(RummyScriptable::shared().tableCode, QStringLiteral("7001"));
        // The table shows the code and its invite button.
        QVERIFY(stepPaced([this] { return find("Canvas/Table/Invite/InviteButton") != nullptr; }));
        QCOMPARE(text("Canvas/Table/InviteCode"), QStringLiteral("Table Code: 7001"));
    }

    void refusedBootsSendNothing_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("toast");
        QTest::newRow("above wallet") << "600"
                                      << "You cannot enter an amount greater than your wallet";
        QTest::newRow("zero") << "0"
                              << "Enter a whole boot from 1 up to your wallet";
    }
    void refusedBootsSendNothing() {
        QFETCH(QString, typed);
        QFETCH(QString, toast);
        openPanel();
        find("Canvas/Panel/Create/BootInput")->getComponent<engine::InputField>()->setText(typed);
        handler()->createtable();
        // Time has to pass before the count is read; checked at once, a request still on its way
        // would go unnoticed.
        settlePaced(1.0);
        QVERIFY(toasts().contains(toast));
        QCOMPARE(requests("/api/rummy/get_private_table"), 0);
    }

    // Both calls are tried with two kinds of failure: a refusal inside an HTTP 200 reply, where
    // the peer's own message is shown, and an HTTP 500, where the panel shows its own text.
    void refusedOrFailedCallsChangeNothingButAToast_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("toast");
        QTest::newRow("create refused") << "/api/rummy/get_private_table" << 200 << "Insufficient wallet";
        QTest::newRow("create failed")
            << "/api/rummy/get_private_table" << 500 << "Could not create the table, please try again";
        QTest::newRow("join refused") << "/api/rummy/join_table" << 200 << "Insufficient wallet";
        QTest::newRow("join failed") << "/api/rummy/join_table" << 500
                                     << "Could not join the table, please try again";
    }
    void refusedOrFailedCallsChangeNothingButAToast() {
        QFETCH(QString, path);
        QFETCH(int, status);
        QFETCH(QString, toast);
        // The same body goes out with both statuses, so the 500 rows also prove that its message
        // is ignored there.
        m_peer.setJsonReply(path, {{"message", "Insufficient wallet"}, {"code", 201}}, status);
        openPanel();
        // Without a code the join would be refused before any request. The create rows just carry
        // it along.
        find("Canvas/Panel/Join/JoinCode")->getComponent<engine::InputField>()->setText("7001");
        for (int twice = 0; twice < 2; ++twice) {
            if (path.endsWith("join_table"))
                handler()->JoinRummyPrivate();
            else
                handler()->createtable();
            // A second tap is free again once the first has its answer.
            QVERIFY(stepPaced([this, toast, twice] { return toasts().count(toast) == twice + 1; }));
        }
        QCOMPARE(requests(path.toStdString()), 2);
        QCOMPARE(m_engine->scenes().activeScene().name, QStringLiteral("PrivateTable"));
        QCOMPARE(engine::PreferenceStore::getString("Getpointboot"), QStringLiteral("80"));
        QVERIFY(RummyScriptable::shared().tableCode.isEmpty());
    }

    void joinSendsTheCodeAndStoresTheTablesBoot() {
        m_peer.setJsonReply(
            "/api/rummy/join_table",
            {{"message", "Success"}, {"table_data", {seatAt("7001", "250.00")}}, {"code", 200}});
        openPanel();
        find("Canvas/Panel/Join/JoinCode")->getComponent<engine::InputField>()->setText("7001");
        handler()->JoinRummyPrivate();
        QVERIFY(stepPaced([this] { return m_engine->scenes().activeScene().name == "Rummy_13"; }));
        QCOMPARE(fieldsOf(posts("/api/rummy/join_table").at(0)),
                 Json({{"user_id", "1001"}, {"token", "session-1"}, {"table_id", "7001"}}));
        // The slider was not touched, so 250 is taken from the reply's row, with "250.00" reduced
        // to whole chips.
        QCOMPARE(engine::PreferenceStore::getString("Getpointboot"), QStringLiteral("250"));
        QCOMPARE(RummyScriptable::shared().tableCode, QStringLiteral("7001"));
    }

    // The 406 is the code in the reply's body. Its table_data is empty, so there is no boot to
    // read and the 80 from init has to survive.
    void aJoinAnswered406OpensTheTableKeepingTheStoredBoot() {
        m_peer.setJsonReply("/api/rummy/join_table",
                            {{"message", "Already seated"}, {"table_data", Json::array()}, {"code", 406}});
        openPanel();
        find("Canvas/Panel/Join/JoinCode")->getComponent<engine::InputField>()->setText("7001");
        handler()->JoinRummyPrivate();
        QVERIFY(stepPaced([this] { return m_engine->scenes().activeScene().name == "Rummy_13"; }));
        QCOMPARE(engine::PreferenceStore::getString("Getpointboot"), QStringLiteral("80"));
    }

    void anEmptyCodeSendsNothing() {
        openPanel();
        handler()->JoinRummyPrivate();
        settlePaced(1.0);
        QVERIFY(toasts().contains("Enter the table code"));
        QCOMPARE(requests("/api/rummy/join_table"), 0);
    }

    void theInviteCarriesTheCodeAndTheDownloadLine() {
        QCOMPARE(PrivateTableRules::inviteText("M", "C", "http://host/"),
                 QStringLiteral("M C/nPlease download the game Via: http://host/"));
        // The table is opened directly and not through the panel, so the code a create or join
        // would have stored is set by hand before the scene loads.
        RummyScriptable::shared().tableCode = QStringLiteral("7001");
        m_peer.setJsonReply("/api/rummy/status", {{"message", "Wait"}, {"code", 200}});
        m_engine->scenes().loadDownloadableSceneAsync("Rummy_13");
        QVERIFY(stepPaced([this] { return find("Canvas/Table/Invite") != nullptr; }));
        find("Canvas/Table/Invite")->getComponent<InviteWithCode>()->OnInviteButtonClick();
        QCOMPARE(m_platform.clipboardText(),
                 QStringLiteral("Check out this awesome app! 7001/nPlease download the game Via: ") +
                     core::Configuration::baseUrl());
        QVERIFY(toasts().contains("Invitation copied, paste it to your friends"));
        // Leaving the private table forgets its code: a public table opened next has no invite.
        m_engine->scenes().loadDownloadableSceneAsync("PointTable");
        QVERIFY(stepPaced([this] { return m_engine->scenes().activeScene().name == "PointTable"; }));
        QVERIFY(RummyScriptable::shared().tableCode.isEmpty());
    }

private:
    void openPanel() {
        m_engine->scenes().loadDownloadableSceneAsync("PrivateTable");
        // The order of the conditions matters: slider() dereferences what it finds, so the panel
        // and its handler must be there first. A maximum above 1 shows that the wallet has reached
        // the slider.
        QVERIFY(
            stepPaced([this] { return find("Canvas/Panel") && handler() && slider()->maxValue() > 1.0f; }));
    }

    // Turns the peer's list of name and value pairs into an object, so comparisons do not depend
    // on the order of the fields. A repeated name keeps its last value.
    static Json fieldsOf(const Json& record) {
        Json fields = Json::object();
        for (const Json& field : record["urlencoded"])
            fields[field["name"].get<std::string>()] = field["value"];
        return fields;
    }

    // Answers null while the panel is not loaded, which openPanel relies on while it polls.
    PrivateTableHandler* handler() const {
        engine::GameObject* panel = find("Canvas/Panel");
        return panel ? panel->getComponent<PrivateTableHandler>() : nullptr;
    }
    engine::Slider* slider() const {
        return find("Canvas/Panel/Create/BootSlider")->getComponent<engine::Slider>();
    }
};

QTEST_GUILESS_MAIN(TestPrivateTable)
#include "tst_privatetable.moc"
