#include "account/Profile.h"

#include "account/ImageUtil.h"
#include "account/Log.h"
#include "account/SpriteManager.h"
#include "account/Tournamenttypedata.h"
#include "core/APIManager.h"
#include "core/CommonUtil.h"
#include "core/Configuration.h"
#include "core/DeploymentSettings.h"
#include "core/GameSelection.h"
#include "core/LoaderUtil.h"
#include "core/PopUpUtil.h"
#include "core/SceneLoader.h"
#include "core/WebRequest.h"
#include "engine/FieldList.h"
#include "engine/GameObject.h"
#include "engine/Platform.h"
#include "engine/PreferenceStore.h"
#include "engine/RoutineWaits.h"
#include "engine/TaskError.h"
#include "records/CoreRecords.h"

#include <QUrl>

#include <algorithm>

namespace {

const QString LoginScene = QStringLiteral("LoginRegister");

void store(const char* key, const QString& value) {
    PreferenceStore::setString(QString::fromLatin1(key), value);
}

QString stored(const char* key) {
    return PreferenceStore::getString(QString::fromLatin1(key));
}

void setText(const Ref<Text>& label, const QString& text) {
    if (label)
        label->setText(text);
}

void setText(const Ref<InputField>& field, const QString& text) {
    if (field)
        field->setText(text);
}

void setSprite(const Ref<Image>& image, const Sprite& sprite) {
    if (image)
        image->setSprite(sprite);
}

bool holds(const std::vector<Ref<GameObject>>& list, const GameObject* object) {
    return std::any_of(list.begin(), list.end(),
                       [object](const Ref<GameObject>& o) { return o.get() == object; });
}

// A switch record the reply left out has every field unset.
bool isMissing(const GameSetting& setting) {
    const Json fields = setting;
    return std::all_of(fields.begin(), fields.end(), [](const Json& value) { return value.is_null(); });
}

} // namespace

int Profile::GetNumber(int n) {
    return std::max(4, (n + 1) / 2);
}

QString Profile::MaskMobile(const QString& mobile) {
    if (mobile.size() != 10)
        return QStringLiteral("Invalid Mobile Number");
    return mobile.left(4) + QStringLiteral("****") + mobile.right(2);
}

QString Profile::MaskEmail(const QString& email) {
    if (!email.contains(u'@'))
        return {};
    const QStringList parts = email.split(u'@');
    const QString& local = parts[0];
    const qsizetype kept = local.size() / 2;
    return local.left(kept) + QString(local.size() - kept, u'*') + u'@' + parts[1];
}

bool Profile::isGuest() {
    return Configuration::GetName().contains(QStringLiteral("Guest"));
}

void Profile::awake() {
    selection = getComponent<GameSelection>();
    if (auto* pictures = SpriteManager::Instance())
        setSprite(profilepic, pictures->profile_image);
}

void Profile::start() {
    setColumns();
}

void Profile::onEnable() {
    setColumns();
    SetUserProfileDetails();
    startRoutine(showScreen());
    if (UpdateApp) {
        // Rewired on every showing, so one press opens the link once.
        UpdateApp->onClick.removeAllListeners();
        const Ref<Profile> self(this);
        UpdateApp->onClick.addListener([self] {
            if (self)
                self->OnUpdateAPP();
        });
    }
}

Routine Profile::showScreen() {
    // Calls are named before they are awaited: GCC 12 destroys temporaries inside a co_await twice.
    const Task<void> load = UpdateData(Configuration::GetId(), Configuration::GetToken());
    try {
        co_await load;
    } catch (const TaskError& error) {
        qCWarning(lcAccount) << "profile load failed:" << error.message();
    }
}

void Profile::setColumns() {
    if (!gridlayoutgroup)
        return;
    const int active = int(std::count_if(allgames.begin(), allgames.end(), [](const Ref<GameObject>& tile) {
        return tile && tile->activeInHierarchy();
    }));
    gridlayoutgroup->setConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    gridlayoutgroup->setConstraintCount(GetNumber(active));
}

void Profile::SetUserProfileDetails() {
    const QString balance = Configuration::GetWallet();
    setText(wallet, balance);
    setText(profilewallet, balance);
    setText(id, stored("referral_code"));
    setText(profileid, QStringLiteral("ID :") + Configuration::GetId());
    const QString playerName = Configuration::GetName();
    setText(name, playerName);
    setText(profilename, playerName);
    setText(entername, playerName);
    if (auto* pictures = SpriteManager::Instance()) {
        setSprite(profilepic, pictures->profile_image);
        setSprite(profilesettingpic, pictures->profile_image);
        setSprite(profilesettingpic2, pictures->profile_image);
    }
    setText(EmailAddressInputField, MaskEmail(Configuration::getemail()));
    setText(phonenumber, MaskMobile(Configuration::GetMobile()));
}

Task<void> Profile::UpdateData(const QString& userId, const QString& token) {
    TaskSource<void> done;
    if (!startRoutine(profileLoad(userId, token, done)).isRunning() && !done.isDone())
        done.setError(QStringLiteral("the home screen is not showing"));
    return done.task();
}

Routine Profile::profileLoad(QString userId, QString token, TaskSource<void> done) {
    const FormFields fields{
        {"fcm", Configuration::getFCMToken()}, {"app_version", "1"}, {"id", userId}, {"token", token}};
    const Task<newLogInOutputs> call =
        APIManager::Post<newLogInOutputs>(Configuration::AdminUrl("/api/User/profile"), fields);
    try {
        LogInOutput = co_await call;
    } catch (const TaskError& error) {
        done.setError(error.message());
        co_return;
    }
    if (LogInOutput.code == 411)
        startRoutine(LogOutIfAlradyLoginOther());
    if (LogInOutput.code == 200 && !LogInOutput.user_data.empty()) {
        storeProfile(LogInOutput);
        showReward(LogInOutput);
        PreferenceStore::save();
        startRoutine(gameSwitches());
        SetUserProfileDetails();
        startRoutine(PostUserSetting(Configuration::AdminUrl("/api/user/setting")));
    } else if (auto* loader = LoaderUtil::Instance()) {
        loader->ShowToast(LogInOutput.message);
    } else {
        CommonUtil::ShowToast(LogInOutput.message);
    }
    done.setResult();
}

void Profile::storeProfile(const newLogInOutputs& reply) {
    const UserDatum& user = reply.user_data.front();
    const settings& setting = reply.setting;
    store("id", user.id);
    store("mobile", user.mobile);
    store("token", user.token);
    store("wallet", user.wallet);
    store("profile_pic", user.profile_pic);
    store("name", user.name);
    store("email", user.email);
    store("bonus", user.bonus_wallet);
    store("winning", user.winning_wallet);
    store("unutilized", user.unutilized_wallet);
    store("share_text", setting.share_text);
    store("referral_code", user.referral_code);
    store("referral_link", setting.referral_link);
    store("getdollar", setting.dollar);
    store("App_url", setting.app_url);
    store("unutilize_withdraw_percentage", setting.unutilize_withdraw_percent);
    store("bonus_withdraw_percentage", setting.bonus_withdraw_percent);
    store("winning_withdraw_percentage", setting.winning_withdraw_percent);
    if (!reply.user_bank_details.empty())
        store("passbook_pic", reply.user_bank_details.front().passbook_img);
    if (!reply.user_kyc.empty()) {
        store("adhar_pic", reply.user_kyc.front().aadhar_img);
        store("pan_pic", reply.user_kyc.front().pan_img);
    }
}

void Profile::showReward(const newLogInOutputs& reply) {
    const Reward_Info& reward = reply.reward_info;
    if (RawardLabel) {
        RawardLabel->setText(
            QStringLiteral("Level\nDesignation\nReward\nTarget\nNext Target\nTotal Recharge"));
        RawardLabel->setAlignment(TextAnchor::UpperLeft);
    }
    if (RewardText) {
        RewardText->setText(QStringLiteral(": ") + reward.level + QStringLiteral("\n: ") +
                            reward.designation + QStringLiteral("\n: ") + reward.reward +
                            QStringLiteral("\n: ") + reward.target + QStringLiteral("\n: ") +
                            reward.next_target + QStringLiteral("\n: ") +
                            reply.user_data.front().total_recharge);
        RewardText->setAlignment(TextAnchor::UpperLeft);
        RewardText->setWrap(true);
    }
}

Routine Profile::LogOutIfAlradyLoginOther() {
    co_await WaitForSeconds(1.5f);
    SpriteManager::ClearUserData();
    if (auto* loader = Torvik::SceneLoader::Instance())
        loader->LoadScene(QStringLiteral("Loading"));
}

Routine Profile::gameSwitches() {
    const FormFields noSession{{"user_id", ""}, {"token", ""}};
    const Task<notificationUserList> bots =
        APIManager::Post<notificationUserList>(Configuration::Url(Endpoints::GameNotificcations), noSession);
    co_await bots;
    const FormFields session{{"id", Configuration::GetId()}, {"token", Configuration::GetToken()}};
    const Task<GameRootObject> switches =
        APIManager::Post<GameRootObject>(Configuration::AdminUrl("/api/user/game_on_off"), session);
    const GameRootObject reply = co_await switches;
    QStringList names;
    if (reply.code == 200) {
        if (isMissing(reply.game_setting))
            qCWarning(lcAccount) << "GameSetting is null.";
        names = reply.game_setting.switchedOn();
    }
    applySwitches(names);
}

void Profile::applySwitches(const QStringList& names) {
    activegamenames = names;
    activehistory.clear();
    for (const Ref<GameObject>& object : allhistory)
        if (object && names.contains(object->name()))
            activehistory.push_back(object);
    // Each object only changes when its switch does, so a tile that stays on keeps its download running.
    for (const Ref<GameObject>& object : allhistory)
        if (object)
            object->setActive(holds(activehistory, object.get()));
    switchesKnown = true;
    // The switched tiles change how many the grid holds.
    setColumns();
}

Routine Profile::PostUserSetting(QString url) {
    const FormFields session{{"user_id", Configuration::GetId()}, {"token", Configuration::GetToken()}};
    const Task<UserSettingOutPuts> call = APIManager::Post<UserSettingOutPuts>(url, session);
    const UserSettingOutPuts reply = co_await call;
    // A refused reply carries no address: the stored one stays.
    if (reply.code == 200) {
        store("MyUPIAddress", reply.setting.upi_id);
        PreferenceStore::save();
    }
    SpriteManager* pictures = SpriteManager::Instance();
    if (!pictures)
        co_return;
    const Ref<SpriteManager> cache(pictures);
    cache->app_banner.clear();
    for (const AppBanner& entry : reply.app_banner) {
        const Task<Sprite> download =
            ImageUtil::GetSpriteFromURLAsync(Configuration::Url(Endpoints::BannerImage) + entry.banner);
        const Sprite picture = co_await download;
        if (!cache)
            co_return;
        cache->app_banner.push_back(picture);
    }
    const Task<Sprite> welcomeDownload = ImageUtil::GetSpriteFromURLAsync(
        Configuration::Url(Endpoints::NotificationBannerImage) + reply.notification_image);
    const Sprite welcome = co_await welcomeDownload;
    if (!cache)
        co_return;
    cache->welcome_app_banner = welcome;
    if (banner)
        banner->setEnabled(true);
    const Task<Sprite> pictureDownload = ImageUtil::GetSpriteFromURLAsync(
        Configuration::Url(Endpoints::ProfileImage) + Configuration::GetProfilePic());
    const Sprite picture = co_await pictureDownload;
    if (!cache)
        co_return;
    cache->profile_image = picture;
    cache->avatar.clear();
    cache->avatar_name.clear();
    for (const QString& avatarName : reply.avatar) {
        const Task<Sprite> download =
            ImageUtil::GetSpriteFromURLAsync(Configuration::Url(Endpoints::ProfileImage) + avatarName);
        const Sprite avatar = co_await download;
        if (!cache)
            co_return;
        cache->avatar.push_back(avatar);
        cache->avatar_name.push_back(avatarName);
    }
    SetUserProfileDetails();
}

void Profile::ShowGames(int selected) {
    const std::vector<Ref<GameObject>>* lists[] = {&allgames,      &rummygames, &smallgames,
                                                   &roulettegames, &coingames,  &Slotgames};
    if (selected < 0 || selected >= int(std::size(lists))) {
        qCWarning(lcAccount) << "Invalid selection.";
        return;
    }
    showOnly(*lists[selected]);
    setColumns();
    // The grid places its tiles anew; the tiles themselves stay active, so a download running on one
    // that stays shown goes on.
    if (gridlayoutgroup)
        gridlayoutgroup->rebuild();
}

void Profile::showOnly(const std::vector<Ref<GameObject>>& list) {
    for (const Ref<GameObject>& tile : allgames) {
        if (!tile)
            continue;
        // A tile the server switched off stays hidden whatever the tab.
        const bool switchedOff =
            switchesKnown && holds(allhistory, tile.get()) && !holds(activehistory, tile.get());
        tile->setActive(holds(list, tile.get()) && !switchedOff);
    }
}

void Profile::UpdateWalletButton() {
    if (RefreshWallet)
        RefreshWallet->play(QStringLiteral("Refreshwallet"));
    UpdateWallet();
}

void Profile::UpdateWallet() {
    startRoutine(walletRefresh());
}

Routine Profile::walletRefresh() {
    const FormFields session{{"user_id", Configuration::GetId()}, {"token", Configuration::GetToken()}};
    const Task<std::optional<Wallet>> call = WebRequest::PostForm<Wallet>(
        Configuration::AdminUrl("/api/User/wallet"), session, QStringLiteral("wallet refresh"));
    const std::optional<Wallet> reply = co_await call;
    if (!reply || reply->code != 200)
        co_return;
    store("wallet", reply->wallet);
    store("winning", reply->winning_wallet);
    store("bonus", reply->bonus_wallet);
    PreferenceStore::save();
    SetUserProfileDetails();
}

void Profile::ShowTournamentType() {
    startRoutine(tournamentTypes());
}

Routine Profile::tournamentTypes() {
    for (const Ref<Tournamenttypedata>& tile : lastTurnamentData)
        if (tile)
            destroy(tile->gameObject());
    lastTurnamentData.clear();
    const FormFields session{{"user_id", Configuration::GetId()}, {"token", Configuration::GetToken()}};
    const Task<std::optional<tournamenttype>> call = WebRequest::PostForm<tournamenttype>(
        Configuration::Url(Endpoints::TournamentType), session, QStringLiteral("tournament types"));
    const std::optional<tournamenttype> reply = co_await call;
    if (!reply || !Tournamentprefab || !tournamentcontent)
        co_return;
    for (const DataItem& item : reply->data) {
        Tournamenttypedata* tile = instantiate(*Tournamentprefab, tournamentcontent.get());
        tile->gameObject()->setActive(true);
        tile->SetData(item);
        lastTurnamentData.push_back(tile);
    }
}

void Profile::PopUpPanelOpen(GameObject* obj) {
    if (!obj)
        return;
    static const QStringList guestLocked{QStringLiteral("Withdrawal Logs"), QStringLiteral("ADD Chip"),
                                         QStringLiteral("Profile")};
    if (isGuest() && guestLocked.contains(obj->name())) {
        PopUpUtil::ButtonClick(GuestPopup.get());
        return;
    }
    if (obj->name() == QStringLiteral("Profile") && profilesettingpic2 && profilepic)
        profilesettingpic2->setSprite(profilepic->sprite());
    PopUpUtil::ButtonClick(obj);
}

void Profile::PopUpPanelClose(GameObject* obj) {
    PopUpUtil::ButtonCancel(obj);
}

void Profile::GuestRegister() {
    // The login screen ends the guest session itself.
    if (selection)
        selection->loaddynamicscenebyname(LoginScene);
    else
        openLogin();
}

void Profile::logout() {
    SpriteManager::ClearUserData();
    openLogin();
}

void Profile::LogoutFromGame() {
    logout();
}

void Profile::openLogin() {
    if (auto* loader = Torvik::SceneLoader::Instance())
        loader->LoadDynamicScene(LoginScene);
}

void Profile::OpenTelegram() {
    const QString link = DeploymentSettings::current().chatChannelUrl;
    if (link.isEmpty()) {
        qCWarning(lcAccount) << "no chat channel link is set";
        return;
    }
    Platform::instance().openUrl(QUrl(link));
}

void Profile::OnUpdateAPP() {
    Platform::instance().openUrl(QUrl(stored("App_url")));
}

void Profile::ClickOnCloseProfileBtn() {
    SpriteManager* pictures = SpriteManager::Instance();
    if (!pictures)
        return;
    if (profilepic)
        pictures->profile_image = profilepic->sprite();
    pictures->base64forimgrofile.clear();
}

void Profile::declareFields(FieldList& fields) {
    fields.ref("profilepic", profilepic);
    fields.ref("profilesettingpic", profilesettingpic);
    fields.ref("profilesettingpic2", profilesettingpic2);
    fields.ref("wallet", wallet);
    fields.ref("profilewallet", profilewallet);
    fields.ref("name", name);
    fields.ref("profilename", profilename);
    fields.ref("id", id);
    fields.ref("profileid", profileid);
    fields.ref("entername", entername);
    fields.ref("EmailAddressInputField", EmailAddressInputField);
    fields.ref("phonenumber", phonenumber);
    fields.ref("RawardLabel", RawardLabel);
    fields.ref("RewardText", RewardText);
    fields.refs("allgames", allgames);
    fields.refs("rummygames", rummygames);
    fields.refs("smallgames", smallgames);
    fields.refs("roulettegames", roulettegames);
    fields.refs("coingames", coingames);
    fields.refs("Slotgames", Slotgames);
    fields.refs("allhistory", allhistory);
    fields.ref("gridlayoutgroup", gridlayoutgroup);
    fields.ref("gamecontent", gamecontent);
    fields.ref("Tournamentprefab", Tournamentprefab);
    fields.ref("tournamentcontent", tournamentcontent);
    fields.ref("banner", banner);
    fields.ref("RefreshWallet", RefreshWallet);
    fields.ref("UpdateApp", UpdateApp);
    fields.ref("ProfilePopup", ProfilePopup);
    fields.ref("GuestPopup", GuestPopup);
}
