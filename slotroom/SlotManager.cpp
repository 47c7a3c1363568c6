/*
 * Runs a timed slot room from the server's socket events. A status of 0 opens a round for betting;
 * another status closes it, writes the server's grid onto the reels, spins them if no bet has done
 * so, and then flashes the winning lines and asks for the result. Bets, results and the wallet go
 * through web requests in routines, which carry their round number and compare it after waiting,
 * since the round may have changed. m_online tells whether betting is open, and m_isBetPlaced is
 * true while no bet has been sent.
 */
#include "slotroom/SlotManager.h"

#include "core/audio/AudioManager.h"
#include "core/audio/AudioSwitches.h"
#include "core/config/Configuration.h"
#include "core/network/APIManager.h"
#include "core/network/SocketConnection.h"
#include "core/scenes/SceneLoader.h"
#include "core/ui/CommonUtil.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/RoutineWaits.h"
#include "engine/scene/TaskError.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "net/JsonReader.h"
#include "records/CoreRecords.h"
#include "slotkit/LineBehavior.h"
#include "slotkit/SlotController.h"
#include "slotkit/SlotControls.h"
#include "slotkit/SlotGroupBehavior.h"
#include "slotroom/Log.h"
#include "slotroom/ReelGrid.h"

namespace slotroom {

namespace {

// May be null, so callers test it before playing a sound.
core::AudioManager* audio() {
    return core::AudioManager::instance();
}

void setText(const engine::Ref<engine::Text>& label, const QString& text) {
    if (label)
        label->setText(text);
}

// A reply without a wallet leaves the stored balance alone; otherwise the new one is saved at
// once.
void storeWallet(const std::optional<engine::Money>& wallet) {
    if (!wallet)
        return;
    core::CommonUtil::storeAmount(QStringLiteral("wallet"), wallet);
    engine::PreferenceStore::save();
}

// Switches the object and, if it has a line behavior, its visibility and flashing together, so a
// hidden line does not keep flashing.
void showLine(const engine::Ref<engine::GameObject>& line, bool shown) {
    if (!line)
        return;
    line->setActive(shown);
    if (auto* behavior = line->getComponent<slotkit::LineBehavior>()) {
        behavior->SetLineVisible(shown);
        behavior->LineFlashing(shown);
    }
}

// The fields that every request here begins with; bets and results append their own.
net::FormFields session() {
    return {{"user_id", core::Configuration::getId()}, {"token", core::Configuration::getToken()}};
}

} // namespace

void SlotManager::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("Manager", Manager);
    fields.ref("slotControls", slotControls);
    fields.ref("slotController", slotController);
    fields.refs("Lines", Lines);
    fields.ref("timertext", timertext);
    fields.ref("UserWalletText", UserWalletText);
    fields.ref("WinWalletText", WinWalletText);
    fields.ref("stoptext", stoptext);
    fields.ref("BetAmount", BetAmount);
    fields.ref("showstop", showstop);
    fields.ref("WinPopup", WinPopup);
    fields.ref("WinPopupText", WinPopupText);
    fields.ref("LosePopup", LosePopup);
    fields.ref("BetButton", BetButton);
    fields.ref("BetButtonLabel", BetButtonLabel);
    fields.ref("WinAnimation", WinAnimation);
    fields.ref("soundToggle", soundToggle);
    fields.ref("musicToggle", musicToggle);
    fields.value("online", m_online);
    fields.value("IsBetPlaced", m_isBetPlaced);
    fields.value("openRound", m_openRound);
    fields.value("closedRound", m_closedRound);
    // Built from the grid each time the field is read, so it needs no update when the grid
    // changes.
    fields.value("IntReelGrid", [this] {
        QStringList grid;
        for (int symbol : m_intReelGrid)
            grid << QString::number(symbol);
        return grid.join(QLatin1Char(','));
    });
}

void SlotManager::onEnable() {
    if (!Manager) {
        qCWarning(lcSlotroom) << "a slot room without its connection does nothing";
        return;
    }
    core::SocketConnection* link = Manager.get();
    link->on(CustomNamespace, QStringLiteral("connect"), this, [](const auto&) {});
    link->on(CustomNamespace, QStringLiteral("disconnect"), this, [](const auto&) {
        qCInfo(lcSlotroom) << "slot room disconnected; the connection comes back by itself";
    });
    // The time arrives as a JSON string or another JSON value; a number such as 12 is shown as
    // "12". PutBet later reads the seconds back from this label.
    link->on(CustomNamespace, QStringLiteral("slot_game_timer"), this, [this](const auto& args) {
        if (args.empty())
            return;
        const auto& first = args.front();
        setText(timertext, first.is_string() ? QString::fromStdString(first.template get<std::string>())
                                             : QString::fromStdString(first.dump()));
    });
    link->on(CustomNamespace, QStringLiteral("slot_game_status"), this,
             [this](const auto& args) { onStatus(args); });
    // Opened after the handlers are registered, so that the first events find them in place.
    link->socket(CustomNamespace)->open();

    // The stored balance is shown at once and replaced when the request answers.
    showWallet();
    startRoutine(refreshWallet());
    core::AudioSwitches::show(musicToggle.get(), soundToggle.get());
    core::AudioSwitches::listen(musicToggle.get(), soundToggle.get(), this,
                                &SlotManager::OnMusicToggleChanged, &SlotManager::OnSoundToggleChanged);
    if (timertext)
        m_timerTween = engine::Tweens::scale(timertext->transform(), targetScale, duration)
                           .setEase(engine::Ease::InOutQuad)
                           .setLoops(-1, engine::LoopType::Yoyo);
    if (WinAnimation)
        WinAnimation->setActive(false);
    setText(BetAmount, QString());
    // True lets PutBet go ahead; it turns false once a bet is on its way.
    m_isBetPlaced = true;
}

void SlotManager::onDisable() {
    m_timerTween.kill();
}

// Accepts the status as a JSON object or as a string holding one. Whatever cannot be read, or has
// no round in it, is logged and dropped before any state changes, so the current round carries on.
void SlotManager::onStatus(const net::SocketIoSocket::Args& args) {
    std::optional<records::Json> payload;
    if (!args.empty() && args.front().is_string()) {
        const std::string text = args.front().get<std::string>();
        payload = net::JsonReader::parse(text.data(), text.size());
    } else if (!args.empty()) {
        payload = args.front();
    }
    if (!payload || !payload->is_object()) {
        qCWarning(lcSlotroom) << "a status that is not a JSON object is ignored";
        return;
    }
    Slot_RootObject status;
    try {
        status = payload->get<Slot_RootObject>();
    } catch (const records::Json::exception& error) {
        qCWarning(lcSlotroom) << "a status that does not read is ignored:" << error.what();
        return;
    }
    if (status.game_data.empty()) {
        qCWarning(lcSlotroom) << "a status without its round is ignored";
        return;
    }
    m_slotData = std::move(status);
    // Only the first round of the list is used.
    const Slot_GameData round = m_slotData.game_data.front();
    // The server may repeat a status. A repeated 0 only refreshes the round number, since m_online
    // is already true, and a repeated closing status is skipped because closeRound has set
    // m_online to false.
    if (round.status == 0) {
        if (!m_online)
            openRound();
        m_openRound = round.id;
    } else if (m_online) {
        closeRound(round);
    }
}

void SlotManager::openRound() {
    if (WinPopup)
        WinPopup->setActive(false);
    if (LosePopup)
        LosePopup->setActive(false);
    // Resumes the pulse that closeRound paused.
    m_timerTween.play();
    m_online = true;
    // A new round: no bet of it has been sent yet.
    m_isBetPlaced = true;
    if (BetButton)
        BetButton->setInteractable(true);
    setText(BetAmount, QString());
    setText(BetButtonLabel, QStringLiteral("BET"));
    if (WinAnimation)
        WinAnimation->setActive(false);
    startRoutine(placeBetBanner());
}

// Ends betting and shows the outcome. The grid must be on the reels before they are spun and
// before the lines are shown; if it cannot be written, the method stops there, without a spin, a
// highlight or a result request.
void SlotManager::closeRound(const Slot_GameData& round) {
    setText(timertext, QStringLiteral("0"));
    m_timerTween.pause();
    if (audio())
        audio()->playSlotReelSpin();
    m_online = false;
    if (BetButton)
        BetButton->setInteractable(false);
    m_closedRound = round.id;
    m_intReelGrid = ReelGrid::map(round.reel_grid);
    if (!writeGrid())
        return;
    // True means no bet was sent, so the reels are not yet turning and are started here for 5 s.
    // After an accepted bet, placeBet has already started them.
    if (m_isBetPlaced) {
        setText(WinWalletText, core::CommonUtil::money(engine::Money()));
        if (slotController)
            slotController->mainRotateTime = 5.0f;
        if (slotControls)
            slotControls->Spin_Click();
    }
    // Clears the lines of an earlier round before new ones are shown.
    for (const engine::Ref<engine::GameObject>& line : Lines)
        showLine(line, false);
    startRoutine(highlightLines(round.id, round.winnings));
}

// Grid number r x n + k (row r from the top, reel k) goes to strip position 2 - r of reel k: the reels
// stop at position 0, which shows in the bottom row.
bool SlotManager::writeGrid() {
    // For example, cell 8 is row 1 of reel 3 and goes to strip position 1 of that reel, while cell
    // 14, row 2 of reel 4, goes to position 0.
    const int cells = ReelGrid::Rows * ReelGrid::Reels;
    // ReelGrid::map leaves out unknown letters, so a single one gives 14 cells and stops here
    // instead of shifting the rest.
    if (int(m_intReelGrid.size()) != cells) {
        qCCritical(lcSlotroom) << "ReelGrid must have exactly 15 elements.";
        return false;
    }
    if (!slotController)
        return false;
    const auto& reels = slotController->slotGroupsBeh;
    if (int(reels.size()) != ReelGrid::Reels) {
        qCCritical(lcSlotroom) << "the room's machine has" << reels.size() << "reels, not 5";
        return false;
    }
    // Every reel is checked before the first is written, so a failure leaves all strips as they
    // were.
    for (int k = 0; k < ReelGrid::Reels; ++k)
        if (!reels[k] || int(reels[k]->symbOrder.size()) < ReelGrid::Rows) {
            qCCritical(lcSlotroom).noquote()
                << QStringLiteral("SlotGroup %1 does not have enough space in SymbOrder.").arg(k);
            return false;
        }
    for (int k = 0; k < ReelGrid::Reels; ++k) {
        for (int r = 0; r < ReelGrid::Rows; ++r)
            reels[k]->symbOrder[ReelGrid::Rows - 1 - r] = m_intReelGrid[r * ReelGrid::Reels + k];
        reels[k]->refreshFedTiles();
    }
    return true;
}

// The winnings are taken by value because the routine goes on after closeRound has returned and
// its round is gone.
engine::Routine SlotManager::highlightLines(int roundId, std::vector<Slot_Winning> winnings) {
    co_await engine::WaitForSecondsRealtime(revealSeconds);
    // The lines and the result go over the landed grid, not over turning reels.
    const engine::Ref<slotkit::SlotController> machine = slotController;
    // A machine that no longer exists counts as landed, so the wait can end.
    auto landed = [machine] { return !machine || !machine->slotsRunned(); };
    co_await engine::WaitUntil(landed);
    // The comparison is with the last closed round, so the opening of the next one does not cut
    // the display short, but another closing does.
    if (roundId != m_closedRound)
        co_return;
    // Runs alongside the loop below, so the result does not wait for the lines to finish.
    startRoutine(getResult(roundId));
    if (!winnings.empty() && audio())
        audio()->playHighlightWinSound();
    qCInfo(lcSlotroom) << "winning lines:" << winnings.size();
    for (const Slot_Winning& winning : winnings) {
        engine::Ref<engine::GameObject> found;
        for (const engine::Ref<engine::GameObject>& line : Lines)
            if (line && line->name() == QString::number(winning.payline))
                found = line;
        if (!found) {
            qCWarning(lcSlotroom) << "no highlight for pay line" << winning.payline;
            continue;
        }
        showLine(found, true);
        co_await engine::WaitForSecondsRealtime(highlightSeconds);
        showLine(found, false);
        // Tested after the line is hidden, so leaving early does not leave it flashing.
        if (roundId != m_closedRound)
            co_return;
    }
}

// Sends at most one bet at a time, and only while the round is open and has no accepted bet.
void SlotManager::PutBet() {
    if (!m_online || m_betInFlight || !m_isBetPlaced || !slotControls)
        return;
    // Text that is not a number gives 0.
    m_timecount = timertext ? timertext->text().toInt() : 0;
    qCInfo(lcSlotroom) << "bet with" << m_timecount << "s left";
    // The reels start when the bet is accepted and should turn past the end of betting: with 12 s
    // left they are set to 17 s. The time is set before the request because placeBet starts the
    // spin.
    if (slotController)
        slotController->mainRotateTime = float(m_timecount) + 5.0f;
    // Both flags are set before the request starts, so a second press during the wait is turned
    // away.
    m_isBetPlaced = false;
    m_betInFlight = true;
    startRoutine(placeBet(m_openRound, QString::number(slotControls->LineBet())));
}

// The round number and amount are copies from the moment of the press, so later changes to the bet
// or the round do not affect this request.
engine::Routine SlotManager::placeBet(int roundId, QString amount) {
    net::FormFields fields = session();
    fields.push_back({"game_id", QString::number(roundId)});
    fields.push_back({"amount", amount});
    const engine::Task<SlotPlaceBetResponse> request = core::APIManager::post<SlotPlaceBetResponse>(
        core::Configuration::url(SlotRoomConfig::SlotSpin), fields);
    std::optional<SlotPlaceBetResponse> reply;
    // A failed request leaves the reply empty and continues below, so the in-flight flag is
    // cleared on every outcome.
    try {
        reply = co_await request;
    } catch (const engine::TaskError& error) {
        qCWarning(lcSlotroom).noquote() << "the bet was not placed:" << error.message();
    }
    m_betInFlight = false;
    // Worked out after the wait, because the round may have closed or been replaced meanwhile.
    const bool sameRound = roundId == m_openRound && m_online;
    if (reply && reply->code == 200) {
        // The balance is updated before the round is checked, since an accepted bet changes it
        // even when it came back too late to spin.
        storeWallet(reply->wallet);
        showWallet();
        if (!sameRound) {
            qCInfo(lcSlotroom) << "the bet of the earlier round" << roundId << "only moves the balance";
            co_return;
        }
        if (BetButton)
            BetButton->setInteractable(false);
        setText(BetButtonLabel, QStringLiteral("BET PLACED"));
        setText(BetAmount, core::CommonUtil::money(engine::Money::parse(amount).value_or(engine::Money())));
        if (slotControls)
            slotControls->Spin_Click();
        co_return;
    }
    // Refused or failed: the round goes on as if no bet had been sent.
    if (sameRound)
        m_isBetPlaced = true;
    // These two codes show the server's message to the player; other refusals are only logged.
    if (reply && (reply->code == 402 || reply->code == 406))
        core::CommonUtil::showToast(reply->message);
    else if (reply)
        qCWarning(lcSlotroom) << "the bet was refused with code" << reply->code;
}

// Asks for the outcome of a closed round, shows it and updates the balance.
engine::Routine SlotManager::getResult(int roundId) {
    net::FormFields fields = session();
    fields.push_back({"game_id", QString::number(roundId)});
    const engine::Task<SlotGameResult> request =
        core::APIManager::post<SlotGameResult>(core::Configuration::url(SlotRoomConfig::SlotResult), fields);
    std::optional<SlotGameResult> reply;
    try {
        reply = co_await request;
    } catch (const engine::TaskError& error) {
        qCWarning(lcSlotroom).noquote() << "no result:" << error.message();
    }
    if (!reply)
        co_return;
    // An answer for an older round stops here, before it can show a popup or overwrite the stored
    // balance.
    if (roundId != m_closedRound) {
        qCInfo(lcSlotroom) << "the result of the earlier round" << roundId << "is not shown";
        co_return;
    }
    // Code 102 is a win whatever the amount. Code 103 depends on it: 50 is shown as a win, 0 as a
    // loss. Any other code shows neither and only goes on to the balance.
    const bool won = reply->code == 102 || (reply->code == 103 && reply->win_amount.isPositive());
    if (won) {
        setText(WinWalletText, core::CommonUtil::money(reply->win_amount));
        if (audio())
            audio()->playWinSound();
        if (WinAnimation)
            WinAnimation->setActive(true);
        showWinPopup(core::CommonUtil::money(reply->win_amount));
    } else if (reply->code == 103) {
        if (audio())
            audio()->playLoseSound();
        if (WinAnimation)
            WinAnimation->setActive(false);
        // The difference may come with either sign; -20 is shown as 20.
        const engine::Money lost = reply->diff_amount.isNegative() ? -reply->diff_amount : reply->diff_amount;
        core::CommonUtil::showToast(QStringLiteral("Better Luck Next Time, You Lost ") +
                                    core::CommonUtil::money(lost));
        ShowLostPopup();
    }
    storeWallet(reply->wallet);
    // If the next round is already open, a bet may have been sent in it, so its flag is left
    // alone.
    if (!m_online)
        m_isBetPlaced = true;
    showWallet();
}

// Whether the request succeeds or not, the label ends up showing the stored balance.
engine::Routine SlotManager::refreshWallet() {
    const engine::Task<records::Wallet> request =
        core::APIManager::post<records::Wallet>(core::Configuration::adminUrl("/api/User/wallet"), session());
    std::optional<records::Wallet> reply;
    try {
        reply = co_await request;
    } catch (const engine::TaskError& error) {
        qCWarning(lcSlotroom).noquote() << "the wallet was not refreshed:" << error.message();
    }
    if (reply && reply->code == 200)
        storeWallet(reply->wallet);
    showWallet();
}

void SlotManager::showWallet() {
    setText(UserWalletText, core::CommonUtil::money(core::CommonUtil::storedWallet()));
}

// Slides the banner in for 0.8 s, lets it rest for about 0.5 s of the 1.3 s wait, then sends it up
// and hides it.
engine::Routine SlotManager::placeBetBanner() {
    if (audio())
        audio()->playPlaceBetSound();
    setText(stoptext, QStringLiteral("Place BET"));
    if (!showstop || !showstop->rectTransform())
        co_return;
    showstop->setActive(true);
    engine::Tweens::anchorPos(showstop->rectTransform(), QVector2D(0, 0), 0.8f)
        .setEase(engine::Ease::OutBounce);
    co_await engine::WaitForSeconds(1.3f);
    // The banner may have been destroyed during the wait, so it is tested again.
    if (!showstop)
        co_return;
    const engine::Ref<engine::GameObject> banner = showstop;
    engine::Tweens::anchorPos(showstop->rectTransform(), QVector2D(0, 1380), 0.8f)
        .setEase(engine::Ease::InBack)
        .onComplete([banner] {
            if (banner)
                banner->setActive(false);
        });
}

void SlotManager::showWinPopup(const QString& amount) {
    if (!WinPopup)
        return;
    // Scaled to nothing before it is activated, so it does not appear at full size before growing.
    WinPopup->transform()->setLocalScale(QVector3D(0, 0, 0));
    WinPopup->setActive(true);
    setText(WinPopupText, amount);
    engine::Tweens::scale(WinPopup->transform(), 1.0f, 0.6f).setEase(engine::Ease::OutBack);
}

void SlotManager::ShowLostPopup() {
    if (!LosePopup)
        return;
    // Starts from zero like the win popup, but grows for 0.8 s without a set ease.
    LosePopup->transform()->setLocalScale(QVector3D(0, 0, 0));
    LosePopup->setActive(true);
    engine::Tweens::scale(LosePopup->transform(), 1.0f, 0.8f);
}

void SlotManager::OnMusicToggleChanged(bool isOn) {
    core::AudioSwitches::setMusic(isOn);
}

void SlotManager::OnSoundToggleChanged(bool isOn) {
    core::AudioSwitches::setSound(isOn);
}

// Leaves the room: the socket is closed and the sound stopped before the home scene is loaded.
void SlotManager::Disconnect() {
    if (Manager)
        Manager->socket(CustomNamespace)->close();
    core::AudioManager::stopAudio();
    if (auto* loader = core::SceneLoader::instance())
        loader->loadDynamicScene(QStringLiteral("HomePage"));
}

} // namespace slotroom
