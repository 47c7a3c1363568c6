/*
 * Runs the Ludo dashboard over the stored preferences: a change to the name, the coins or the
 * avatar is stored first, and then what shows it is refreshed. A local game takes its mode, player
 * count and fee from the click handlers, may pass through the tutorial, and starts in beginGame(),
 * which swaps the dashboard for the table. Purchases share one path that allows a single open
 * request, and the reward countdown runs as a routine. Panels, texts and buttons are set from
 * outside and need to be in place before start() to show their first values; null ones are
 * skipped.
 */
#include "ludo/shell/DashBoardManagerOffline.h"

#include "core/config/Configuration.h"
#include "core/network/Endpoints.h"
#include "core/scenes/SceneLoader.h"
#include "core/ui/CommonUtil.h"
#include "engine/platform/InAppPurchase.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RoutineWaits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "ludo/Log.h"
#include "ludo/SocketNumberEventReceiverOffline.h"
#include "ludo/shell/FTUEManagerOffline.h"
#include "ludo/shell/PlayerName.h"
#include "ludo/shell/RewardClock.h"
#include "ludo/shell/SetAvtarAndPriceOffline.h"
#include "ludo/shell/ShellArt.h"

#include <QUrl>

namespace ludo {

namespace {

const QString UserNameKey = QStringLiteral("userName");
const QString GamePlayed = QStringLiteral("gamePlayed");
const QString TimeAfterReward = QStringLiteral("TimeAfterReward");
const QString RemoveAds = QStringLiteral("removeAds");
const QColor Selected(255, 255, 255);
const QColor Unselected(120, 120, 120);

// Tolerates a null reference, so handlers also work in a scene that lacks some of the panels.
void show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object)
        object->setActive(shown);
}

// The whole coins of a wallet text ("1250.50" gives 1250); 0 for a text that is no decimal number.
int wholeCoins(const QString& wallet) {
    const QString whole = wallet.section(QLatin1Char('.'), 0, 0).trimmed();
    bool ok = false;
    // The conversion also fails for an empty text and for a number too large for int, so both
    // count as 0 coins.
    const int coins = whole.toInt(&ok);
    if (!ok) {
        qCWarning(lcLudo) << "DashBoard || the wallet text is no decimal number; no coins";
        return 0;
    }
    return coins;
}

} // namespace

// The order matters: missing keys are filled before they are read, and ShowWallet() replaces the
// stored coins before they are tested further down.
void DashBoardManagerOffline::start() {
    if (!engine::PreferenceStore::has(UserNameKey))
        m_preferences.setValue(UserNameKey, core::Configuration::getName());
    ShowWallet();
    // A mode's tutorial shows once: pending until it has been seen.
    for (GameMode mode : {GameMode::Classic, GameMode::Dice, GameMode::Number})
        if (!engine::PreferenceStore::has(FTUEManagerOffline::tutorialKey(mode)))
            m_preferences.setValue(FTUEManagerOffline::tutorialKey(mode), QStringLiteral("true"));
    // This one key stands for all three counters: where it is missing, wins and losses are set to
    // 0 with it.
    if (!engine::PreferenceStore::has(GamePlayed)) {
        m_preferences.setIntValue(GamePlayed, 0);
        m_preferences.setIntValue(LudoPreferences::gameWon, 0);
        m_preferences.setIntValue(LudoPreferences::gameLoss, 0);
    }
    UpdateUserName(m_preferences.value(UserNameKey));
    UpdateGameStatistics(m_preferences.intValue(GamePlayed), m_preferences.intValue(LudoPreferences::gameWon),
                         m_preferences.intValue(LudoPreferences::gameLoss));
    // Goes through the click handler so that the count, the highlighted button and the win amounts
    // agree from the beginning.
    ClickOnPlayerButton(2);
    showAvatars();
    if (m_preferences.intValue(LudoPreferences::totalChips) <= 0)
        ClickOnStoreButton();
    startRewardTimer();
    showSpecialOffer();
}

void DashBoardManagerOffline::showProfilePicture() {
    if (!playerProfile)
        return;
    // The player's initials until the client's picture has come, and when it cannot.
    m_profilePicture.setPlaceholder(ShellArt::initials(m_preferences.value(UserNameKey)));
    const QString file = core::Configuration::getProfilePic();
    if (file.isEmpty())
        m_profilePicture.clear(playerProfile.get());
    else
        m_profilePicture.show(this, playerProfile.get(),
                              core::Configuration::url(core::Endpoints::ProfileImage) + file);
}

// Repaints the avatar buttons from the offers and the preferences, stopping at the shorter of the
// two lists. A free avatar that was never chosen is not owned yet, so it shows its offer.
void DashBoardManagerOffline::showAvatars() {
    for (int no = 0; no < int(playerAvtarList.size()) && no < avatar.count(); ++no) {
        SetAvtarAndPriceOffline* button = playerAvtarList[std::size_t(no)].get();
        if (!button)
            continue;
        button->SetAvtarData(no, avatar.offer(no).isFree, avatar.offer(no).price, true);
        if (avatar.owned(m_preferences, no))
            button->showOwned();
        button->showSelected(no == avatar.selected(m_preferences));
    }
}

void DashBoardManagerOffline::ClickOnStoreButton() {
    if (!storePanal)
        return;
    storePanal->transform()->setLocalScale(QVector3D(1, 1, 1));
    storePanal->setActive(true);
}

void DashBoardManagerOffline::ClickOnStoreclosedButton() {
    show(storePanal, false);
}

// This is the coin store, storPanal; ClickOnStoreButton() opens the avatar store, storePanal.
void DashBoardManagerOffline::openCoinStore() {
    show(storPanal, true);
}

void DashBoardManagerOffline::closeCoinStore() {
    show(storPanal, false);
}

void DashBoardManagerOffline::buyCoinPack(int pack) {
    if (pack < 0 || pack >= int(coinPacks.size()))
        return;
    // The amount is copied into the callback, so the store's later answer does not depend on
    // coinPacks. The callback may use this because purchase() runs it only after finding the
    // dashboard alive.
    const int coins = coinPacks[std::size_t(pack)].coins;
    purchase(coinPacks[std::size_t(pack)].productId, [this, coins] { PurchaseCoin(coins); });
}

void DashBoardManagerOffline::buySpecialOffer() {
    if (m_preferences.intValue(RemoveAds) != 0)
        return;
    purchase(specialOfferProduct, [this] { PurchasedComplete(); });
}

// Asks the store for one product and runs granted only when the answer carries no refusal; a
// refusal is shown as a toast.
void DashBoardManagerOffline::purchase(const QString& productId, std::function<void()> granted) {
    if (m_purchasing)
        return;
    // Set before the request, so that an answer given during the call itself still finds the flag
    // set and clears it. Until then further purchases are dropped.
    m_purchasing = true;
    const engine::Ref<DashBoardManagerOffline> self(this);
    engine::InAppPurchase::instance().buy(
        productId, [self, granted = std::move(granted)](std::optional<QString> refusal) {
            if (!self)
                return;
            self->m_purchasing = false;
            if (refusal) {
                qCInfo(lcLudo) << "DashBoard || purchase refused:" << *refusal;
                core::CommonUtil::showToast(*refusal);
                return;
            }
            granted();
        });
}

void DashBoardManagerOffline::PurchaseCoin(int coin) {
    m_preferences.addToInt(LudoPreferences::totalChips, coin);
    UpdateChips(m_preferences.intValue(LudoPreferences::totalChips));
    closeCoinStore();
}

void DashBoardManagerOffline::PurchasedComplete() {
    m_preferences.addToInt(LudoPreferences::totalChips, SpecialOfferCoins);
    UpdateChips(m_preferences.intValue(LudoPreferences::totalChips));
    closeCoinStore();
    // Written before showSpecialOffer(), which reads this key to switch the button off.
    // buySpecialOffer() tests the same key.
    m_preferences.setIntValue(RemoveAds, 1);
    showSpecialOffer();
}

void DashBoardManagerOffline::showSpecialOffer() {
    // The offer sells once: bought, its button stays off.
    if (specialOfferBtn)
        specialOfferBtn->setInteractable(m_preferences.intValue(RemoveAds) == 0);
}

// choose() has already stored the outcome, coins included; what remains is to bring the screen in
// line with it.
void DashBoardManagerOffline::selectAvatar(int no) {
    switch (avatar.choose(m_preferences, no)) {
    case AvatarShelf::Choice::NoSuchAvatar:
        return;
    case AvatarShelf::Choice::NotEnoughCoins:
        // Tells closeBalanceAlert() that the alert lies over the store, so that closing it does
        // not bring up a lobby.
        m_alertOverStore = true;
        show(alertPopUpForBalance, true);
        return;
    case AvatarShelf::Choice::Bought:
        UpdateChips(m_preferences.intValue(LudoPreferences::totalChips));
        break;
    case AvatarShelf::Choice::Selected:
        break;
    }
    UpdateProfilePic(no);
}

// The number serves the log alone; showAvatars() reads the selection back from the preferences.
void DashBoardManagerOffline::UpdateProfilePic(int no) {
    qCInfo(lcLudo) << "DashBoard || avatar" << no << "chosen";
    showAvatars();
    showProfilePicture();
}

void DashBoardManagerOffline::ClickOnProfileEditButton() {
    if (!userNameEditField)
        return;
    // Emptied without notifying the listeners, then made active before it is given the input.
    userNameEditField->setTextWithoutNotify(QString());
    userNameEditField->gameObject()->setActive(true);
    show(userNameEditButton, false);
    userNameEditField->activateInputField();
}

void DashBoardManagerOffline::OnEndEdit() {
    // An end of editing reported for a field already hidden is ignored, so the name is not
    // processed twice.
    if (!userNameEditField || !userNameEditField->gameObject()->activeSelf())
        return;
    UpdateUserName(editedName(userNameEditField->text(), m_preferences.value(UserNameKey)));
    userNameEditField->gameObject()->setActive(false);
    show(userNameEditButton, true);
}

void DashBoardManagerOffline::OpenRateUs() {
    const QUrl address(QStringLiteral("market://details?id=") + androidPackageName);
    if (!engine::Platform::instance().openUrl(address))
        core::CommonUtil::showToast(QStringLiteral("The app store could not be opened on this device."));
}

// Picks up the wait from the stored time, so closing the dashboard does not restart it. No value
// means there is nothing left to wait for, and the button appears at once.
void DashBoardManagerOffline::startRewardTimer() {
    const std::optional<int> left =
        rewardSecondsLeft(m_preferences.value(TimeAfterReward), QDateTime::currentDateTimeUtc());
    if (left) {
        RewarderAddtimer(float(*left));
        return;
    }
    isShow = true;
    show(alertButton, true);
    if (timeText)
        timeText->gameObject()->setActive(false);
}

void DashBoardManagerOffline::takeReward() {
    // Ready only between the end of one countdown and the next click, so a click during the wait
    // cannot move the stored time.
    if (!isShow)
        return;
    m_preferences.setValue(TimeAfterReward, rewardStamp(QDateTime::currentDateTimeUtc()));
    RewarderAddtimer(float(RewardTime));
}

void DashBoardManagerOffline::RewarderAddtimer(float seconds) {
    isShow = false;
    show(alertButton, false);
    if (timeText)
        timeText->gameObject()->setActive(true);
    m_rewardSeconds = int(seconds);
    // The old countdown must end first: two routines would both lower m_rewardSeconds and the wait
    // would run at double speed.
    stopRoutine(m_timer);
    m_timer = startRoutine(Timer());
}

// Counts down to 0 inclusive: from 2 it shows 2, 1 and 0, waiting a second after each, so the
// button returns after three waits.
engine::Routine DashBoardManagerOffline::Timer() {
    while (m_rewardSeconds > -1) {
        if (timeText)
            timeText->setText(QStringLiteral("Next ad show after %1 seconds").arg(m_rewardSeconds));
        co_await engine::WaitForSeconds(1.0f);
        --m_rewardSeconds;
    }
    isShow = true;
    show(alertButton, true);
    if (timeText)
        timeText->gameObject()->setActive(false);
}

void DashBoardManagerOffline::UpdateUserName(const QString& name) {
    // Stored before the picture is refreshed, because showProfilePicture() takes the initials from
    // the preference.
    m_preferences.setValue(UserNameKey, name);
    if (userName)
        userName->setText(name);
    showProfilePicture();
}

void DashBoardManagerOffline::ShowWallet() {
    const int chips = wholeCoins(core::Configuration::getWallet());
    m_preferences.setIntValue(LudoPreferences::totalChips, chips);
    qCInfo(lcLudo) << chips << " Chips";
    UpdateChips(chips);
}

// Changes the label alone; callers store the total themselves.
void DashBoardManagerOffline::UpdateChips(int chips) {
    if (chipsAmt)
        chipsAmt->setText(QStringLiteral("Coins %1").arg(chips));
}

void DashBoardManagerOffline::UpdateGameStatistics(int played, int won, int lost) {
    if (gamePlayedText)
        gamePlayedText->setText(QStringLiteral("Played %1").arg(played));
    if (gameWonText)
        gameWonText->setText(QStringLiteral("Won %1").arg(won));
    if (gameLossText)
        gameLossText->setText(QStringLiteral("Lost %1").arg(lost));
}

// Opens the lobby for a mode name, or the online lobby for "ONLINE"; an unknown name returns
// before any panel changes.
void DashBoardManagerOffline::ClickOnGameModeButton(const QString& gameMode) {
    const std::optional<GameMode> mode = gameModeFromName(gameMode);
    const bool online = gameMode == QStringLiteral("ONLINE");
    if (!mode && !online)
        return;
    if (mode)
        m_mode = *mode;
    show(backButton, true);
    show(selectGameModePanal, false);
    show(settinPanal, false);
    if (online) {
        show(onlineLobbySelectionPanel, true);
        // The online lobby opens at two players, and this call also reports that count to
        // onOnlinePlayers.
        ClickOnOnlinePlayerButton(2);
        return;
    }
    show(lobbySelectPanal, true);
    if (lobbyTitle)
        lobbyTitle->setText(gameModeName(m_mode));
}

void DashBoardManagerOffline::ClickOnBackButton() {
    show(lobbySelectPanal, false);
    show(onlineLobbySelectionPanel, false);
    show(alertPopUpForBalance, false);
    show(backButton, false);
    show(selectGameModePanal, true);
}

void DashBoardManagerOffline::ClickOnPlayerButton(int no) {
    if (no != 2 && no != 4)
        return;
    // Set before showWinAmounts(), which multiplies by it. Counts other than 2 and 4 have already
    // been turned away.
    m_maxPlayerCount = no;
    if (player2Button)
        player2Button->setColor(no == 2 ? Selected : Unselected);
    if (player4Button)
        player4Button->setColor(no == 4 ? Selected : Unselected);
    showWinAmounts();
}

// The online count is passed on and not kept; m_maxPlayerCount still belongs to the local game.
void DashBoardManagerOffline::ClickOnOnlinePlayerButton(int no) {
    if (no != 2 && no != 4)
        return;
    if (player2ButtonOnline)
        player2ButtonOnline->setColor(no == 2 ? Selected : Unselected);
    if (player4ButtonOnline)
        player4ButtonOnline->setColor(no == 4 ? Selected : Unselected);
    if (onOnlinePlayers)
        onOnlinePlayers(no);
}

// The winner takes all the fees: a fee of 100 shows "Win 200" for two players and "Win 400" for
// four.
void DashBoardManagerOffline::showWinAmounts() {
    for (const FeeButton& button : feeButtons)
        if (button.winText)
            button.winText->setText(QStringLiteral("Win %1").arg(button.fee * m_maxPlayerCount));
}

// Only the exact text "true", which start() writes for a missing key, counts as pending.
bool DashBoardManagerOffline::tutorialPending() const {
    return m_preferences.value(FTUEManagerOffline::tutorialKey(m_mode)) == QStringLiteral("true");
}

void DashBoardManagerOffline::ClickOnPLayButton(int value) {
    show(backButton, false);
    show(lobbySelectPanal, false);
    // Coins equal to the fee are enough: 100 coins cover a fee of 100 and leave 0. On a shortfall
    // closeBalanceAlert() brings back the lobby hidden above.
    if (m_preferences.intValue(LudoPreferences::totalChips) < value) {
        show(alertPopUpForBalance, true);
        return;
    }
    IsPassAndPlay = false;
    if (tutorialPending() && fTUEManager) {
        // Nothing is charged yet; the fee travels with the tutorial and returns through
        // startAfterTutorial().
        fTUEManager->open(m_mode, value, false);
        return;
    }
    beginGame(value, false);
}

// Costs nothing, so the coins are not checked and the fee is 0.
void DashBoardManagerOffline::CLickOnPassNPlayButton() {
    show(backButton, false);
    show(lobbySelectPanal, false);
    IsPassAndPlay = true;
    if (tutorialPending() && fTUEManager) {
        fTUEManager->open(m_mode, 0, true);
        return;
    }
    beginGame(0, true);
}

// A paid game goes back through ClickOnPLayButton(), which checks the coins again. That also asks
// tutorialPending() again, so the tutorial has to be marked as seen before this call or it opens
// once more.
void DashBoardManagerOffline::startAfterTutorial(int value, bool passAndPlay) {
    if (passAndPlay)
        beginGame(0, true);
    else
        ClickOnPLayButton(value);
}

// Reading the store mark also clears it, so a later alert raised from a lobby returns there.
void DashBoardManagerOffline::closeBalanceAlert() {
    show(alertPopUpForBalance, false);
    // Over the store the alert only closes; over a lobby it returns to that lobby.
    if (std::exchange(m_alertOverStore, false))
        return;
    show(lobbySelectPanal, true);
    show(backButton, true);
}

// Expects the caller to have checked the coins, as the fee is subtracted without a test: 500 coins
// and a fee of 100 leave 400. Pass and play changes neither the coins nor the count of games
// played.
void DashBoardManagerOffline::beginGame(int fee, bool passAndPlay) {
    if (!passAndPlay) {
        const int chips = m_preferences.intValue(LudoPreferences::totalChips) - fee;
        m_preferences.setIntValue(LudoPreferences::totalChips, chips);
        m_preferences.addToInt(GamePlayed, 1);
        UpdateChips(chips);
    }
    show(dashBordPanal, false);
    show(gamePlayPanal, true);
    if (!table)
        return;
    LudoGameSetup setup;
    setup.mode = m_mode;
    setup.maxPlayerCount = m_maxPlayerCount;
    setup.userName = m_preferences.value(UserNameKey);
    setup.passAndPlay = passAndPlay;
    setup.entryFee = fee;
    table->table().playerJoinData(setup);
}

void DashBoardManagerOffline::ClickOnSettinButton() {
    if (settinPanal)
        settinPanal->setActive(!settinPanal->activeSelf());
}

void DashBoardManagerOffline::ClickOnLudoGameExitBtn() {
    if (core::SceneLoader* loader = core::SceneLoader::instance())
        loader->loadDynamicScene(QStringLiteral("HomePage"));
}

// The mode's name and the selected avatar are given as functions because no member holds them;
// both are derived when asked for.
void DashBoardManagerOffline::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("table", table);
    fields.ref("dashBordPanal", dashBordPanal);
    fields.ref("gamePlayPanal", gamePlayPanal);
    fields.value("gameModeName", [this] { return gameModeName(m_mode); });
    fields.value("maxPlayerCount", m_maxPlayerCount);
    fields.value("IsPassAndPlay", IsPassAndPlay);
    fields.value("avtarNo", [this] { return avatar.selected(m_preferences); });
    fields.value("isShow", isShow);
}

} // namespace ludo
