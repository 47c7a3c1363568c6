/*
 * Drives the colour betting screen from two sides: socket pushes move the round along, and the
 * control handlers build a stake and send it. connectPeriod binds the handlers; onStatus keeps the
 * latest record, onTimer opens betting once such a record is there, and a status of "1" starts
 * endOfRound, which leads on to the result popup, a balance refresh and an empty board. A bet
 * passes from bet through placebet and sendBet to placeBetRoutine. These paths share gamestart,
 * gameEnded, the big and small locks and m_visit, which tells a waiting routine that the period
 * has changed under it. Work that spans a wait therefore takes copies and checks again when it
 * resumes.
 */
#include "crash/colour/CPV_Socket_Manager.h"

#include "core/audio/AudioManager.h"
#include "core/audio/AudioSwitches.h"
#include "core/boot/BundleFetch.h"
#include "core/config/Configuration.h"
#include "core/network/APIManager.h"
#include "core/network/WebRequest.h"
#include "core/scenes/SceneLoader.h"
#include "core/ui/CommonUtil.h"
#include "crash/Log.h"
#include "crash/colour/ColourFormats.h"
#include "crash/colour/ColourHistories.h"
#include "engine/format/Format.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RoutineWaits.h"
#include "engine/scene/TaskError.h"
#include "engine/tween/Tweens.h"
#include "net/JsonReader.h"
#include "records/AccountRecords.h"

namespace crash {

namespace {

constexpr float BannerSeconds = 2.1f;
constexpr float HighlightSeconds = 3.0f;
constexpr int PopupSeconds = 3;
// Used both as the tween's length and as the wait before the flying copy is destroyed, so the two
// end together.
constexpr float ChipFlightSeconds = 0.4f;
const QColor SelectedChip{0, 255, 0};

// Saves right after setting, so the key is written before a caller goes on, for example to load
// another scene.
void store(const char* key, const QString& value) {
    engine::PreferenceStore::setString(QString::fromLatin1(key), value);
    engine::PreferenceStore::save();
}

core::AudioManager* audio() {
    return core::AudioManager::instance();
}

// An unassigned label is skipped, so callers can pass scene references without testing them first.
void setText(const engine::Ref<engine::Text>& label, const QString& text) {
    if (label)
        label->setText(text);
}

void setShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object)
        object->setActive(shown);
}

// Takes the first argument as text, whether it was sent as a string or an integer: "5" and 5 both
// give "5", so onTimer can compare text. Fractions, booleans, nulls, objects and an empty argument
// list give nullopt.
std::optional<QString> textOf(const core::SocketConnection::Args& args) {
    if (args.empty())
        return std::nullopt;
    const records::Json& value = args.front();
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    if (value.is_number_integer())
        return QString::number(value.get<long long>());
    return std::nullopt;
}

// The status push: the JSON text of the record, or the record itself.
std::optional<CPVJSONResponse> statusOf(const core::SocketConnection::Args& args) {
    if (args.empty())
        return std::nullopt;
    const records::Json& value = args.front();
    if (value.is_string())
        return records::parse<CPVJSONResponse>(value.get<std::string>());
    // An object is turned back into text so that both forms go through the same record parser.
    if (value.is_object())
        return records::parse<CPVJSONResponse>(value.dump());
    return std::nullopt;
}

// Copies the player's stakes into the order of totals: 0 to 12 first, then big at index 13 and
// small at 14. The order has to agree with ColourBetCodes::optionIndex, since restoreFromStatus
// assigns this array to totals and other code indexes it by that function.
std::array<engine::Money, ColourBetCodes::OptionCount> stakesOf(const CPVJSONResponse& status) {
    return {status.my_bet_0,  status.my_bet_1,  status.my_bet_2,  status.my_bet_3,   status.my_bet_4,
            status.my_bet_5,  status.my_bet_6,  status.my_bet_7,  status.my_bet_8,   status.my_bet_9,
            status.my_bet_10, status.my_bet_11, status.my_bet_12, status.my_bet_big, status.my_bet_small};
}

// Looked up once at static initialisation. The dereference needs optionIndex to know both codes,
// so renaming a code means updating that function too.
const int BigOption = *ColourBetCodes::optionIndex(ColourBetCodes::Big);
const int SmallOption = *ColourBetCodes::optionIndex(ColourBetCodes::Small);

} // namespace

// The base class declares its fields first. The strings are names in their own right and some
// differ from the member, such as "GameID" for gameID and "Stop" for stop, so renaming a member
// does not call for changing its string.
void CPV_Socket_Manager::declareFields(engine::FieldList& fields) {
    engine::Component::declareFields(fields);
    fields.ref("connection", connection);
    fields.ref("histories", histories);
    fields.ref("useramount", useramount);
    fields.ref("timertext", timertext);
    fields.ref("gametimetext", gametimetext);
    fields.ref("betpaneltimer", betpaneltimer);
    fields.ref("panelcountdowntext", panelcountdowntext);
    fields.ref("GameID", gameID);
    fields.ref("betpanel", betpanel);
    fields.ref("BetPopUpBetText", betPopUpBetText);
    fields.ref("betamountpaneltext", betamountpaneltext);
    fields.ref("betamountmiddle", betamountmiddle);
    fields.ref("showwaitanim", showwaitanim);
    fields.ref("putbetanim", putbetanim);
    fields.ref("fivesecondscountdownpanel", fivesecondscountdownpanel);
    fields.ref("Stop", stop);
    fields.ref("stoptext", stoptext);
    fields.ref("winpanel", winpanel);
    fields.ref("loosepanel", loosepanel);
    fields.ref("toastimage", toastimage);
    fields.ref("musicToggle", musicToggle);
    fields.ref("soundToggle", soundToggle);
    fields.value("gamemode", gamemode);
    fields.value("gamestart", gamestart);
    fields.value("GameEnded", gameEnded);
    fields.value("reconnected", reconnected);
    fields.value("bettype", bettype);
    fields.value("InitialAmt", initialAmt);
    fields.value("MultiPlayerAmout", multiPlayerAmout);
    // Declared through a getter that gives the amount as text; the value itself is derived in
    // refreshStake.
    fields.value("betamount", [this] { return betamount.toText(); });
    fields.value("bigbutton", bigbutton);
    fields.value("smallbutton", smallbutton);
}

// Falls back to the first period when gamemode matches none, so callers get a valid reference
// without a check.
const ColourPeriod& CPV_Socket_Manager::period() const {
    const ColourPeriod* chosen = colourPeriod(gamemode);
    return chosen ? *chosen : colourPeriods().front();
}

// Points into game_data, so the pointer goes stale when onStatus or changetime replaces that
// record. Fetch it again after a co_await, or copy the round as endOfRound does.
const CPVGameData* CPV_Socket_Manager::currentRound() const {
    return game_data.game_data.empty() ? nullptr : &game_data.game_data.front();
}

void CPV_Socket_Manager::start() {
    // Only a device rotates; the desktop window keeps its shape and lays the screen out inside it.
    engine::Platform::instance().setOrientation(engine::Platform::Orientation::Portrait);
    // An unknown mode is replaced before anything below asks for the period, the tab or the
    // namespace.
    if (!colourPeriod(gamemode))
        gamemode = 0;
    // Shows the stored wallet until a profile or bet reply brings a newer figure. Text that does
    // not parse as money leaves the label as it is.
    if (const std::optional<engine::Money> stored = engine::Money::parse(core::Configuration::getWallet()))
        showBalance(core::CommonUtil::money(*stored));
    for (const engine::Ref<engine::Button>& chip : m_ContractButton) {
        if (!chip)
            continue;
        // The listener is kept by the button, not by this component, so it holds a Ref and tests
        // it at each click.
        const engine::Ref<CPV_Socket_Manager> self(this);
        engine::Button* button = chip.get();
        button->onClick.addListener([self, button] {
            if (self)
                self->selectButton(button);
        });
    }
    highlightTab();
    // Both callbacks are set before the first refresh, so the histories can already ask for the
    // period and the round. They read live state through self, which means a later period change
    // needs no new callbacks.
    if (histories) {
        const engine::Ref<CPV_Socket_Manager> self(this);
        // The return type is spelled out because a plain lambda would deduce a value and return a
        // copy of the period instead of a reference.
        histories->period = [self]() -> const ColourPeriod& {
            return self ? self->period() : colourPeriods().front();
        };
        // Gives an empty string while there is no current round.
        histories->currentRoundId = [self] {
            const CPVGameData* round = self ? self->currentRound() : nullptr;
            return round ? round->id : QString();
        };
        histories->refreshOpenList();
    }
    connectPeriod();
    if (histories)
        histories->refreshLastFive();

    // Showing comes before listening, so putting the toggles in their initial state cannot call
    // the two handlers attached next.
    core::AudioSwitches::show(musicToggle.get(), soundToggle.get());
    core::AudioSwitches::listen(musicToggle.get(), soundToggle.get(), this,
                                &CPV_Socket_Manager::onMusicToggleChanged,
                                &CPV_Socket_Manager::onSoundToggleChanged);
}

// Binds the chosen period's namespace to the current connection object. Handlers belong to that
// object, so this has to run again each time closeSocket(true) makes a new one. Without a
// connection it does nothing.
void CPV_Socket_Manager::connectPeriod() {
    if (!connection)
        return;
    const QString nsp = QString::fromLatin1(period().nsp);
    // A push that the old connection still delivers after a period change is for nothing on screen.
    const int visit = m_visit;
    connection->on(nsp, QStringLiteral("connect"), this, [this, visit](const auto&) {
        if (visit == m_visit)
            onConnected();
    });
    connection->on(nsp, QStringLiteral("disconnect"), this, [](const auto&) {
        if (auto* sound = audio())
            sound->stopEffect();
    });
    // Every period's events go to the one handler pair; only the chosen namespace's socket is open.
    for (const ColourPeriod& each : colourPeriods()) {
        connection->on(nsp, each.timerEvent(), this, [this, visit](const auto& args) {
            if (visit == m_visit)
                onTimer(args);
        });
        connection->on(nsp, each.statusEvent(), this, [this, visit](const auto& args) {
            if (visit == m_visit)
                onStatus(args);
        });
    }
    // Opened last, when the handlers are in place, so neither the connect event nor an early push
    // is missed.
    connection->socket(nsp)->open();
}

// Runs on each connect of the current period. Clearing gameEnded lets a round that ends after a
// reconnect be handled.
void CPV_Socket_Manager::onConnected() {
    setText(gametimetext, QString::fromLatin1(period().headerLabel));
    gameEnded = false;
    if (connection) {
        // The period's timer event name is sent both as the event and as its payload.
        const QString event = period().timerEvent();
        connection->socket(QString::fromLatin1(period().nsp))->emitEvent(event, event.toStdString());
    }
}

// Handles one countdown tick. The first tick after gamestart was cleared opens betting, "5" shows
// the stop banner, and "1" schedules the end of the clock. A tick without a known round is
// dropped, because the screen and the bets need the round's id.
void CPV_Socket_Manager::onTimer(const core::SocketConnection::Args& args) {
    const std::optional<QString> seconds = textOf(args);
    const CPVGameData* round = currentRound();
    if (!seconds || !round) {
        qCDebug(lcCrash) << "a countdown before the first status, or not text, is ignored";
        return;
    }
    setText(gameID, round->id);
    // True for the first tick of a round only: gamestart then stays set until onStatus sees the
    // result or the period changes, so the sound and the banner do not repeat each second.
    if (!gamestart) {
        if (auto* sound = audio())
            sound->playPlaceBetSound();
        gamestart = true;
        setShown(showwaitanim, false);
        setText(stoptext, QStringLiteral("PLACE BET"));
        setShown(stop, true);
        // Cancels the hide that may still be pending from the last banner. Otherwise, a banner
        // shown 1 second after another would be hidden after 1.1 seconds instead of 2.1.
        stopRoutine(m_banner);
        m_banner = startRoutine(hideAfter(stop.get(), BannerSeconds));
    }
    setText(betpaneltimer, *seconds);
    setText(panelcountdowntext, *seconds);
    setText(timertext, engine::Format::clock(seconds->toInt()));
    // The text is compared exactly. The countdown panel shown here stays up until timerEnd or a
    // period change hides it.
    if (*seconds == QStringLiteral("5")) {
        setShown(fivesecondscountdownpanel, true);
        setText(stoptext, QStringLiteral("STOP BET"));
        if (auto* sound = audio())
            sound->playStopBetSound();
        setShown(stop, true);
        stopRoutine(m_banner);
        m_banner = startRoutine(hideAfter(stop.get(), BannerSeconds));
    }
    if (*seconds == QStringLiteral("1"))
        startRoutine(timerEnd(m_visit));
}

// At "1" there is still a second to run, so the clock reaches 00:00 after that wait rather than at
// once. If the period has changed meanwhile, changetime has already reset the clock, and writing
// here would overwrite the new period's time.
engine::Routine CPV_Socket_Manager::timerEnd(int visit) {
    co_await engine::WaitForSeconds(1.0f);
    if (visit != m_visit)
        co_return;
    setText(timertext, QStringLiteral("00:00"));
    setShown(fivesecondscountdownpanel, false);
}

engine::Routine CPV_Socket_Manager::hideAfter(engine::GameObject* object, float seconds) {
    // Taken before the wait, so an object destroyed in the meantime is noticed instead of being
    // reached through the raw pointer.
    const engine::Ref<engine::GameObject> shown(object);
    co_await engine::WaitForSeconds(seconds);
    if (shown)
        shown->setActive(false);
}

// Stores each valid status, even before betting opens, because onTimer waits for a round to be
// known. The steps after that run only while gamestart is set, so the first status on entry just
// fills game_data.
void CPV_Socket_Manager::onStatus(const core::SocketConnection::Args& args) {
    std::optional<CPVJSONResponse> status = statusOf(args);
    if (!status) {
        qCWarning(lcCrash) << "a round status that is not a record is ignored";
        return;
    }
    // Replaces the whole record, which is why the round pointer is fetched after this line and not
    // before.
    game_data = std::move(*status);
    const CPVGameData* round = currentRound();
    if (!gamestart || !round)
        return;
    // Set when the app returns from a pause. The flag survives statuses that arrive before
    // gamestart, since those return above, and is used up by the first one that gets here.
    if (reconnected) {
        reconnected = false;
        gameEnded = false;
        restoreFromStatus();
    }
    // Has to follow restoreFromStatus, which compares the stored id with the new one. Stored
    // earlier, the two would match each time and a new round would never clear the old board.
    store("cpid", round->id);
    // gameEnded keeps a repeated "1" from starting a second ending: even if a tick sets gamestart
    // again during the highlight, the flag blocks this branch until endOfRound clears it.
    if (round->status == QStringLiteral("1") && !gameEnded) {
        setShown(putbetanim, false);
        setShown(betpanel, false);
        gameEnded = true;
        gamestart = false;
        // The round is passed by value, because the next status may replace game_data while the
        // routine is waiting.
        startRoutine(endOfRound(*round));
    }
}

// Rebuilds the board after a pause. If the stored id equals the current round's id, the stakes in
// the status are taken over; if the id differs or there is no round, the stakes on screen belong
// to a finished round and are cleared.
void CPV_Socket_Manager::restoreFromStatus() {
    const CPVGameData* round = currentRound();
    if (!round || core::Configuration::get("cpid") != round->id) {
        clearBoard();
        return;
    }
    totals = stakesOf(game_data);
    for (int option = 0; option < ColourBetCodes::OptionCount; ++option)
        showTotal(option);
    // The locks are derived from the restored stakes, so a stake on big still rules out small
    // after a reconnect.
    bigbutton = !totals[BigOption].isZero();
    smallbutton = !totals[SmallOption].isZero();
}

// Brings one marker in line with totals: hidden at zero, otherwise shown with the amount in its
// first child. An option without a marker is skipped, so coins may be shorter than totals.
void CPV_Socket_Manager::showTotal(int option) {
    if (option < 0 || option >= int(coins.size()) || !coins[option])
        return;
    engine::GameObject* marker = coins[option].get();
    marker->setActive(!totals[option].isZero());
    if (marker->childCount() > 0)
        if (auto* text = marker->child(0)->getComponent<engine::Text>())
            text->setText(core::CommonUtil::money(totals[option]));
}

// Totals, markers and the two locks describe the same round and are reset together; a lock left
// behind would refuse a valid bet in the next round.
void CPV_Socket_Manager::clearBoard() {
    totals.fill(engine::Money());
    for (const engine::Ref<engine::GameObject>& marker : coins)
        setShown(marker, false);
    bigbutton = false;
    smallbutton = false;
}

// Plays the end of a round: the winning digit is lit for 3 seconds, then the result and the
// balance are requested and the board is emptied for the next round. The two requests run as
// separate routines, so neither holds up the clearing.
engine::Routine CPV_Socket_Manager::endOfRound(CPVGameData round) {
    const int visit = m_visit;
    if (auto* sound = audio())
        sound->playHighlightWinSound();
    // toInt returns 0 for text that is not a number, so without this flag such text would light
    // the marker of digit 0.
    bool digit = false;
    const int winning = round.winning.toInt(&digit);
    engine::Ref<engine::GameObject> highlight;
    if (digit && winning >= 0 && winning < int(winninghighlight.size()))
        highlight = winninghighlight[winning];
    setShown(highlight, true);
    co_await engine::WaitForSeconds(HighlightSeconds);
    // Comes before the period check, so the highlight does not stay lit when the player has
    // changed period during the wait.
    setShown(highlight, false);
    if (visit != m_visit)
        co_return;
    setShown(showwaitanim, true);
    // From here on a "1" status is accepted again, once a tick has set gamestart.
    gameEnded = false;
    startRoutine(resultRoutine(round, visit));
    startRoutine(profileRefresh());
    clearBoard();
    if (histories)
        histories->refreshOpenList();
}

// Asks the server how the player did in the round and fills either the winning or the losing
// panel. The texts come from the copied round, as game_data may already hold the next one.
engine::Routine CPV_Socket_Manager::resultRoutine(CPVGameData round, int visit) {
    const ColourPeriod& asked = period();
    const net::FormFields fields{{"user_id", core::Configuration::getId()},
                                 {"token", core::Configuration::getToken()},
                                 {"game_id", round.id}};
    const std::optional<VCPBetResult> reply = co_await core::WebRequest::postForm<VCPBetResult>(
        core::Configuration::socketUrl(asked.path("/get_result").toStdString()), fields,
        QStringLiteral("result"));
    // The player changed period while the request was running, so the popup and the history
    // refresh would belong to the wrong screen.
    if (visit != m_visit)
        co_return;
    if (reply) {
        vcpResultdata = *reply;
        bool digit = false;
        const int winning = round.winning.toInt(&digit);
        const QString periodLine = QStringLiteral("Period: ") + QString::fromLatin1(asked.popupName) +
                                   QStringLiteral(" ") + round.id;
        // For a result that is not a number, winning is 0 here, but the colours are used only in
        // the branch that also tests digit.
        const ColourBetCodes::DigitColours colours = ColourBetCodes::digitColours(winning);
        const bool green = colours.colour == ColourBetCodes::Green;
        // This code shows no popup; the routine yields one frame and goes on to refresh the
        // history.
        if (reply->code == 101) {
            co_await engine::WaitForNextFrame();
        } else if (reply->settled() && digit) {
            const bool won = reply->won();
            if (auto* sound = audio())
                won ? sound->playWinSound() : sound->playLoseSound();
            // The panels have parallel sets of labels, the losing set ending in 2, and won picks
            // the set line by line. A new label needs a counterpart in both.
            setText(won ? result : result2, round.winning);
            setText(won ? resulttext : resulttext2, ColourBetCodes::colourWord(winning));
            setText(won ? periodtext : periodtext2, periodLine);
            setText(won ? smallbig : smallbig2, ColourBetCodes::sizeWord(winning));
            if (const engine::Ref<engine::Image>& picture = won ? winimg : looseimg)
                picture->setSprite(green ? greensprite : redsprite);
            if (won) {
                setText(winamounttext, core::CommonUtil::money(reply->win_amount));
                core::CommonUtil::showToast(QStringLiteral("congratulation!! You Won ") +
                                            core::CommonUtil::money(reply->win_amount));
            } else {
                core::CommonUtil::showToast(QStringLiteral("Better Luck Next Time, You Lost ") +
                                            core::CommonUtil::money(reply->diff_amount));
            }
            startRoutine(
                showPopup(won ? winpanel.get() : loosepanel.get(), won ? autoclose.get() : autoclose2.get()));
        }
    }
    // Done with or without a usable reply, since the round is over either way.
    if (histories)
        histories->refreshLastFive();
}

// Shows the panel for 3 seconds in all, counting 3, 2, 1 with a second for each. A missing counter
// label just leaves out the text, while a missing panel ends the routine at once.
engine::Routine CPV_Socket_Manager::showPopup(engine::GameObject* panel, engine::Text* counter) {
    const engine::Ref<engine::GameObject> shown(panel);
    const engine::Ref<engine::Text> label(counter);
    if (!shown)
        co_return;
    shown->setActive(true);
    for (int left = PopupSeconds; left > 0; --left) {
        setText(label, QStringLiteral("AutoClose in ") + QString::number(left) + QStringLiteral(" Seconds"));
        co_await engine::WaitForSeconds(1.0f);
    }
    if (shown)
        shown->setActive(false);
}

// Fetches the player's record after a round and takes the wallet from it. A failed call or a code
// other than 200 leaves the stored and the displayed balance as they were.
engine::Routine CPV_Socket_Manager::profileRefresh() {
    // This screen names the player "user_id" in the profile call, like its other calls.
    const net::FormFields fields{{"fcm", QString()},
                                 {"app_version", QStringLiteral("1")},
                                 {"user_id", core::Configuration::getId()},
                                 {"token", core::Configuration::getToken()}};
    const engine::Task<records::newLogInOutputs> call = core::APIManager::post<records::newLogInOutputs>(
        core::Configuration::adminUrl("/api/User/profile"), fields);
    records::newLogInOutputs reply;
    try {
        reply = co_await call;
    } catch (const engine::TaskError& error) {
        qCWarning(lcCrash) << "profile refresh failed:" << error.message();
        co_return;
    }
    if (reply.code != 200)
        co_return;
    for (const records::UserDatum& user : reply.user_data) {
        // Stored first, because the next line reads the stored wallet for display. With several
        // records, the last one stands.
        store("wallet", user.wallet);
        showBalance(core::CommonUtil::money(core::CommonUtil::storedWallet()));
    }
}

void CPV_Socket_Manager::showBalance(const QString& text) {
    setText(useramount, text);
}

// Chooses the option and opens the stake panel; nothing is sent yet. Unknown codes are refused
// here, before bettype is touched.
void CPV_Socket_Manager::bet(const QString& code) {
    if (!gamestart) {
        core::CommonUtil::showToast(QStringLiteral("Please wait for the round to start"));
        return;
    }
    if (!ColourBetCodes::optionIndex(code)) {
        qCWarning(lcCrash) << "no option has the code" << code;
        return;
    }
    setText(betPopUpBetText, ColourBetCodes::caption(code));
    // Set before the lock checks, so a refused option still becomes bettype. placebet makes the
    // same checks again for that reason among others.
    bettype = code;
    if (bigbutton && code == ColourBetCodes::Small) {
        setShown(betpanel, false);
        core::CommonUtil::showToast(QStringLiteral("You cannot place the bet on Small"));
        return;
    }
    if (smallbutton && code == ColourBetCodes::Big) {
        setShown(betpanel, false);
        core::CommonUtil::showToast(QStringLiteral("You cannot place the bet on Big"));
        return;
    }
    setShown(betpanel, true);
}

// Derives the stake as unit times multiplier, for example 10 x 3 = 30, and updates both displays.
// Code that changes initialAmt or multiPlayerAmout has to call this, or sendBet would send the
// earlier amount.
void CPV_Socket_Manager::refreshStake() {
    betamount = engine::Money::fromWhole(initialAmt) * multiPlayerAmout;
    // Written without notification, so that setting the text does not count as typing and lead
    // back through onChangeText to this method.
    if (betamountmiddle)
        betamountmiddle->setTextWithoutNotify(QString::number(multiPlayerAmout));
    setText(betamountpaneltext,
            QStringLiteral("Total contract money is: ") + core::CommonUtil::money(betamount));
}

void CPV_Socket_Manager::selectamount(int unit) {
    // Takes over a typed multiplier before the unit changes, since refreshStake overwrites the
    // field. With 4 typed and a unit of 50 chosen, the stake becomes 50 x 4 = 200.
    onChangeText();
    initialAmt = unit;
    refreshStake();
}

void CPV_Socket_Manager::plus() {
    multiPlayerAmout += 1;
    refreshStake();
}

void CPV_Socket_Manager::minus() {
    // A stake is a whole number of units: the multiplier stops at 1.
    if (multiPlayerAmout - 1 < 1) {
        qCDebug(lcCrash) << "you don;t have coins";
        return;
    }
    multiPlayerAmout -= 1;
    refreshStake();
}

// Reads the multiplier from the field. Text that is not accepted leaves the last good value, and
// refreshStake writes that back: with a multiplier of 3, typing 0 shows 3 again.
void CPV_Socket_Manager::onChangeText() {
    if (betamountmiddle) {
        const std::optional<int> typed = ColourFormats::multiplier(betamountmiddle->text());
        if (!typed)
            qCDebug(lcCrash) << "a multiplier below 1 or not a whole number is ignored";
        else
            multiPlayerAmout = *typed;
    }
    refreshStake();
}

// Resets all chips to white and then colours the pressed one, so at most one is marked. The chip
// is remembered for the flight animation; the stake itself comes from selectamount. A null
// argument clears the marking but keeps the remembered chip.
void CPV_Socket_Manager::selectButton(engine::Button* pressed) {
    for (const engine::Ref<engine::Button>& chip : m_ContractButton)
        if (chip)
            if (auto* face = chip->getComponent<engine::Image>())
                face->setColor(Qt::white);
    if (!pressed)
        return;
    if (auto* face = pressed->getComponent<engine::Image>())
        face->setColor(SelectedChip);
    m_selectedChip = engine::Ref<engine::Button>(pressed);
}

// Confirms the stake panel. The round and the locks are checked again because they can change
// while the panel is open, for instance when a status after a pause restores a stake on big.
void CPV_Socket_Manager::placebet() {
    if (!gamestart) {
        core::CommonUtil::showToast(QStringLiteral("Please wait for the round to start"));
        return;
    }
    if (bigbutton && bettype == ColourBetCodes::Small) {
        setShown(betpanel, false);
        showNotice(QStringLiteral("You cannot place the bet as you have already place the bet on Big"));
        return;
    }
    if (smallbutton && bettype == ColourBetCodes::Big) {
        setShown(betpanel, false);
        showNotice(QStringLiteral("You cannot place the bet as you have already place the bet on Small"));
        return;
    }
    sendBet();
}

void CPV_Socket_Manager::showNotice(const QString& message) {
    if (!toastimage)
        return;
    if (toastimage->childCount() > 0)
        if (auto* text = toastimage->child(0)->getComponent<engine::Text>())
            text->setText(message);
    toastimage->setActive(true);
    // Stops the earlier hide, so that a second notice gets its full time instead of vanishing with
    // the first.
    stopRoutine(m_notice);
    m_notice = startRoutine(hideAfter(toastimage.get(), float(core::CommonUtil::toastSeconds)));
}

void CPV_Socket_Manager::sendBet() {
    // betamount stays at zero until refreshStake has run once, so this catches a bet placed before
    // an amount was chosen.
    if (!betamount.isPositive()) {
        core::CommonUtil::showToast(QStringLiteral("Please Select Amount"));
        return;
    }
    const CPVGameData* round = currentRound();
    // One bet at a time: a second tap before the reply is ignored without a message.
    if (m_betInFlight || !round || !ColourBetCodes::optionIndex(bettype))
        return;
    // Set before the routine starts, because the routine is what clears it; set afterwards, it
    // could stay on if the call ended at once, and block further bets.
    m_betInFlight = true;
    // Everything the reply will need is copied now, as the player may pick another option, amount,
    // chip or period before it arrives.
    startRoutine(placeBetRoutine({bettype, betamount, m_selectedChip, round->id, m_visit}));
}

// Sends the bet and books the reply in two steps: first the balance, which holds whatever is on
// screen, then the board, if the same round is still open for betting.
engine::Routine CPV_Socket_Manager::placeBetRoutine(BetRequest request) {
    const net::FormFields fields{{"user_id", core::Configuration::getId()},
                                 {"token", core::Configuration::getToken()},
                                 {"game_id", request.round},
                                 {"bet", request.code},
                                 {"amount", request.stake.toText()}};
    const engine::Task<CPTPutBetResponse> call = core::APIManager::postRaw<CPTPutBetResponse>(
        core::Configuration::socketUrl(period().path("/place_bet").toStdString()), fields);
    CPTPutBetResponse reply;
    try {
        reply = co_await call;
    } catch (const engine::TaskError& error) {
        // The flag has to be cleared on this path as well as after a reply, or sendBet would
        // refuse later bets.
        m_betInFlight = false;
        qCWarning(lcCrash) << "bet failed:" << error.message();
        co_return;
    }
    m_betInFlight = false;
    if (reply.code == 200) {
        // The server's figure is stored as it comes; the stake is not subtracted locally. This
        // precedes the check for a stale round, so a late success still updates the wallet.
        core::CommonUtil::storeAmount(QStringLiteral("wallet"), reply.wallet);
        engine::PreferenceStore::save();
    }
    const CPVGameData* round = currentRound();
    // A reply that comes after its round (or period) has gone books its balance and nothing on the board.
    if (request.visit != m_visit || !round || round->id != request.round || !gamestart) {
        if (reply.code == 200)
            showBalance(ColourFormats::shortBalance(core::CommonUtil::storedWallet()));
        else
            core::CommonUtil::showToast(reply.message);
        co_return;
    }
    setShown(betpanel, false);
    if (reply.code != 200) {
        core::CommonUtil::showToast(reply.message);
        co_return;
    }
    if (auto* sound = audio())
        sound->playCoinDrop();
    // sendBet has already checked that this code has an option, so the lookup holds a value.
    const int option = *ColourBetCodes::optionIndex(request.code);
    // Stakes on one option add up within a round: 10 and then 20 show as 30 on the marker.
    totals[option] += request.stake;
    showTotal(option);
    if (request.code == ColourBetCodes::Big)
        bigbutton = true;
    if (request.code == ColourBetCodes::Small)
        smallbutton = true;
    showBalance(ColourFormats::shortBalance(core::CommonUtil::storedWallet()));
    startRoutine(flyChip(request.chip, option));
}

// Flies a copy of the chip to the option's marker, while the original stays in the row. It is
// decoration only: with the chip, the layer or the marker missing, it ends without affecting the
// booked bet.
engine::Routine CPV_Socket_Manager::flyChip(engine::Ref<engine::Button> chip, int option) {
    if (!chip || !flyingChipLayer || option >= int(coins.size()) || !coins[option])
        co_return;
    engine::GameObject* flying = engine::Object::instantiate(*chip->gameObject(), flyingChipLayer.get());
    const engine::Ref<engine::GameObject> copy(flying);
    // The copy is still a button, so it is disabled to keep it from being pressed in flight.
    if (auto* button = flying->getComponent<engine::Button>())
        button->setInteractable(false);
    flying->setName(QStringLiteral("FlyingChip"));
    flying->transform()->setPosition(chip->transform()->position());
    engine::Tweens::move(flying->transform(), coins[option]->transform()->position(), ChipFlightSeconds);
    co_await engine::WaitForSeconds(ChipFlightSeconds);
    // The copy may have gone together with its layer during the flight.
    if (copy)
        engine::Object::destroy(copy.get());
}

// Switches to another period: clears the old one's display and state, replaces the connection,
// then joins the new namespace. Choosing the current or an unknown period does nothing, so the
// socket is not reopened needlessly.
void CPV_Socket_Manager::changetime(int mode) {
    if (mode == gamemode || !colourPeriod(mode))
        return;
    setText(timertext, QStringLiteral("00:00"));
    gamestart = false;
    setShown(putbetanim, false);
    setShown(showwaitanim, true);
    setShown(betpanel, false);
    setShown(fivesecondscountdownpanel, false);
    // Raised before connectPeriod, whose handlers capture the new number. Routines and handlers
    // that hold the old one then drop their work.
    ++m_visit;
    closeSocket(true);
    gameEnded = false;
    // With no round left, onTimer ignores ticks until the new period's first status, so betting
    // cannot open on the old round's id.
    game_data = {};
    clearBoard();
    // Must come before highlightTab and connectPeriod, which both read the period from gamemode.
    gamemode = mode;
    highlightTab();
    connectPeriod();
    if (histories) {
        histories->refreshOpenList();
        histories->refreshLastFive();
    }
}

// Tabs pair with periods by position, so both lists need the same order. A tab beyond the last
// period stays white.
void CPV_Socket_Manager::highlightTab() {
    const std::span<const ColourPeriod> periods = colourPeriods();
    for (std::size_t i = 0; i < tabs.size(); ++i)
        if (tabs[i])
            tabs[i]->setColor(i < periods.size() && periods[i].gamemode == gamemode ? SelectedChip
                                                                                    : Qt::white);
}

// Destroys the connection component together with its handlers. With renew set, a new unopened one
// is added to the same object and connectPeriod has to follow; without it, connection becomes null
// and connectPeriod returns at once.
void CPV_Socket_Manager::closeSocket(bool renew) {
    if (!connection)
        return;
    // Fetched first, because the component cannot be asked for its object once it is destroyed.
    engine::GameObject* root = connection->gameObject();
    engine::Object::destroy(connection.get());
    connection = renew ? root->addComponent<core::SocketConnection>() : nullptr;
}

// Acts on return from a pause only: the connection is rebuilt and the histories are reloaded. The
// period is the same, so m_visit is not raised and a bet still in flight can be booked on its
// round.
void CPV_Socket_Manager::onApplicationPause(bool paused) {
    if (paused)
        return;
    closeSocket(true);
    connectPeriod();
    if (histories) {
        histories->refreshOpenList();
        histories->refreshLastFive();
    }
    // Tells onStatus to rebuild the stakes from the server's record instead of keeping those from
    // before the pause.
    reconnected = true;
    core::AudioSwitches::show(musicToggle.get(), soundToggle.get());
}

void CPV_Socket_Manager::clickedmyhistory() {
    if (histories)
        histories->clickedmyhistory();
}

void CPV_Socket_Manager::clickedgamehistory() {
    if (histories)
        histories->clickedgamehistory();
}

void CPV_Socket_Manager::showDetails(const QString& betid) {
    if (histories)
        histories->detailHistory(betid);
}

void CPV_Socket_Manager::setLandscape() {
    engine::Platform::instance().setOrientation(engine::Platform::Orientation::LandscapeLeft);
}

void CPV_Socket_Manager::leaveGame() {
    closeSocket(false);
    // Ends waiting routines, so no popup or countdown resumes while the home screen is being
    // opened.
    stopAllRoutines();
    setLandscape();
    core::SceneLoader::openHome();
}

void CPV_Socket_Manager::disconnect() {
    closeSocket(false);
    core::AudioManager::stopAudio();
    setLandscape();
    core::SceneLoader::openHome();
}

// The flag is raised in openAddCash, so further taps do nothing until a failed fetch lowers it.
void CPV_Socket_Manager::setaddcash() {
    if (m_addCashOpening)
        return;
    store("addcash", QStringLiteral("true"));
    startRoutine(openAddCash());
}

engine::Routine CPV_Socket_Manager::openAddCash() {
    // The add-cash screen is the wallet's downloadable scene, fetched first when it is not here yet; the
    // round stays live until it can open.
    m_addCashOpening = true;
    const QString key = QStringLiteral("AddCash");
    // Shared with the predicate below, which keeps the fetch alive for as long as it is being
    // polled.
    auto fetch = std::make_shared<core::BundleFetch>(key);
    auto ended = [fetch] { return fetch->poll(); };
    co_await engine::WaitUntil(ended);
    if (!fetch->succeeded()) {
        // Lowered so that the player can try again. On success it stays raised, which ignores more
        // taps while the scene opens.
        m_addCashOpening = false;
        core::CommonUtil::showToast(QStringLiteral("Download failed, please try again"));
        co_return;
    }
    closeSocket(false);
    setLandscape();
    core::SceneLoader::openDownloadable(key);
}

// The preference is written before the scene is loaded, so it is already there when the next scene
// starts.
void CPV_Socket_Manager::setwithdraw() {
    store("withdraw", QStringLiteral("true"));
    closeSocket(false);
    setLandscape();
    if (auto* loader = core::SceneLoader::instance())
        loader->loadScene(QStringLiteral("OPTHomePage"));
}

void CPV_Socket_Manager::onMusicToggleChanged(bool on) {
    core::AudioSwitches::setMusic(on);
}

void CPV_Socket_Manager::onSoundToggleChanged(bool on) {
    core::AudioSwitches::setSound(on);
}

} // namespace crash
