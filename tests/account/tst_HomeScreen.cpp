/*
 * The real home scene is opened in this process, while a peer answers its requests with canned
 * replies. init() stores a signed-in session and default replies; a test replaces those it cares
 * about, as a rule before openHome(), because the scene sends its first requests as it opens. The
 * tests then step frames until an effect shows, and look for it in the preference store, in the
 * scene's objects or in the requests the peer recorded. Where nothing may change, they wait for
 * the request and let the scene settle before they look.
 */
#include "AccountFixture.h"
#include "account/Profile.h"
#include "account/ProfileForm.h"
#include "account/SettingManager.h"
#include "account/SpriteManager.h"
#include "account/TileArt.h"
#include "account/TournamentTypeData.h"
#include "core/BuiltContent.h"
#include "core/audio/AudioManager.h"
#include "core/audio/AudioUtil.h"
#include "core/boot/ContentSystem.h"
#include "core/build/SceneLayout.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/content/ContentCache.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QTemporaryDir>
#include <QtTest>

using Json = AccountFixture::Json;
using Fields = AccountFixture::Fields;

namespace {

// The home scene's tiles, each named after its game switch.
const QStringList Tiles{"point_rummy", "pool_rummy", "deal_rummy",   "private_rummy",
                        "teen_patti",  "poker",      "ludo_computer"};

// The four wallet figures all differ, so a value stored under the wrong key shows up. The password
// is in the reply only to prove that it is not kept.
Json profileReply() {
    Json user = {{"id", "1001"},
                 {"name", "Asha"},
                 {"mobile", "9876543210"},
                 {"email", "asha@example.com"},
                 {"profile_pic", "me.png"},
                 {"total_recharge", "2500"},
                 {"referral_code", "ASHA77"},
                 {"wallet", "150.50"},
                 {"unutilized_wallet", "40.00"},
                 {"winning_wallet", "60.25"},
                 {"bonus_wallet", "10.00"},
                 {"token", "session-1"},
                 {"password", "never-kept"}};
    // The extra braces around the KYC and bank entries make each an array holding one object, the
    // same shape as user_data.
    return {{"message", "Success"},
            {"user_data", {user}},
            {"user_kyc", {{{"pan_img", "pan.png"}, {"aadhar_img", "aadhar.png"}}}},
            {"user_bank_details", {{{"passbook_img", "passbook.png"}}}},
            {"avatar", {"a1.png", "a2.png"}},
            {"setting",
             {{"app_url", "https://example.com/app.apk"},
              {"share_text", "Play with me"},
              {"dollar", "83"},
              {"referral_link", "https://example.com/?ref=777-"},
              {"unutilize_withdraw_percent", "5"},
              {"bonus_withdraw_percent", "10"},
              {"winning_withdraw_percent", "2"}}},
            {"notification_image", "welcome.png"},
            {"reward_info",
             {{"level", "2"},
              {"designation", "Silver"},
              {"reward", "100"},
              {"target", "5000"},
              {"next_target", "9000"}}},
            {"code", 200}};
}

// Every tile gets a switch, "1" or "0" as text, so a tile left out of the list is turned off
// explicitly and not merely absent. A name that is not in Tiles has no effect.
Json switchesReply(const QStringList& on) {
    Json setting = Json::object();
    for (const QString& tile : Tiles)
        setting[tile.toStdString()] = on.contains(tile) ? "1" : "0";
    return {{"message", "Success"}, {"game_setting", setting}, {"code", 200}};
}

} // namespace

// The home scene against the stand-in admin host: the keys the profile load writes, the tiles the switches
// show, the grid's columns, the balance refresh, the guest restrictions, the settings and the sign-out of a
// session used elsewhere.
class TestHomeScreen : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY2(m_fx.startPeer(), qPrintable(m_fx.peerError())); }

    // The replies are set anew each time, so one that a test replaced does not reach the next
    // test. The wallet and the tournament types have no default here; the tests that need them set
    // them.
    void init() {
        m_fx.setUp();
        signIn("Asha");
        m_fx.peer.setJsonReply("/api/User/profile", profileReply());
        m_fx.peer.setJsonReply("/api/User/randomBoatUsers",
                               {{"List", Json::array()}, {"message", "ok"}, {"code", 200}});
        m_fx.peer.setJsonReply("/api/user/game_on_off", switchesReply(Tiles));
        m_fx.peer.setJsonReply("/api/user/setting",
                               {{"message", "Success"}, {"setting", {{"upi_id", "pay@upi"}}}, {"code", 200}});
    }

    void cleanup() { m_fx.tearDown(); }

    void profileLoadStoresThePlayersFigures() {
        account::Profile* home = openHome();
        QVERIFY(home);
        // App_url is the only key waited for. The loop below reads the others without waiting
        // again, so the load has to have written them all by then.
        QVERIFY(m_fx.stepUntil([] { return engine::PreferenceStore::getString("App_url") != ""; }));

        // Several keys differ from the reply's field names: bonus_wallet is stored as bonus,
        // dollar as getdollar, aadhar_img as adhar_pic, and the withdraw_percent fields end in
        // percentage. Other screens' reads depend on the stored spelling, so it is fixed here.
        const QMap<QString, QString> expected{{"id", "1001"},
                                              {"mobile", "9876543210"},
                                              {"token", "session-1"},
                                              {"wallet", "150.50"},
                                              {"profile_pic", "me.png"},
                                              {"name", "Asha"},
                                              {"email", "asha@example.com"},
                                              {"bonus", "10.00"},
                                              {"winning", "60.25"},
                                              {"unutilized", "40.00"},
                                              {"share_text", "Play with me"},
                                              {"referral_code", "ASHA77"},
                                              {"referral_link", "https://example.com/?ref=777-"},
                                              {"getdollar", "83"},
                                              {"App_url", "https://example.com/app.apk"},
                                              {"unutilize_withdraw_percentage", "5"},
                                              {"bonus_withdraw_percentage", "10"},
                                              {"winning_withdraw_percentage", "2"},
                                              {"passbook_pic", "passbook.png"},
                                              {"adhar_pic", "aadhar.png"},
                                              {"pan_pic", "pan.png"}};
        for (auto it = expected.begin(); it != expected.end(); ++it)
            QCOMPARE(engine::PreferenceStore::getString(it.key()), it.value());
        QVERIFY(!engine::PreferenceStore::has("password"));

        // Index 0 also demands that the profile request is the first post the home screen sends.
        const Json profile = m_fx.posts()[0];
        QCOMPARE(profile["path"], "/api/User/profile");
        QCOMPARE(AccountFixture::fields(profile),
                 (Fields{{"fcm", ""}, {"app_version", "1"}, {"id", "1001"}, {"token", "session-1"}}));
        QVERIFY(m_fx.stepUntil([&] { return home->wallet->text() == "150.50"; }));
        QCOMPARE(home->profileid->text(), QString("ID :1001"));
        QCOMPARE(home->id->text(), QString("ASHA77"));
        // The screen masks what the store keeps in full. Of "asha" the first two letters stay and
        // the other two become stars; of the ten digits the first four and the last two stay.
        QCOMPARE(home->emailAddressInputField->text(), QString("as**@example.com"));
        QCOMPARE(home->phonenumber->text(), QString("9876****10"));
        // One line each for level, designation, reward, target, next target and total recharge, in
        // that order. The recharge arrives as "2500" and is shown with the rupee sign and two
        // decimals.
        QCOMPARE(home->rewardText->text(), QString(": 2\n: Silver\n: 100\n: 5000\n: 9000\n: ₹2500.00"));
    }

    void switchesShowOnlyTheTilesTheServerTurnedOn() {
        m_fx.peer.setJsonReply("/api/user/game_on_off",
                               switchesReply({"poker", "teen_patti", "point_rummy"}));
        account::Profile* home = openHome();
        QVERIFY(home);
        QVERIFY(m_fx.stepUntil([&] { return !home->activeGameNames().isEmpty(); }));

        // The order is the client's own, neither that of the reply nor that of Tiles. The next
        // line lists the same three games in the order of Tiles because shownTiles() walks that
        // list.
        QCOMPARE(home->activeGameNames(), (QStringList{"teen_patti", "point_rummy", "poker"}));
        QCOMPARE(shownTiles(), (QStringList{"point_rummy", "teen_patti", "poker"}));
        const Json switches = postTo("/api/user/game_on_off");
        QCOMPARE(AccountFixture::fields(switches), (Fields{{"id", "1001"}, {"token", "session-1"}}));
        QCOMPARE(AccountFixture::fields(postTo("/api/User/randomBoatUsers")),
                 (Fields{{"user_id", ""}, {"token", ""}}));

        // A tab shows its tiles, but not those the server turned off.
        home->showGames(1);
        QCOMPARE(shownTiles(), QStringList{"point_rummy"});
        home->showGames(0);
        QCOMPARE(shownTiles(), (QStringList{"point_rummy", "teen_patti", "poker"}));
        // Number 6 shows the same tiles as number 0, all that are switched on.
        home->showGames(6);
        QCOMPARE(shownTiles(), (QStringList{"point_rummy", "teen_patti", "poker"}));
    }

    // A tile shows its game's picture: a game added to the tiles' data without a drawing of its own would
    // show the generic chips, and two games sharing a drawing would look like one game.
    void everyTileCarriesItsGamesPicture() {
        QVERIFY(openHome());
        const core::SceneLayout layout = core::SceneLayout::load("HomePage");
        const Json tiles = layout.data().value("tiles", Json::array());
        // Without this an empty tile list would let the loop pass with nothing checked.
        QVERIFY(!tiles.empty());
        QHash<QString, QString> drawnBy;
        for (const Json& tile : tiles) {
            const QString name = QString::fromStdString(tile["name"].get<std::string>());
            const QString key = QString::fromStdString(tile["key"].get<std::string>());
            // The comparison of pictures alone would miss a single game without a drawing: its
            // generic chips would still differ from all the others. Only a second such game would
            // collide with it.
            QVERIFY2(account::TileArt::hasDrawing(key), qPrintable(name));
            // In one colour, so only the game's drawing tells two tiles apart.
            const QImage picture =
                account::TileArt::tile(key, QSize(160, 140), Qt::darkBlue).render({160, 140});
            // Size and colour are the same for all, so equal drawings give equal pixel bytes and
            // one digest. The view does not copy the pixels; the picture lives until the hash is
            // done.
            const QString digest = QString::fromLatin1(
                QCryptographicHash::hash(QByteArrayView(picture.constBits(), picture.sizeInBytes()),
                                         QCryptographicHash::Sha1)
                    .toHex());
            QVERIFY2(!drawnBy.contains(digest), qPrintable(name + " looks like " + drawnBy.value(digest)));
            drawnBy.insert(digest, name);
            const engine::GameObject* face = m_fx.find("Canvas/gamecontent/Content/" + name + "/Art/Face");
            // Ties the drawings to the built scene: the tile's face must carry a sprite named
            // "tile", not just have a drawing available.
            QVERIFY2(face && face->getComponent<engine::Image>()->sprite().name() == "tile",
                     qPrintable(name));
        }
    }

    // The avatar chooser shows every avatar the profile named, marks the one picked, and draws over the
    // profile pop-up's own controls.
    void avatarChooserShowsAndMarksTheAvatars() {
        // The same small square is served for both avatars. Its 8 by 8 size is what later shows
        // that a face carries the downloaded picture.
        QImage square(8, 8, QImage::Format_ARGB32);
        square.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        square.save(&buffer, "PNG");
        for (const char* name : {"/data/post/a1.png", "/data/post/a2.png"})
            m_fx.peer.setReply("GET", name,
                               {{"base64", png.toBase64().toStdString()}, {"contentType", "image/png"}});
        m_fx.peer.setJsonReply("/api/user/setting", {{"message", "Success"},
                                                     {"setting", {{"upi_id", "pay@upi"}}},
                                                     {"avatar", {"a1.png", "a2.png"}},
                                                     {"code", 200}});
        QVERIFY(openHome());
        // The chooser is opened only after both pictures are in, so the test does not depend on
        // how it treats avatars that are still loading. The manager may not exist yet in the first
        // frames, hence the null check.
        QVERIFY(m_fx.stepUntil([] {
            const account::SpriteManager* pictures = account::SpriteManager::instance();
            return pictures && pictures->avatar.size() == 2;
        }));
        auto* form = m_fx.find("Canvas/HomePage")->getComponent<account::ProfileForm>();
        QVERIFY(form);
        form->onClickAvatar();

        engine::GameObject* chooser = m_fx.find("Canvas/Profile/avatar_penal");
        QVERIFY(chooser && chooser->activeSelf());
        // Later siblings are drawn over earlier ones, so being the last child is what puts the
        // chooser on top of the pop-up's controls.
        QCOMPARE(chooser->parent()->child(chooser->parent()->childCount() - 1), chooser);
        const engine::GameObject* grid = m_fx.find("Canvas/Profile/avatar_penal/content/Content");
        QVERIFY(grid);
        QList<engine::GameObject*> avatars;
        // Hidden children of the grid are passed over; only the avatars a player can see are
        // counted.
        for (engine::GameObject* avatar : grid->children())
            if (avatar->activeSelf())
                avatars << avatar;
        QCOMPARE(avatars.size(), 2);
        QList<engine::Image*> faces;
        for (engine::GameObject* avatar : avatars) {
            auto* face = avatar->child(0)->getComponent<engine::Image>();
            QVERIFY2(face && face->sprite().size() == QSize(8, 8), qPrintable(avatar->name()));
            faces << face;
        }
        avatars[1]->getComponent<engine::Button>()->onClick.invoke();
        // The picked avatar turns half transparent, 128 of 255, and the other one stays opaque.
        QCOMPARE(faces[0]->color().alpha(), 255);
        QCOMPARE(faces[1]->color().alpha(), 128);
    }

    void lateSwitchReplyKeepsTheChosenTab() {
        // The reply is held back for a second and a half, which leaves time to choose a tab before
        // the switches are known.
        m_fx.peer.setReply("POST", "/api/user/game_on_off",
                           {{"json", switchesReply({"poker", "teen_patti", "point_rummy", "pool_rummy"})},
                            {"delayMs", 1500}});
        account::Profile* home = openHome();
        QVERIFY(home);
        // Proves that the reply has not come yet. Otherwise the tab would be chosen after it and
        // the late case would go untested.
        QVERIFY(home->activeGameNames().isEmpty());
        home->showGames(1);
        QVERIFY(m_fx.stepUntil([&] { return !home->activeGameNames().isEmpty(); }));

        // Still the rummy tab: its switched-on tiles only, not every game the reply turned on.
        QCOMPARE(shownTiles(), (QStringList{"point_rummy", "pool_rummy"}));
    }

    // The reply has a code and a message but no switches. The tiles must all go, since none of
    // them is known to be on.
    void refusedSwitchReplyHidesEverySwitchedTile() {
        m_fx.peer.setJsonReply("/api/user/game_on_off", {{"message", "Invalid user"}, {"code", 403}});
        account::Profile* home = openHome();
        QVERIFY(home);
        QVERIFY(m_fx.stepUntil([&] { return shownTiles().isEmpty(); }));
    }

    // Up to eight tiles the grid keeps four columns. Above that it takes half the number, rounded
    // up: 9 gives 5, 11 gives 6 and 14 gives 7.
    void columnCounts_data() {
        QTest::addColumn<int>("tiles");
        QTest::addColumn<int>("columns");
        QTest::newRow("none") << 0 << 4;
        QTest::newRow("7") << 7 << 4;
        QTest::newRow("8") << 8 << 4;
        QTest::newRow("9") << 9 << 5;
        QTest::newRow("10") << 10 << 5;
        QTest::newRow("11") << 11 << 6;
        QTest::newRow("14") << 14 << 7;
    }
    void columnCounts() {
        QFETCH(int, tiles);
        QFETCH(int, columns);
        QCOMPARE(account::Profile::getNumber(tiles), columns);
    }

    void gridColumnsFollowTheActiveTiles() {
        account::Profile* home = openHome();
        QVERIFY(home);
        QCOMPARE(home->gridlayoutgroup->constraint(), engine::GridLayoutGroup::Constraint::FixedColumnCount);
        QCOMPARE(home->gridlayoutgroup->constraintCount(),
                 account::Profile::getNumber(int(home->allgames.size())));
        // An even number of tiles above the scene's own, at least ten: half as many columns after a tab
        // change.
        const int tiles = 2 * std::max(5, int(home->allgames.size()) / 2 + 1);
        // The start value is read once, before the list grows, so exactly the missing tiles are
        // added.
        for (int i = int(home->allgames.size()); i < tiles; ++i)
            home->allgames.push_back(engine::GameObject::create(QStringLiteral("extra%1").arg(i),
                                                                home->gamecontent.get(),
                                                                engine::GameObject::TransformKind::Rect));
        // The columns are counted again on a tab change; adding to the list does not do it.
        home->showGames(0);
        QCOMPARE(home->gridlayoutgroup->constraintCount(), tiles / 2);
    }

    void balanceRefreshLeavesUnutilizedAlone() {
        account::Profile* home = openHome();
        QVERIFY(home);
        // The first profile load has to be over before the refresh starts, or its older figures
        // could be written on top of the new ones.
        QVERIFY(m_fx.stepUntil([] { return engine::PreferenceStore::getString("unutilized") == "40.00"; }));
        // The reply does carry a new unutilized amount, 99.00, so the 40.00 found afterwards means
        // that the refresh left that key alone and not that it had nothing to write.
        m_fx.peer.setJsonReply("/api/User/wallet", {{"message", "Success"},
                                                    {"wallet", "500.00"},
                                                    {"winning_wallet", "300.00"},
                                                    {"unutilized_wallet", "99.00"},
                                                    {"bonus_wallet", "20.00"},
                                                    {"code", 200}});

        home->updateWalletButton();
        QVERIFY(m_fx.stepUntil([] { return engine::PreferenceStore::getString("wallet") == "500.00"; }));

        QCOMPARE(engine::PreferenceStore::getString("winning"), QString("300.00"));
        QCOMPARE(engine::PreferenceStore::getString("bonus"), QString("20.00"));
        QCOMPARE(engine::PreferenceStore::getString("unutilized"), QString("40.00"));
        QCOMPARE(home->wallet->text(), QString("500.00"));
        // The button plays its animation besides sending the request.
        QVERIFY(home->refreshWallet->history().contains("Refreshwallet"));
        const Json refresh = postTo("/api/User/wallet");
        QVERIFY(refresh["contentType"].get<std::string>().starts_with("application/x-www-form-urlencoded"));
        QCOMPARE(AccountFixture::fields(refresh), (Fields{{"user_id", "1001"}, {"token", "session-1"}}));
        // Two different tokens travel with this request: the API token in the header and the
        // player's session token in the form.
        QCOMPARE(refresh["headers"]["token"], AccountFixture::ApiToken.toStdString());
    }

    void refusedBalanceRefreshChangesNothing() {
        account::Profile* home = openHome();
        QVERIFY(home);
        QVERIFY(m_fx.stepUntil([] { return engine::PreferenceStore::getString("wallet") == "150.50"; }));
        // The refusal carries a wallet of "0", so a client that did not look at the code would
        // store it and be caught.
        m_fx.peer.setJsonReply("/api/User/wallet",
                               {{"message", "Invalid user"}, {"wallet", "0"}, {"code", 403}});

        home->updateWallet();
        // The recorded request shows that the refresh was really sent. Settling then gives the
        // reply time to do harm before the stored value is compared.
        QVERIFY(m_fx.stepUntil([&] { return !postTo("/api/User/wallet").is_null(); }));
        m_fx.settle();
        QCOMPARE(engine::PreferenceStore::getString("wallet"), QString("150.50"));
    }

    // The rows differ only in the name, so the name alone decides who is treated as a guest.
    void guestOpeningAddChipSeesTheGuestPopup_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("guest");
        QTest::newRow("guest") << "Guest9" << true;
        QTest::newRow("registered") << "Asha" << false;
    }
    void guestOpeningAddChipSeesTheGuestPopup() {
        QFETCH(QString, name);
        QFETCH(bool, guest);
        signIn(name);
        Json reply = profileReply();
        // The reply must carry the same name as the stored session, because the profile load
        // writes the name again and would turn the guest back into Asha.
        reply["user_data"][0]["name"] = name.toStdString();
        m_fx.peer.setJsonReply("/api/User/profile", reply);
        account::Profile* home = openHome();
        QVERIFY(home);

        m_fx.find("Canvas/TopBar/AddChipButton")->getComponent<engine::Button>()->onClick.invoke();
        m_fx.settle(0.4);

        QCOMPARE(home->guestPopup->activeSelf(), guest);
        // A registered player goes on to the add-cash scene, which these tests do not register.
        QCOMPARE(m_fx.toasts().contains("Unable to load, please try again."), !guest);
    }

    void refusedSettingsReplyKeepsTheStoredUpiAddress_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("stored");
        QTest::newRow("accepted") << 200 << "new@upi";
        QTest::newRow("refused") << 403 << "old@upi";
    }
    void refusedSettingsReplyKeepsTheStoredUpiAddress() {
        QFETCH(int, code);
        QFETCH(QString, stored);
        // An older address is stored first, so keeping it and replacing it can be told apart.
        engine::PreferenceStore::setString("MyUPIAddress", "old@upi");
        m_fx.peer.setJsonReply(
            "/api/user/setting",
            code == 200 ? Json{{"message", "Success"}, {"setting", {{"upi_id", "new@upi"}}}, {"code", 200}}
                        : Json{{"message", "Invalid user"}, {"code", code}});
        account::Profile* home = openHome();
        QVERIFY(home);
        QVERIFY(m_fx.stepUntil([&] { return !postTo("/api/user/setting").is_null(); }));
        // Only the accepted reply has a change to wait for. The refused one has none, so there the
        // settling below is the whole wait.
        if (code == 200)
            QVERIFY(
                m_fx.stepUntil([&] { return engine::PreferenceStore::getString("MyUPIAddress") == stored; }));
        m_fx.settle();
        QCOMPARE(engine::PreferenceStore::getString("MyUPIAddress"), stored);
    }

    void sessionUsedElsewhereErasesAtOnceAndLeavesAfterAMoment() {
        m_fx.peer.setJsonReply("/api/User/profile",
                               {{"message", "You are logged in on another device"}, {"code", 411}});
        int loadingOpened = 0;
        // The loading scene is replaced by a counter, so the move away from the home screen is
        // seen without building that scene.
        engine::Engine::instance().scenes().registerScene("Loading", [&] {
            ++loadingOpened;
            engine::GameObject::create("Loading stand-in");
        });
        account::Profile* home = openHome();
        QVERIFY(home);
        // The message has one second to appear, while the move below has five. Between the two
        // waits the session must be gone and the move must not have begun.
        QVERIFY(m_fx.stepUntil([&] { return !m_fx.toasts().isEmpty(); }, 1.0));
        QCOMPARE(m_fx.toasts(), QStringList{"You are logged in on another device"});
        // The stale session is gone before the move, so leaving the screen meanwhile cannot keep it.
        QVERIFY(!engine::PreferenceStore::has("id"));
        QVERIFY(!engine::PreferenceStore::has("token"));
        QCOMPARE(loadingOpened, 0);

        QVERIFY(m_fx.stepUntil([&] { return loadingOpened == 1; }, 5.0));
    }

    void tournamentTypesReplaceTheLastTiles() {
        // The ids are numbers in the reply, but the client keeps and stores them as text, as the
        // comparisons with "3" and "4" show.
        m_fx.peer.setJsonReply("/api/rummy-tournament/types",
                               {{"message", "Success"},
                                {"data",
                                 {{{"id", 3}, {"name", "Daily"}, {"image", "d.png"}},
                                  {{"id", 4}, {"name", "Weekly"}, {"image", "w.png"}}}},
                                {"code", 200}});
        account::Profile* home = openHome();
        QVERIFY(home);
        home->showTournamentType();
        QVERIFY(m_fx.stepUntil([&] { return home->tournamentcontent->childCount() == 2; }));
        auto* daily = home->tournamentcontent->child(0)->getComponent<account::TournamentTypeData>();
        QCOMPARE(daily->txt->text(), QString("Daily"));
        QCOMPARE(daily->id, QString("3"));
        // Each tile's own button stores its own type.
        home->tournamentcontent->child(1)->getComponent<engine::Button>()->onClick.invoke();
        QCOMPARE(engine::PreferenceStore::getString("tournament_type_id"), QString("4"));
        QVERIFY(postTo("/api/rummy-tournament/types")["contentType"].get<std::string>().starts_with(
            "application/x-www-form-urlencoded"));

        // An empty list is an accepted reply too: the two tiles from before must go, and none may
        // stay as a leftover.
        m_fx.peer.setJsonReply("/api/rummy-tournament/types",
                               {{"message", "Success"}, {"data", Json::array()}, {"code", 200}});
        home->showTournamentType();
        QVERIFY(m_fx.stepUntil([&] { return home->tournamentcontent->childCount() == 0; }));
    }

    void tournamentTabShowsItsTilesInPlaceOfTheGrid() {
        m_fx.peer.setJsonReply("/api/rummy-tournament/types",
                               {{"message", "Success"},
                                {"data", {{{"id", 3}, {"name", "Daily"}, {"image", "d.png"}}}},
                                {"code", 200}});
        QVERIFY(openHome());
        // The first switches are given time to arrive, so that they do not change the grid in the
        // middle of the taps.
        m_fx.settle();
        engine::GameObject* grid = m_fx.find("Canvas/gamecontent");
        engine::GameObject* tournaments = m_fx.find("Canvas/tournamentcontent");
        engine::GameObject* empty = m_fx.find("Canvas/NoGames");
        // Goes through the tab's own button, so the wiring of the buttons is tested along with the
        // switch of the views.
        const auto tap = [&](const QString& tab) {
            m_fx.find("Canvas/Tabs/" + tab)->getComponent<engine::Button>()->onClick.invoke();
        };
        QVERIFY(grid->activeInHierarchy());
        QVERIFY(!tournaments->activeInHierarchy());

        // From a tab without games, so its notice must go too.
        tap("Tab3");
        QVERIFY(empty->activeSelf());
        tap("TournamentTab");
        QVERIFY(!grid->activeInHierarchy());
        QVERIFY(!empty->activeSelf());
        QVERIFY(tournaments->activeInHierarchy());
        // The view changes at once on the tap, but the tile appears only after the reply, so only
        // the tile is waited for.
        QVERIFY(
            m_fx.stepUntil([&] { return m_fx.find("Canvas/tournamentcontent/Content")->childCount() == 1; }));
        QVERIFY(m_fx.find("Canvas/tournamentcontent/Content")->child(0)->activeInHierarchy());

        tap("Tab0");
        QVERIFY(grid->activeInHierarchy());
        QVERIFY(!tournaments->activeInHierarchy());
        // The default reply turns every game on, so coming back must show the complete list.
        QCOMPARE(shownTiles(), Tiles);
    }

    void tileDownloadsItsGameWithProgressOnTheTile() {
        const QByteArray bundle = BuiltContent::loginHomeBundle();
        if (bundle.isEmpty())
            QSKIP("the built content (CLIENT_BINARY_DIR/content/host) is there when run by CTest");
        // A game bundle for the points tile, on the content host beside its catalogue.
        const Json catalog = {
            {"bundles",
             {{{"name", "point-table"},
               {"size", bundle.size()},
               {"sha256", QCryptographicHash::hash(bundle, QCryptographicHash::Sha256).toHex().toStdString()},
               {"keys", {"point", "PointTable"}},
               {"labels", Json::array()}}}}};
        m_fx.peer.setReply("GET", "/content/catalog.json", {{"json", catalog}});
        // A chunked HTTP reply does not announce its length, so the percentage on the tile cannot
        // be taken from a Content-Length header.
        m_fx.peer.setReply("GET", "/content/point-table.rcc",
                           {{"base64", bundle.toBase64().toStdString()}, {"chunked", true}});
        QTemporaryDir cacheDir;
        engine::ContentCache cache(QUrl(m_fx.peer.baseUrl() + "/content"), cacheDir.path());
        account::Profile* home = openHome();
        QVERIFY(home);
        QVERIFY(m_fx.stepUntil([&] { return !home->activeGameNames().isEmpty(); }));
        // Installed once the home scene is open and its switches are known, so opening the scene
        // does not go through this cache.
        core::ContentSystem::install(&cache);
        int tableOpened = 0;
        engine::Engine::instance().scenes().registerDownloadableScene("PointTable", [&] {
            ++tableOpened;
            engine::GameObject::create("Points table stand-in");
        });
        engine::GameObject* tile = m_fx.find("Canvas/gamecontent/Content/point_rummy");
        const engine::Ref<engine::GameObject> overlay = tile->findPath("Overlay");
        const engine::Ref<engine::Text> percent = overlay->findPath("Text")->getComponent<engine::Text>();
        const engine::Ref<engine::Image> artwork = tile->findPath("Art/Face")->getComponent<engine::Image>();
        QStringList shown;
        float dimmest = 1.0f;
        // Progress passes by within the download, so every frame is watched after its late
        // updates. A text is noted only when it differs from the last one noted, and the lowest
        // opacity of the artwork is kept.
        const int hook = engine::Engine::instance().addFrameHook(engine::FramePhase::AfterLateUpdate, [&] {
            if (overlay && overlay->activeSelf() && !percent->text().isEmpty() &&
                (shown.isEmpty() || shown.last() != percent->text()))
                shown << percent->text();
            if (artwork)
                dimmest = std::min(dimmest, artwork->alpha());
        });

        tile->getComponent<engine::Button>()->onClick.invoke();
        // A tab that keeps the tile shown leaves its download running.
        home->showGames(1);
        QVERIFY(m_fx.stepUntil([&] { return m_fx.toasts().contains("Download Successfully..."); }));
        // The hook writes to local variables through references, so it must not outlive this test.
        engine::Engine::instance().removeFrameHook(hook);

        QVERIFY2(!shown.isEmpty() && shown.first().startsWith("Downloading.. "),
                 qPrintable(shown.join(", ")));
        // While it downloads, the artwork is dimmed to 180 of 255, about 0.706. The small
        // tolerance allows for float rounding.
        QVERIFY(qAbs(dimmest - 180.0f / 255.0f) < 1e-3f);
        // After the download the tile looks as before, and the table has not been opened: the
        // first tap only fetches the game.
        QVERIFY(!overlay->activeSelf());
        QCOMPARE(artwork->alpha(), 1.0f);
        QCOMPARE(tableOpened, 0);

        // The next tap opens the game.
        tile->getComponent<engine::Button>()->onClick.invoke();
        QVERIFY(m_fx.stepUntil([&] { return tableOpened == 1; }));
        // The cache is a local object, so the content system must let go of it before it is
        // destroyed.
        core::ContentSystem::install(nullptr);
    }

    void emptyTabSaysSoAndTheChosenTabIsMarked() {
        account::Profile* home = openHome();
        QVERIFY(home);
        // The game switches have come.
        QVERIFY(m_fx.stepUntil([home] { return !home->activeGameNames().isEmpty(); }));
        m_fx.settle();
        engine::GameObject* empty = m_fx.find("Canvas/NoGames");
        const auto tint = [&](const QString& tab) {
            return m_fx.find("Canvas/Tabs/" + tab)->getComponent<engine::Image>()->color();
        };
        // White marks the chosen tab, and the first one is chosen when the screen opens. The
        // others need only be some other colour.
        QCOMPARE(tint("Tab0"), QColor(Qt::white));
        QVERIFY(tint("Tab3") != QColor(Qt::white));

        // The roulette tab holds no game yet.
        m_fx.find("Canvas/Tabs/Tab3")->getComponent<engine::Button>()->onClick.invoke();
        QVERIFY(empty->activeSelf());
        QVERIFY(shownTiles().isEmpty());
        QCOMPARE(tint("Tab3"), QColor(Qt::white));
        QVERIFY(tint("Tab0") != QColor(Qt::white));
        // A tab with games takes the notice away again. The text stays in the hidden object, so it
        // can still be read.
        m_fx.find("Canvas/Tabs/Tab1")->getComponent<engine::Button>()->onClick.invoke();
        QVERIFY(!empty->activeSelf());
        QCOMPARE(empty->getComponent<engine::Text>()->text(), QString("No games in this tab yet"));
    }

    void soundAndMusicSwitchesDecideWhatSounds() {
        // Records calls in place of real sound. It is installed before the service and the scene
        // are made, so their first sounds are recorded too.
        engine::RecordingAudioBackend audio;
        engine::AudioBackend::install(&audio);
        // Clips kept from an earlier test are dropped, so this one starts with none loaded.
        core::AudioUtil::clearCache();
        // The boot scene's sound service, kept across the scene load.
        engine::GameObject* service = engine::GameObject::create("AudioManager");
        auto* manager = service->addComponent<core::AudioManager>();
        // The background source is set by hand, because the boot scene is not opened here. It must
        // be there before the home scene starts the music.
        manager->bgAudioSource =
            engine::GameObject::create("BackgroundMusic", service)->addComponent<engine::AudioSource>();

        QVERIFY(openHome());
        m_fx.settle();
        QCOMPARE(audio.playing(), QStringList{":/Audio/background.mp3"});
        engine::Button* refresh = m_fx.find("Canvas/TopBar/RefreshWallet")->getComponent<engine::Button>();
        refresh->onClick.invoke();
        m_fx.settle();
        QVERIFY(audio.lines().contains("play :/Audio/button-click.wav"));

        auto* settings = m_fx.find("Canvas/HomePage")->getComponent<account::SettingManager>();
        QVERIFY(settings->soundToggle->isOn() && settings->musicToggle->isOn());
        settings->soundToggle->setIsOn(false);
        settings->musicToggle->setIsOn(false);
        // A switch that is off is stored as an empty string.
        QCOMPARE(engine::PreferenceStore::getString("sound"), QString());
        QCOMPARE(engine::PreferenceStore::getString("music"), QString());
        // The click recorded earlier is dropped, so any play call found below was made after the
        // switches went off.
        audio.clearCalls();
        refresh->onClick.invoke();
        m_fx.settle();
        QVERIFY(audio.callsNamed("play").isEmpty());
        // Turning music off must stop the track that is already running, not only keep new ones
        // from starting.
        QVERIFY(audio.playing().isEmpty());

        // The version shows on the profile panel.
        QVERIFY(m_fx.find("Canvas/Profile/VersionText")
                    ->getComponent<engine::Text>()
                    ->text()
                    .startsWith("Version "));
        // The service goes first, and settling lets its removal take effect. Only then is the
        // backend taken out, since it is a local object that the sources must no longer use.
        engine::Object::destroy(service);
        m_fx.settle();
        engine::AudioBackend::install(nullptr);
    }

private:
    // Writes the three keys that make up a signed-in player. A second call replaces the first,
    // which is how a test becomes a guest after init() signed in Asha.
    void signIn(const QString& name) {
        engine::PreferenceStore::setString("id", "1001");
        engine::PreferenceStore::setString("token", "session-1");
        engine::PreferenceStore::setString("name", name);
    }

    // Returns null when the scene does not open or the controller object is missing, so callers
    // check it before use. The same object also carries the profile form and the settings, which
    // some tests fetch from it.
    account::Profile* openHome() {
        if (!m_fx.openScene("HomePage"))
            return nullptr;
        engine::GameObject* controllers = m_fx.find("Canvas/HomePage");
        return controllers ? controllers->getComponent<account::Profile>() : nullptr;
    }

    // Lists tiles in the order of Tiles, whatever their order in the scene. It asks for each
    // tile's own state, so a tile still counts when only the grid above it is hidden; a tile
    // missing from the scene does not count.
    QStringList shownTiles() const {
        QStringList shown;
        for (const QString& tile : Tiles)
            if (engine::GameObject* object = m_fx.find("Canvas/gamecontent/Content/" + tile);
                object && object->activeSelf())
                shown.push_back(tile);
        return shown;
    }

    // Finds the earliest post to the path. The null value for no post yet lets a test poll this
    // until the request has been made.
    Json postTo(const std::string& path) {
        for (const Json& record : m_fx.posts())
            if (record["path"] == path)
                return record;
        return nullptr;
    }

    AccountFixture m_fx;
};

QTEST_MAIN(TestHomeScreen)
#include "tst_HomeScreen.moc"
