/*
 * Turns the server's pushes into what the crash game screen shows, and passes the screen's
 * controls on to the two bet panels. start() fills in the profile, registers the push handlers,
 * opens the socket and sets the opening stakes; after that the pushes lead. A valid take-off push
 * is kept in gameData, from which takeOff() starts the payout routine and an end timer, while the
 * multiplier label waits for runMultiplierLabel(). The flight therefore ends on the client's own
 * timer, and the crash push separately handles sound and the panels' blast step. The routine
 * handles are shared state: a new take-off must stop the old routines before it starts its own.
 */
#include "crash/aviator/AviatorManager.h"

#include "account/SpriteManager.h"
#include "core/audio/AudioManager.h"
#include "core/audio/AudioSwitches.h"
#include "core/config/Configuration.h"
#include "core/network/APIManager.h"
#include "core/scenes/SceneLoader.h"
#include "core/ui/CommonUtil.h"
#include "crash/Log.h"
#include "crash/aviator/AviatorBetPanel.h"
#include "crash/aviator/FlightCurve.h"
#include "crash/aviator/YAxisMovement.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RoutineWaits.h"
#include "engine/scene/TaskError.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "net/JsonReader.h"
#include "records/CoreRecords.h"

#include <algorithm>

namespace crash {

namespace {

// The background's run while a round id is current: from the right edge far to the left over two minutes.
constexpr float BgScrollStart = 1145.0f;
// The run covers 1145 + 5200 = 6345 units, about 53 units a second over the 120 seconds.
constexpr float BgScrollEnd = -5200.0f;
constexpr float BgScrollSeconds = 120.0f;

// Looked up afresh at each use; the result can be null, so callers test it before playing
// anything.
core::AudioManager* audio() {
    return core::AudioManager::instance();
}

// A push's first argument as text, whether the server sent it as text or as a number.
std::optional<QString> textArgument(const core::SocketConnection::Args& args) {
    if (args.empty())
        return std::nullopt;
    const records::Json& value = args.front();
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    // Integers are tested before numbers in general, because is_number() is true for them too. As
    // a double, 12345678 would come out as "1.23457e+07", which is useless as a round id.
    if (value.is_number_integer())
        return QString::number(value.get<long long>());
    if (value.is_number())
        return QString::number(value.get<double>());
    // Null, booleans, arrays and objects have no text form here; the callers log the push and drop
    // it.
    return std::nullopt;
}

// The take-off payload: an object (or the JSON text of one).
std::optional<AviatorGameData> gamePayload(const core::SocketConnection::Args& args) {
    if (args.empty())
        return std::nullopt;
    // A copy, because text that holds JSON is replaced below by the value parsed from it.
    records::Json value = args.front();
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        std::optional<records::Json> parsed = net::JsonReader::parse(text.data(), text.size());
        if (!parsed)
            return std::nullopt;
        value = std::move(*parsed);
    }
    if (!value.is_object())
        return std::nullopt;
    return value.get<AviatorGameData>();
}

} // namespace

void AviatorManager::declareFields(engine::FieldList& fields) {
    engine::Component::declareFields(fields);
    fields.ref("connection", connection);
    fields.ref("panel1", panel1);
    fields.ref("panel2", panel2);
    fields.ref("amount", amount);
    fields.ref("intoValue", intoValue);
    fields.ref("waitingText", waitingText);
    fields.ref("planeWait", planeWait);
    fields.ref("countdownImage", countdownImage);
    fields.ref("bgScroll", bgScroll);
    fields.ref("yAxisObject", yAxisObject);
    fields.ref("userProfilePic", userProfilePic);
    fields.ref("userWalletText", userWalletText);
    fields.ref("userNameText", userNameText);
    fields.ref("soundToggle", soundToggle);
    fields.ref("audioListenerAviator", audioListenerAviator);
    fields.ref("musicToggle", musicToggle);
    fields.value("gameId", gameId);
    fields.value("time", time);
    fields.value("gameStart", gameStart);
    fields.value("isFlyStart", isFlyStart);
    fields.value("flightUnderWay", m_flightUnderWay);
}

void AviatorManager::start() {
    if (userNameText)
        userNameText->setText(core::Configuration::getName());
    if (userWalletText)
        userWalletText->setText(core::CommonUtil::money(core::CommonUtil::storedWallet()));
    if (auto* pictures = account::SpriteManager::instance(); pictures && userProfilePic)
        userProfilePic->setSprite(pictures->profile_image);
    connectSocket();

    // show() runs before listen(), so whatever it does to the toggles happens before this screen's
    // handlers are attached.
    core::AudioSwitches::show(musicToggle.get(), soundToggle.get());
    core::AudioSwitches::listen(musicToggle.get(), soundToggle.get(), this,
                                &AviatorManager::onMusicToggleChanged, &AviatorManager::onSoundToggleChanged);
    // The opening stakes match the values the scene builder gives the panels' constructors: 1000
    // for the second, 10 for the first.
    fixedAmountSecond(1000);
    fixedAmount(10);

    // Climbs to the topmost object because the buttons sit beside this controller under the
    // canvas, not below it. A button created after this loop gets no click sound from here.
    engine::GameObject* root = gameObject();
    while (root->parent())
        root = root->parent();
    for (engine::Button* button : root->getComponentsInChildren<engine::Button>(true))
        button->onClick.addListener([] {
            if (auto* sound = audio())
                sound->buttonClick();
        });
}

// The background tween lasts two minutes, so the screen can close while it still runs; it is
// killed here because it works on this screen's transform.
void AviatorManager::onDestroy() {
    engine::Tweens::kill(bgScroll ? bgScroll->transform() : nullptr);
}

// Every handler is registered before the namespace is opened, so that neither the connect event
// nor an early push can arrive unheard. Without a connection nothing is registered and no round
// reaches the screen.
void AviatorManager::connectSocket() {
    if (!connection)
        return;
    const QString nsp = customNamespace;
    connection->on(nsp, QStringLiteral("connect"), this, [this](const auto&) { onConnected(); });
    connection->on(nsp, QStringLiteral("next_game_id"), this,
                   [this](const auto& args) { onNextGameId(args); });
    connection->on(nsp, QStringLiteral("aviator_timer"), this,
                   [this](const auto& args) { onGetAviatorTimer(args); });
    connection->on(nsp, QStringLiteral("Game"), this, [this](const auto& args) { onNewMessage(args); });
    connection->on(nsp, QStringLiteral("Blast"), this, [this](const auto&) { onGetAviatorBlast(); });
    connection->socket(nsp)->open();
}

// Announces the client with an event named "Game". The server's take-off push has the same name
// but travels the other way and ends in onNewMessage().
void AviatorManager::onConnected() {
    invoke = true;
    if (connection)
        connection->socket(customNamespace)->emitEvent(QStringLiteral("Game"), "Game");
}

void AviatorManager::onNextGameId(const core::SocketConnection::Args& args) {
    const std::optional<QString> id = textArgument(args);
    if (!id || id->isEmpty()) {
        qCWarning(lcCrash) << "a round id that is not text is ignored";
        return;
    }
    // Each accepted id restarts the background, even one equal to the current id, since the two
    // are not compared.
    scrollBackground();
    gameId = *id;
}

void AviatorManager::scrollBackground() {
    if (!bgScroll)
        return;
    engine::Transform* transform = bgScroll->transform();
    // The previous run must stop before the position is reset, or two tweens would pull the same
    // x. Only x is reset; y and z keep their values.
    engine::Tweens::kill(transform);
    QVector3D position = transform->localPosition();
    position.setX(BgScrollStart);
    transform->setLocalPosition(position);
    engine::Tweens::localMoveX(transform, BgScrollEnd, BgScrollSeconds);
}

void AviatorManager::onGetAviatorTimer(const core::SocketConnection::Args& args) {
    const std::optional<QString> seconds = textArgument(args);
    if (!seconds) {
        qCWarning(lcCrash) << "a countdown that is not text is ignored";
        return;
    }
    time = *seconds;
    // The text is kept even during a flight, but the picture waits until gameStart is false. A
    // countdown of "5" gives index 4; text that is not a number converts to 0 and gives -1, which
    // showCountdown() raises to 0.
    if (!gameStart)
        showCountdown(int(time.toDouble()) - 1);
}

void AviatorManager::showCountdown(int index) {
    showWait = true;
    // Negative values are raised to 0 while still signed, because converted directly they would
    // become huge and select the last picture. With ten pictures, index -1 shows entry 0 and index
    // 14 shows entry 9. The empty check also keeps size() - 1 from wrapping around.
    if (countdownImage && !countdownSprite.empty())
        countdownImage->setSprite(countdownSprite[std::clamp<std::size_t>(std::size_t(std::max(index, 0)), 0,
                                                                          countdownSprite.size() - 1)]);
    showWaiting(true);
}

void AviatorManager::showWaiting(bool shown) {
    for (const engine::Ref<engine::GameObject>& object : {waitingText, planeWait})
        if (object)
            object->setActive(shown);
}

void AviatorManager::onNewMessage(const core::SocketConnection::Args& args) {
    const std::optional<AviatorGameData> flight = gamePayload(args);
    if (!flight) {
        qCWarning(lcCrash) << "a take-off that is not an object is ignored";
        return;
    }
    // Replaced only by a payload that was read successfully, so a rejected push leaves the last
    // flight's data and the running routines alone.
    gameData = *flight;
    takeOff();
}

void AviatorManager::takeOff() {
    // Routines of an earlier flight may still be running. A leftover end timer would finish the
    // new flight too early, and a leftover payout would write over the new multiplier.
    stopRoutine(m_payout);
    stopRoutine(m_label);
    stopRoutine(m_flightEnd);
    ++m_flightNumber;
    m_flightUnderWay = true;
    isFlyStart = true;
    gameStart = true;
    showWaiting(false);
    if (auto* sound = audio())
        sound->planeTakeOff();
    // The panels are told after the flags and the flight number are set, so a panel that asks the
    // manager during this step sees the new flight.
    eachPanel(&AviatorBetPanel::takeOff);
    if (gameData.sec > 0.0) {
        m_payout = startRoutine(payoutRoutine(gameData));
        m_flightEnd = startRoutine(flightEnd(float(gameData.sec)));
        return;
    }
    // The round is already over.
    burstFromServer();
    nextGame();
    // Cleared at once on this path, so the next countdown push may show its picture again.
    gameStart = false;
}

// Panel 1 goes first, and a panel that is not set is skipped.
void AviatorManager::eachPanel(void (AviatorBetPanel::*step)()) {
    for (const engine::Ref<AviatorBetPanel>& panel : {panel1, panel2})
        if (panel)
            (panel.get()->*step)();
}

// Takes the flight by value: a coroutine outlives the call that starts it, and gameData may be
// replaced meanwhile.
engine::Routine AviatorManager::payoutRoutine(AviatorGameData flight) {
    double elapsed = 0.0;
    while (elapsed < flight.sec) {
        // Time is added before the value is shown, so the last pass can lie past the end. With sec
        // 2 and frames of 0.6 seconds the values are taken at 0.6, 1.2, 1.8 and 2.4.
        elapsed += engine::Time::deltaTime();
        const double multiplier = FlightCurve::multiplierAt(flight.time, flight.sec, elapsed);
        for (const engine::Ref<AviatorBetPanel>& panel : {panel1, panel2})
            if (panel)
                panel->showPayout(multiplier);
        co_await engine::WaitForNextFrame();
    }
}

// The label's time counts from this call and not from takeOff(), and calling it again restarts the
// count from zero.
void AviatorManager::runMultiplierLabel() {
    stopRoutine(m_label);
    m_label = startRoutine(multiplierLabelRoutine(gameData));
}

engine::Routine AviatorManager::multiplierLabelRoutine(AviatorGameData flight) {
    // The label's parent is built inactive, so it has to be switched on before the text can be
    // seen.
    if (amount && amount->gameObject()->parent())
        amount->gameObject()->parent()->setActive(true);
    double elapsed = 0.0;
    while (elapsed < flight.sec) {
        elapsed += engine::Time::deltaTime();
        if (amount)
            amount->setText(
                FlightCurve::multiplierText(FlightCurve::multiplierAt(flight.time, flight.sec, elapsed)));
        co_await engine::WaitForNextFrame();
    }
}

// Waits for the announced length of the flight, whether or not the crash push has arrived. The
// flight still counts as under way during the burst; nextGame() clears that afterwards.
engine::Routine AviatorManager::flightEnd(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    burstFromServer();
    nextGame();
}

void AviatorManager::burstFromServer() {
    hideIntoValue();
    if (yAxisObject)
        yAxisObject->burstanim();
}

void AviatorManager::nextGame() {
    // Cleared before the panels' last step, so flightUnderWay() is already false when endOfRound()
    // runs.
    m_flightUnderWay = false;
    eachPanel(&AviatorBetPanel::endOfRound);
}

void AviatorManager::onGetAviatorBlast() {
    // From here on, switching the sound on no longer replays the take-off clip.
    isFlyStart = false;
    // The running effect is stopped before the crash clip starts; the other way round, the stop
    // could silence the crash.
    if (auto* sound = audio())
        sound->stopEffect();
    if (audioListenerAviator)
        audioListenerAviator->setEnabled(true);
    eachPanel(&AviatorBetPanel::blast);
    if (auto* sound = audio())
        sound->planeCrash();
}

void AviatorManager::hideIntoValue() {
    if (intoValue)
        intoValue->setActive(false);
}

void AviatorManager::updateData() {
    startRoutine(balanceRefresh());
}

engine::Routine AviatorManager::balanceRefresh() {
    const net::FormFields fields{{"user_id", core::Configuration::getId()},
                                 {"token", core::Configuration::getToken()}};
    const engine::Task<records::Wallet> call =
        core::APIManager::post<records::Wallet>(core::Configuration::adminUrl("/api/User/wallet"), fields);
    records::Wallet reply;
    // A failed call or a refused reply leaves both the stored balance and the labels as they were.
    try {
        reply = co_await call;
    } catch (const engine::TaskError& error) {
        qCWarning(lcCrash) << "balance refresh failed:" << error.message();
        co_return;
    }
    if (reply.code != 200) {
        qCWarning(lcCrash) << "balance refresh refused:" << reply.message;
        co_return;
    }
    // A successful reply may lack the balance; the old one then stays, rather than a zero being
    // stored and shown.
    if (!reply.wallet)
        co_return;
    core::CommonUtil::storeAmount(QStringLiteral("wallet"), reply.wallet);
    engine::PreferenceStore::save();
    const QString shown = core::CommonUtil::money(*reply.wallet);
    if (userWalletText)
        userWalletText->setText(shown);
    for (const engine::Ref<AviatorBetPanel>& panel : {panel1, panel2})
        if (panel && panel->coinsText)
            panel->coinsText->setText(shown);
}

// The control handlers from here on each serve one panel: names ending in 2 or Second go to
// panel2, the rest to panel1, and a panel that is not set makes the call do nothing.
void AviatorManager::putBetButton() {
    if (panel1)
        panel1->putBet();
}
void AviatorManager::putBetButton2() {
    if (panel2)
        panel2->putBet();
}
void AviatorManager::cancelBetButton() {
    if (panel1)
        panel1->cancelBet();
}
void AviatorManager::cancelBetButton2() {
    if (panel2)
        panel2->cancelBet();
}
void AviatorManager::redeemButton() {
    if (panel1)
        panel1->redeemBet();
}
void AviatorManager::redeemButton2() {
    if (panel2)
        panel2->redeemBet();
}
void AviatorManager::plus() {
    if (panel1)
        panel1->plus();
}
void AviatorManager::plusSecond() {
    if (panel2)
        panel2->plus();
}
void AviatorManager::minus(int) {
    if (panel1)
        panel1->minus();
}
void AviatorManager::minusSecond(int) {
    if (panel2)
        panel2->minus();
}
void AviatorManager::fixedAmount(int value) {
    if (panel1)
        panel1->fixedAmount(value);
}
void AviatorManager::fixedAmountSecond(int value) {
    if (panel2)
        panel2->fixedAmount(value);
}

void AviatorManager::onMusicToggleChanged(bool on) {
    core::AudioSwitches::setMusic(on);
}

// Sound switched on mid-flight picks up the take-off clip again.
void AviatorManager::onSoundToggleChanged(bool on) {
    core::AudioSwitches::setSound(on);
    if (auto* sound = audio(); sound && on && isFlyStart)
        sound->planeTakeOff();
}

// The namespace is closed and the effect stopped before the home screen is opened, while this
// screen's objects are still in place.
void AviatorManager::disconnect() {
    if (connection)
        connection->socket(customNamespace)->close();
    if (auto* sound = audio())
        sound->stopEffect();
    core::SceneLoader::openHome();
}

// Stops the flight's routines and also a balance refresh that is still waiting for its reply. The
// socket stays open; closing it is left to disconnect().
void AviatorManager::callLeaveTable() {
    stopAllRoutines();
}

void AviatorManager::showToastMessage(const QString& message) {
    core::CommonUtil::showToast(message);
}

} // namespace crash
