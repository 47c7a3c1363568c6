/*
 * Runs the home screen on data that passes through two shared stores, the preference store and
 * SpriteManager's picture cache. Each showing draws what is stored and starts profileLoad through
 * updateData. A good reply is written to the preference store and handed to the payout and KYC
 * forms; then gameSwitches and postUserSetting start as separate routines. The first ends in
 * applySwitches, which decides which tiles show; the second fills the picture cache and redraws.
 * The tabs, the switches and the column count all work on the allgames tiles, so visibility has to
 * be settled before setColumns counts them.
 */
#include "account/Profile.h"

#include "account/ImageUtil.h"
#include "account/KycForm.h"
#include "account/Log.h"
#include "account/PayoutDetails.h"
#include "account/SpriteManager.h"
#include "account/TournamentTypeData.h"
#include "core/boot/BundleFetch.h"
#include "core/config/Configuration.h"
#include "core/config/DeploymentSettings.h"
#include "core/network/APIManager.h"
#include "core/network/WebRequest.h"
#include "core/scenes/GameSelection.h"
#include "core/scenes/SceneLoader.h"
#include "core/ui/CommonUtil.h"
#include "core/ui/LoaderUtil.h"
#include "core/ui/PopUpUtil.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RoutineWaits.h"
#include "engine/scene/TaskError.h"
#include "records/CoreRecords.h"

#include <QUrl>

#include <algorithm>

namespace account {

namespace {

const QString LoginScene = QStringLiteral("LoginRegister");

void store(const char* key, const QString& value) {
    engine::PreferenceStore::setString(QString::fromLatin1(key), value);
}

QString stored(const char* key) {
    return engine::PreferenceStore::getString(QString::fromLatin1(key));
}

// The helpers below skip a reference the scene left unset, so setUserProfileDetails can draw all
// its figures without testing each label.
void setText(const engine::Ref<engine::Text>& label, const QString& text) {
    if (label)
        label->setText(text);
}

void setText(const engine::Ref<engine::InputField>& field, const QString& text) {
    if (field)
        field->setText(text);
}

void setSprite(const engine::Ref<engine::Image>& image, const engine::Sprite& sprite) {
    if (image)
        image->setSprite(sprite);
}

// Compares object identity, not names, so two tiles with the same name stay distinct.
bool holds(const std::vector<engine::Ref<engine::GameObject>>& list, const engine::GameObject* object) {
    return std::any_of(list.begin(), list.end(),
                       [object](const engine::Ref<engine::GameObject>& o) { return o.get() == object; });
}

// A switch record the reply left out has every field unset.
bool isMissing(const records::GameSetting& setting) {
    // The record is turned into JSON so that its fields can be tested without naming them. One
    // field with a value is enough to count the record as present.
    const records::Json fields = setting;
    return std::all_of(fields.begin(), fields.end(),
                       [](const records::Json& value) { return value.is_null(); });
}

} // namespace

// Adding 1 before the integer division rounds an odd count up: 11 tiles give 12 / 2 = 6 columns
// and 8 give 4. With 3 tiles the half is 2, so the minimum of 4 applies.
int Profile::getNumber(int n) {
    return std::max(4, (n + 1) / 2);
}

// The result has 10 characters like the input: 1234567890 becomes 1234****90. Another length,
// including an empty number, gives the fixed message instead of a mask.
QString Profile::maskMobile(const QString& mobile) {
    if (mobile.size() != 10)
        return QStringLiteral("Invalid Mobile Number");
    return mobile.left(4) + QStringLiteral("****") + mobile.right(2);
}

// Half of the part before the @ is kept, rounded down, and the rest becomes stars one for one:
// "player" reads "pla***", and a 5-letter part keeps 2 letters. Text without an @ gives an empty
// string. ProfileForm::emailToSend compares against this exact result, so both must keep using
// this one method.
QString Profile::maskEmail(const QString& email) {
    if (!email.contains(u'@'))
        return {};
    const QStringList parts = email.split(u'@');
    const QString& local = parts[0];
    const qsizetype kept = local.size() / 2;
    return local.left(kept) + QString(local.size() - kept, u'*') + u'@' + parts[1];
}

// A case-sensitive search of the current name. It is asked again at each tap, so the guest locks
// follow a change of name without further work.
bool Profile::isGuest() {
    return core::Configuration::getName().contains(QStringLiteral("Guest"));
}

// selection stays null when the object carries no GameSelection, and guestRegister then goes
// through openLogin. The cached picture is shown here before a request has been made.
void Profile::awake() {
    selection = getComponent<core::GameSelection>();
    if (auto* pictures = SpriteManager::instance())
        setSprite(profilepic, pictures->profile_image);
}

void Profile::start() {
    setColumns();
}

// The stored figures are drawn before the load starts, so the screen is filled while the request
// is still under way.
void Profile::onEnable() {
    setColumns();
    setUserProfileDetails();
    startRoutine(showScreen());
    if (updateApp) {
        // Rewired on every showing, so one press opens the link once.
        updateApp->onClick.removeAllListeners();
        // The listener keeps a Ref and tests it at the press, so a button that outlives this
        // controller does not call into a destroyed object.
        const engine::Ref<Profile> self(this);
        updateApp->onClick.addListener([self] {
            if (self)
                self->onUpdateAPP();
        });
    }
}

engine::Routine Profile::showScreen() {
    // Calls are named before they are awaited: GCC 12 destroys temporaries inside a co_await twice.
    const engine::Task<void> load = updateData(core::Configuration::getId(), core::Configuration::getToken());
    try {
        co_await load;
    } catch (const engine::TaskError& error) {
        // A failed load is only logged. profileLoad stores nothing in that case, so the screen
        // keeps the figures drawn from the store in onEnable.
        qCWarning(lcAccount) << "profile load failed:" << error.message();
    }
}

// Counts the tiles that are really visible, which means a tile under a hidden parent does not
// count. Callers therefore change tile and view visibility first and call this afterwards. No
// visible tile still gives 4 columns.
void Profile::setColumns() {
    if (!gridlayoutgroup)
        return;
    const int active =
        int(std::count_if(allgames.begin(), allgames.end(), [](const engine::Ref<engine::GameObject>& tile) {
            return tile && tile->activeInHierarchy();
        }));
    gridlayoutgroup->setConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    gridlayoutgroup->setConstraintCount(getNumber(active));
}

// Makes no request of its own, so whoever changes a stored figure or the cached picture has to
// call this afterwards. It also overwrites the name, e-mail and phone fields, replacing text typed
// there but not yet saved.
void Profile::setUserProfileDetails() {
    const engine::Money balance = core::CommonUtil::storedWallet();
    // The top bar draws the currency sign beside its balance.
    setText(wallet, balance.twoDecimals());
    setText(profilewallet, core::CommonUtil::money(balance));
    setText(id, stored("referral_code"));
    setText(profileid, QStringLiteral("ID :") + core::Configuration::getId());
    const QString playerName = core::Configuration::getName();
    setText(name, playerName);
    setText(profilename, playerName);
    setText(entername, playerName);
    if (auto* pictures = SpriteManager::instance()) {
        setSprite(profilepic, pictures->profile_image);
        setSprite(profilesettingpic, pictures->profile_image);
        setSprite(profilesettingpic2, pictures->profile_image);
    }
    // The field receives the mask, not the address. ProfileForm recognises an untouched mask when
    // it sends the form and puts the stored address back in its place.
    setText(emailAddressInputField, maskEmail(core::Configuration::getemail()));
    setText(phonenumber, maskMobile(core::Configuration::getMobile()));
}

// The routine receives a copy of done and completes it later, while the caller awaits the task
// taken from the same source. If the routine neither runs nor has completed done, the task is
// failed here; otherwise the caller would wait forever. The isDone test keeps a result that was
// already set during startRoutine.
engine::Task<void> Profile::updateData(const QString& userId, const QString& token) {
    engine::TaskSource<void> done;
    if (!startRoutine(profileLoad(userId, token, done)).isRunning() && !done.isDone())
        done.setError(QStringLiteral("the home screen is not showing"));
    return done.task();
}

// The strings are taken by value because the coroutine goes on after its caller has returned, when
// references to the caller's arguments could be dangling.
engine::Routine Profile::profileLoad(QString userId, QString token, engine::TaskSource<void> done) {
    const net::FormFields fields{
        {"fcm", core::Configuration::getFCMToken()}, {"app_version", "1"}, {"id", userId}, {"token", token}};
    const engine::Task<records::newLogInOutputs> call = core::APIManager::post<records::newLogInOutputs>(
        core::Configuration::adminUrl("/api/User/profile"), fields);
    try {
        logInOutput = co_await call;
    } catch (const engine::TaskError& error) {
        // The error is passed on to whoever awaits updateData. logInOutput is assigned only when
        // the await succeeds, so it still holds the previous reply.
        done.setError(error.message());
        co_return;
    }
    if (logInOutput.code == 411) {
        // Erased at once: a scene change before the move to "Loading" must not keep the stale session.
        SpriteManager::clearUserData();
        // Started as its own routine, so done is completed below without waiting for the scene
        // change. Meanwhile control falls through to the toast branch, which shows the reply's
        // message during the delay.
        startRoutine(logOutIfAlreadyLoginOther());
    }
    // Both conditions matter: storeProfile and showReward read user_data.front(), which is
    // undefined on an empty list. A 200 reply without a user record goes to the toast branch
    // instead.
    if (logInOutput.code == 200 && !logInOutput.user_data.empty()) {
        // Has to come before setUserProfileDetails below, which reads the balance, name and
        // referral code back from the store and not from the reply.
        storeProfile(logInOutput);
        showReward(logInOutput);
        if (payoutDetails) {
            payoutDetails->setBankDetails(logInOutput);
            payoutDetails->setCryptoDetails(logInOutput);
        }
        if (kycForm)
            kycForm->setKYCDetails(logInOutput);
        engine::PreferenceStore::save();
        // Neither follow-up is awaited. The switches and the settings load side by side, and a
        // slow switch reply does not hold up the banners and avatars.
        startRoutine(gameSwitches());
        setUserProfileDetails();
        startRoutine(postUserSetting(core::Configuration::adminUrl("/api/user/setting")));
    } else if (auto* loader = core::LoaderUtil::instance()) {
        loader->showToast(logInOutput.message);
    } else {
        core::CommonUtil::showToast(logInOutput.message);
    }
    // Reached for refused replies too, so a completed task means the reply was handled, not that
    // the profile was accepted. A failed call is the case that ends in setError.
    done.setResult();
}

// Needs at least one entry in user_data. Values are only set here; the caller saves the store once
// afterwards instead of once per key.
void Profile::storeProfile(const records::newLogInOutputs& reply) {
    const records::UserDatum& user = reply.user_data.front();
    const records::settings& setting = reply.setting;
    store("id", user.id);
    store("mobile", user.mobile);
    store("token", user.token);
    store("wallet", user.wallet);
    store("profile_pic", user.profile_pic);
    store("name", user.name);
    store("email", user.email);
    core::CommonUtil::storeAmount(QStringLiteral("bonus"), user.bonus_wallet);
    core::CommonUtil::storeAmount(QStringLiteral("winning"), user.winning_wallet);
    core::CommonUtil::storeAmount(QStringLiteral("unutilized"), user.unutilized_wallet);
    store("share_text", setting.share_text);
    store("referral_code", user.referral_code);
    store("referral_link", setting.referral_link);
    store("getdollar", setting.dollar);
    store("App_url", setting.app_url);
    store("unutilize_withdraw_percentage", setting.unutilize_withdraw_percent);
    store("bonus_withdraw_percentage", setting.bonus_withdraw_percent);
    store("winning_withdraw_percentage", setting.winning_withdraw_percent);
    // The bank and KYC lists may be empty for a valid player. The picture names stored earlier
    // then stay as they are, since nothing here erases them.
    if (!reply.user_bank_details.empty())
        store("passbook_pic", reply.user_bank_details.front().passbook_img);
    if (!reply.user_kyc.empty()) {
        store("adhar_pic", reply.user_kyc.front().aadhar_img);
        store("pan_pic", reply.user_kyc.front().pan_img);
    }
}

void Profile::showReward(const records::newLogInOutputs& reply) {
    const records::Reward_Info& reward = reply.reward_info;
    // Labels and values are two separate texts lined up row by row. The six titles here and the
    // six values below must keep the same order and number of line breaks, or the values will
    // stand beside the wrong titles. Both are aligned to the upper left so that their first rows
    // match.
    if (rewardLabel) {
        rewardLabel->setText(
            QStringLiteral("Level\nDesignation\nReward\nTarget\nNext Target\nTotal Recharge"));
        rewardLabel->setAlignment(engine::TextAnchor::UpperLeft);
    }
    if (rewardText) {
        // The recharge total is money and reads with its sign; a text that is no amount shows as sent.
        const QString recharge = reply.user_data.front().total_recharge;
        const std::optional<engine::Money> total = engine::Money::parse(recharge);
        rewardText->setText(QStringLiteral(": ") + reward.level + QStringLiteral("\n: ") +
                            reward.designation + QStringLiteral("\n: ") + reward.reward +
                            QStringLiteral("\n: ") + reward.target + QStringLiteral("\n: ") +
                            reward.next_target + QStringLiteral("\n: ") +
                            (total ? core::CommonUtil::money(*total) : recharge));
        rewardText->setAlignment(engine::TextAnchor::UpperLeft);
        rewardText->setWrap(true);
    }
}

// Waits 1.5 seconds and then leaves for the "Loading" scene. The session has already been erased
// by profileLoad, so this routine only moves the player.
engine::Routine Profile::logOutIfAlreadyLoginOther() {
    co_await engine::WaitForSeconds(1.5f);
    if (auto* loader = core::SceneLoader::instance())
        loader->loadScene(QStringLiteral("Loading"));
}

engine::Routine Profile::gameSwitches() {
    const net::FormFields noSession{{"user_id", ""}, {"token", ""}};
    const engine::Task<records::notificationUserList> bots =
        core::APIManager::post<records::notificationUserList>(
            core::Configuration::url(core::Endpoints::GameNotifications), noSession);
    // The content of this reply is not used, but the switch request starts only after it has
    // arrived. If the call fails, the await throws and the routine ends here, leaving the tiles as
    // they are.
    co_await bots;
    const net::FormFields session{{"id", core::Configuration::getId()},
                                  {"token", core::Configuration::getToken()}};
    const engine::Task<records::GameRootObject> switches = core::APIManager::post<records::GameRootObject>(
        core::Configuration::adminUrl("/api/user/game_on_off"), session);
    const records::GameRootObject reply = co_await switches;
    // Stays empty when the reply's code is not 200. applySwitches then treats the objects in
    // allhistory as switched off, while tiles outside that list are not affected.
    QStringList names;
    if (reply.code == 200) {
        if (isMissing(reply.game_setting))
            qCWarning(lcAccount) << "GameSetting is null.";
        names = reply.game_setting.switchedOn();
    }
    applySwitches(names);
}

// Objects are matched to switches by exact object name, so renaming one in the scene cuts it off
// from its switch. The active list is rebuilt from scratch with each reply, which lets a tile come
// back after having been switched off.
void Profile::applySwitches(const QStringList& names) {
    activegamenames = names;
    activehistory.clear();
    for (const engine::Ref<engine::GameObject>& object : allhistory)
        if (object && names.contains(object->name()))
            activehistory.push_back(object);
    // Must be set before showOnly runs, because showOnly ignores the switch lists while this is
    // false.
    switchesKnown = true;
    // The reply may come after a tab was chosen: that tab's tiles stay the ones shown. A tile that stays on
    // is not touched, so its download goes on.
    showOnly(*tabTiles(shownTab));
    // The switched tiles change how many the grid holds.
    setColumns();
}

const std::vector<engine::Ref<engine::GameObject>>* Profile::tabTiles(int tab) const {
    // The position in this array is the tab number, so a new tab belongs at the end and a
    // reordering would change what the buttons show. Tab 5 gives slotgames; -1 and 6 give null.
    const std::vector<engine::Ref<engine::GameObject>>* lists[] = {&allgames,      &rummygames, &smallgames,
                                                                   &roulettegames, &coingames,  &slotgames};
    return tab >= 0 && tab < int(std::size(lists)) ? lists[tab] : nullptr;
}

// Downloads run one after another: banners, the welcome banner, the player's picture, then the
// avatars. Each result goes into the cache as it arrives, and the figures are redrawn at the end.
engine::Routine Profile::postUserSetting(QString url) {
    const net::FormFields session{{"user_id", core::Configuration::getId()},
                                  {"token", core::Configuration::getToken()}};
    const engine::Task<records::UserSettingOutPuts> call =
        core::APIManager::post<records::UserSettingOutPuts>(url, session);
    const records::UserSettingOutPuts reply = co_await call;
    // A refused reply carries no address: the stored one stays.
    if (reply.code == 200) {
        // Saved right away, because the downloads that follow can end the routine early.
        store("MyUPIAddress", reply.setting.upi_id);
        engine::PreferenceStore::save();
    }
    SpriteManager* pictures = SpriteManager::instance();
    if (!pictures)
        co_return;
    // The cache can be destroyed while a download is awaited. The Ref is tested after each await
    // below, before the cache is touched again.
    const engine::Ref<SpriteManager> cache(pictures);
    // Emptied before the first download and refilled in the reply's order, so code reading the
    // list meanwhile sees a shorter one.
    cache->app_banner.clear();
    for (const records::AppBanner& entry : reply.app_banner) {
        const engine::Task<engine::Sprite> download = ImageUtil::getSpriteFromURLAsync(
            core::Configuration::url(core::Endpoints::BannerImage) + entry.banner);
        const engine::Sprite picture = co_await download;
        if (!cache)
            co_return;
        cache->app_banner.push_back(picture);
    }
    // No welcome banner named: none to download, and none to show.
    engine::Sprite welcome;
    if (!reply.notification_image.isEmpty()) {
        const engine::Task<engine::Sprite> welcomeDownload = ImageUtil::getSpriteFromURLAsync(
            core::Configuration::url(core::Endpoints::NotificationBannerImage) + reply.notification_image);
        welcome = co_await welcomeDownload;
        if (!cache)
            co_return;
    }
    // Assigned even when no welcome banner was named, so a picture from an earlier load does not
    // remain. It comes before the strip is enabled, which relies on the cache being filled.
    cache->welcome_app_banner = welcome;
    if (banner)
        banner->setEnabled(true);
    const engine::Task<engine::Sprite> pictureDownload = ImageUtil::getSpriteFromURLAsync(
        core::Configuration::url(core::Endpoints::ProfileImage) + core::Configuration::getProfilePic());
    const engine::Sprite picture = co_await pictureDownload;
    if (!cache)
        co_return;
    cache->profile_image = picture;
    cache->avatar.clear();
    cache->avatar_name.clear();
    for (const QString& avatarName : reply.avatar) {
        const engine::Task<engine::Sprite> download = ImageUtil::getSpriteFromURLAsync(
            core::Configuration::url(core::Endpoints::ProfileImage) + avatarName);
        const engine::Sprite avatar = co_await download;
        if (!cache)
            co_return;
        // The picture and its name are appended together, after the download, so both lists keep
        // the same length and order. ProfileForm::onClickAvatar pairs them by index.
        cache->avatar.push_back(avatar);
        cache->avatar_name.push_back(avatarName);
    }
    setUserProfileDetails();
}

void Profile::showGames(int selected) {
    const std::vector<engine::Ref<engine::GameObject>>* list = tabTiles(selected);
    if (!list) {
        qCWarning(lcAccount) << "Invalid selection.";
        return;
    }
    // Recorded only after tabTiles has accepted the number. applySwitches dereferences the list of
    // shownTab without a test, so an invalid tab must not be stored here.
    shownTab = selected;
    // The grid's view is switched on first, then its tiles, and only then are the columns counted,
    // because setColumns ignores tiles under a hidden parent.
    showTournamentsView(false);
    showOnly(*list);
    setColumns();
    // The grid places its tiles anew; the tiles themselves stay active, so a download running on one
    // that stays shown goes on.
    if (gridlayoutgroup)
        gridlayoutgroup->rebuild();
}

// Walks allgames, so a tile listed only under another tab is never touched. Before the first
// switch reply a tile shows whenever its tab lists it. Afterwards a tile in allhistory must be in
// activehistory as well, and a tile outside allhistory still follows its tab alone.
void Profile::showOnly(const std::vector<engine::Ref<engine::GameObject>>& list) {
    for (const engine::Ref<engine::GameObject>& tile : allgames) {
        if (!tile)
            continue;
        // A tile the server switched off stays hidden whatever the tab.
        const bool switchedOff =
            switchesKnown && holds(allhistory, tile.get()) && !holds(activehistory, tile.get());
        tile->setActive(holds(list, tile.get()) && !switchedOff);
    }
    // Looks at each tile's own flag, which the loop above has just set, so the answer does not
    // depend on whether the grid's view is visible at the moment.
    if (noGames)
        noGames->setActive(
            std::none_of(allgames.begin(), allgames.end(), [](const engine::Ref<engine::GameObject>& tile) {
                return tile && tile->activeSelf();
            }));
}

void Profile::updateWalletButton() {
    if (refreshWallet)
        refreshWallet->play(QStringLiteral("Refreshwallet"));
    updateWallet();
}

void Profile::updateWallet() {
    startRoutine(walletRefresh());
}

engine::Routine Profile::walletRefresh() {
    const net::FormFields session{{"user_id", core::Configuration::getId()},
                                  {"token", core::Configuration::getToken()}};
    const engine::Task<std::optional<records::Wallet>> call = core::WebRequest::postForm<records::Wallet>(
        core::Configuration::adminUrl("/api/User/wallet"), session, QStringLiteral("wallet refresh"));
    const std::optional<records::Wallet> reply = co_await call;
    // A failed call gives no reply and a refused one has another code. Both leave the stored
    // balances and the screen unchanged.
    if (!reply || reply->code != 200)
        co_return;
    // The amounts are written before the redraw, which reads the wallet from the store. The
    // "unutilized" amount is not part of this update and keeps the value from the last profile
    // load.
    core::CommonUtil::storeAmount(QStringLiteral("wallet"), reply->wallet);
    core::CommonUtil::storeAmount(QStringLiteral("winning"), reply->winning_wallet);
    core::CommonUtil::storeAmount(QStringLiteral("bonus"), reply->bonus_wallet);
    engine::PreferenceStore::save();
    setUserProfileDetails();
}

void Profile::showTournamentType() {
    showTournamentsView(true);
    startRoutine(tournamentTypes());
}

void Profile::showTournamentsView(bool tournaments) {
    if (gamesView)
        gamesView->setActive(!tournaments);
    if (tournamentsView)
        tournamentsView->setActive(tournaments);
    // The notice speaks about the game grid, so it is hidden with it. On the way back showGames
    // calls showOnly, which decides anew whether it is needed.
    if (tournaments && noGames)
        noGames->setActive(false);
}

engine::Routine Profile::tournamentTypes() {
    // The tiles of the previous run are destroyed before the request goes out, so the list is
    // blank until the reply arrives. Clearing the vector then drops the references to them.
    for (const engine::Ref<TournamentTypeData>& tile : lastTournamentData)
        if (tile)
            destroy(tile->gameObject());
    lastTournamentData.clear();
    const net::FormFields session{{"user_id", core::Configuration::getId()},
                                  {"token", core::Configuration::getToken()}};
    const engine::Task<std::optional<records::tournamenttype>> call =
        core::WebRequest::postForm<records::tournamenttype>(
            core::Configuration::url(core::Endpoints::TournamentType), session,
            QStringLiteral("tournament types"));
    const std::optional<records::tournamenttype> reply = co_await call;
    // Tested after the await, since the template or its parent can go away while the request runs.
    if (!reply || !tournamentprefab || !tournamentcontent)
        co_return;
    for (const records::DataItem& item : reply->data) {
        TournamentTypeData* tile = instantiate(*tournamentprefab, tournamentcontent.get());
        tile->gameObject()->setActive(true);
        tile->setData(item);
        // Remembered so that the next run can destroy exactly the tiles made here.
        lastTournamentData.push_back(tile);
    }
}

void Profile::popUpPanelOpen(engine::GameObject* obj) {
    if (!obj)
        return;
    // These are names of scene objects, compared exactly. Renaming a pop-up in the scene without
    // changing this list would open it to guests.
    static const QStringList guestLocked{QStringLiteral("Withdrawal Logs"), QStringLiteral("ADD Chip"),
                                         QStringLiteral("Profile")};
    if (isGuest() && guestLocked.contains(obj->name())) {
        core::PopUpUtil::buttonClick(guestPopup.get());
        return;
    }
    // The picture in the profile pop-up is set back to the one on the home screen at each opening,
    // so a choice that was not saved does not reappear.
    if (obj->name() == QStringLiteral("Profile") && profilesettingpic2 && profilepic)
        profilesettingpic2->setSprite(profilepic->sprite());
    core::PopUpUtil::buttonClick(obj);
}

void Profile::openWalletScreen(const QString& key) {
    static const QStringList guestLocked{QStringLiteral("AddCash"), QStringLiteral("Withdraw")};
    if (isGuest() && guestLocked.contains(key)) {
        core::PopUpUtil::buttonClick(guestPopup.get());
        return;
    }
    // A tap during a running download is dropped, not queued, even when it asks for a different
    // screen.
    if (walletOpening)
        return;
    startRoutine(downloadAndOpen(key));
}

engine::Routine Profile::downloadAndOpen(QString key) {
    // Set before the first wait, so a second tap already finds it. It is cleared as soon as the
    // download ends, before the result is examined, so a failure leaves the buttons usable for
    // another try.
    walletOpening = true;
    auto fetch = std::make_shared<core::BundleFetch>(key);
    // The condition holds its own share of the fetch, which keeps the object alive for as long as
    // it can still be polled.
    auto ended = [fetch] { return fetch->poll(); };
    co_await engine::WaitUntil(ended);
    walletOpening = false;
    if (!fetch->succeeded()) {
        core::CommonUtil::showToast(QStringLiteral("Download failed, please try again"));
        co_return;
    }
    core::SceneLoader::openDownloadable(key);
}

void Profile::popUpPanelClose(engine::GameObject* obj) {
    core::PopUpUtil::buttonCancel(obj);
}

void Profile::guestRegister() {
    // The login screen ends the guest session itself.
    if (selection)
        selection->loaddynamicscenebyname(LoginScene);
    else
        openLogin();
}

// The stored session is erased before the login scene is requested, so that scene does not start
// with it. guestRegister takes the other way and leaves the erasing to the login screen.
void Profile::logout() {
    SpriteManager::clearUserData();
    openLogin();
}

void Profile::logoutFromGame() {
    logout();
}

void Profile::openLogin() {
    if (auto* loader = core::SceneLoader::instance())
        loader->loadDynamicScene(LoginScene);
}

void Profile::openTelegram() {
    const QString link = core::DeploymentSettings::current().chatChannelUrl;
    if (link.isEmpty()) {
        qCWarning(lcAccount) << "no chat channel link is set";
        return;
    }
    engine::Platform::instance().openUrl(QUrl(link));
}

void Profile::onUpdateAPP() {
    // The link comes from the last accepted profile reply, where storeProfile wrote it under this
    // key.
    engine::Platform::instance().openUrl(QUrl(stored("App_url")));
}

void Profile::clickOnCloseProfileBtn() {
    SpriteManager* pictures = SpriteManager::instance();
    if (!pictures)
        return;
    // Closing without saving puts the home screen's picture back into the cache. The encoded
    // upload is dropped as well; otherwise the next profile update would send a picture the player
    // had abandoned.
    if (profilepic)
        pictures->profile_image = profilepic->sprite();
    pictures->base64forimgrofile.clear();
}

// The strings are the declared names and do not always match the members, as with "RawardLabel"
// and "Slotgames". Renaming a member must leave its string alone.
void Profile::declareFields(engine::FieldList& fields) {
    fields.ref("profilepic", profilepic);
    fields.ref("profilesettingpic", profilesettingpic);
    fields.ref("profilesettingpic2", profilesettingpic2);
    fields.ref("wallet", wallet);
    fields.ref("profilewallet", profilewallet);
    fields.ref("noGames", noGames);
    fields.ref("name", name);
    fields.ref("profilename", profilename);
    fields.ref("id", id);
    fields.ref("profileid", profileid);
    fields.ref("entername", entername);
    fields.ref("EmailAddressInputField", emailAddressInputField);
    fields.ref("phonenumber", phonenumber);
    fields.ref("RawardLabel", rewardLabel);
    fields.ref("RewardText", rewardText);
    fields.refs("allgames", allgames);
    fields.refs("rummygames", rummygames);
    fields.refs("smallgames", smallgames);
    fields.refs("roulettegames", roulettegames);
    fields.refs("coingames", coingames);
    fields.refs("Slotgames", slotgames);
    fields.refs("allhistory", allhistory);
    fields.ref("gridlayoutgroup", gridlayoutgroup);
    fields.ref("gamecontent", gamecontent);
    fields.ref("Tournamentprefab", tournamentprefab);
    fields.ref("tournamentcontent", tournamentcontent);
    fields.ref("gamesView", gamesView);
    fields.ref("tournamentsView", tournamentsView);
    fields.ref("banner", banner);
    fields.ref("RefreshWallet", refreshWallet);
    fields.ref("UpdateApp", updateApp);
    fields.ref("ProfilePopup", profilePopup);
    fields.ref("GuestPopup", guestPopup);
    fields.ref("PayoutDetails", payoutDetails);
    fields.ref("KycForm", kycForm);
}

} // namespace account
