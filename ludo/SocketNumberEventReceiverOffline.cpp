/*
 * Switches the scene between a local table and a server-driven one, and turns the server's JSON
 * events into calls on the latter. ReciveData parses a text, looks up its "en" name and passes the
 * matching record to m_online, whichever table is on show; callbacks tell the owner about the
 * connection, the user's own leaving and the result. view() picks the table by m_isOnline, and
 * update() follows the same flag, so only the chosen table advances in time.
 */
#include "ludo/SocketNumberEventReceiverOffline.h"

#include "engine/platform/RandomSource.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/Time.h"
#include "ludo/Log.h"
#include "ludo/online/LudoNumberEventList.h"
#include "net/JsonReader.h"

#include <QStringList>

namespace ludo {

// m_table is built from m_preferences and m_settings, so both must stay declared before it in the
// class.
SocketNumberEventReceiverOffline::SocketNumberEventReceiverOffline(ludo::LudoTableSettings settings)
    : m_settings(std::move(settings)),
      m_table(std::make_unique<ludo::LudoTable>(engine::RandomSource::shared(), m_preferences, m_settings)) {}

// The callbacks, the online table and the online flag are not copied: a copy starts offline, and
// its owner must set the callbacks again.
SocketNumberEventReceiverOffline::SocketNumberEventReceiverOffline(
    const SocketNumberEventReceiverOffline& other)
    : Cloneable(other), m_settings(other.m_settings),
      m_table(std::make_unique<ludo::LudoTable>(engine::RandomSource::shared(), m_preferences, m_settings)) {}

namespace {

QString phaseName(LudoTableView::Phase phase) {
    switch (phase) {
    case LudoTableView::Phase::Idle:
        return QStringLiteral("Idle");
    case LudoTableView::Phase::Countdown:
        return QStringLiteral("Countdown");
    case LudoTableView::Phase::Playing:
        return QStringLiteral("Playing");
    case LudoTableView::Phase::AwaitingRoll:
        return QStringLiteral("AwaitingRoll");
    case LudoTableView::Phase::AwaitingChoice:
        return QStringLiteral("AwaitingChoice");
    case LudoTableView::Phase::TieBreak:
        return QStringLiteral("TieBreak");
    case LudoTableView::Phase::Finished:
        return QStringLiteral("Finished");
    }
    return {};
}

// A missing or non-object payload becomes a default record, so the handlers below still run, with
// default values.
template <typename T> T recordOf(const records::Json& json) {
    return json.is_object() ? json.get<T>() : T{};
}

} // namespace

LudoTableView& SocketNumberEventReceiverOffline::view() {
    if (m_isOnline)
        return m_online;
    return *m_table;
}

void SocketNumberEventReceiverOffline::ReciveData(const QString& json) {
    const QByteArray text = json.toUtf8();
    const std::optional<records::Json> message =
        net::JsonReader::parse(text.constData(), std::size_t(text.size()));
    // The default iterator only fills the variable when there is no object to search; the test
    // below short-circuits before comparing it.
    const auto en = message && message->is_object() ? message->find("en") : records::Json::const_iterator{};
    if (!message || !message->is_object() || en == message->end() || !en->is_string()) {
        qCWarning(lcLudo) << "Ignored a table event that does not read:" << json.size() << "characters";
        return;
    }
    const QString name = QString::fromStdString(en->get<std::string>());
    const std::optional<LudoNumberEventList> event = eventFromName(name);
    if (!event) {
        qCWarning(lcLudo).noquote() << "Ignored the unknown table event" << name;
        return;
    }
    qCInfo(lcLudo).noquote() << name + QStringLiteral(" || On Response : ");
    const records::Json& whole = *message;
    // A missing "data" gives null here; events that carry their fields at the top level read whole
    // instead.
    const records::Json data = whole.contains("data") ? whole["data"] : records::Json();
    switch (*event) {
    case LudoNumberEventList::CONNECTION_SUCCESS:
        if (onConnectionSuccess)
            onConnectionSuccess();
        break;
    case LudoNumberEventList::JOIN_TABLE:
        m_online.JoinTable(recordOf<JoinTableResponseData>(data));
        break;
    // Same record type as MAIN_GAME_TIMER_START but another place: this one reads the event
    // itself, that one its "data".
    case LudoNumberEventList::GAME_TIMER_START:
        m_online.GameTimerStart(recordOf<GameMainTimerData>(whole).waitingTimer);
        break;
    case LudoNumberEventList::MAIN_GAME_TIMER_START:
        m_online.MainTimer(recordOf<GameMainTimerData>(data).waitingTimer);
        break;
    case LudoNumberEventList::USER_TURN_START:
        m_online.UserTurnStart(recordOf<UserTimeStartData>(whole));
        break;
    case LudoNumberEventList::DICE_ANIMATION_STARTED:
        m_online.DiceAnimationStarted(recordOf<DiceAnimationData>(data));
        break;
    case LudoNumberEventList::MOVE_TOKEN:
        m_online.TokenMoved(recordOf<TokenMoveData>(whole));
        break;
    case LudoNumberEventList::SCORE_CHECK:
        m_online.ScoreCheck(recordOf<ScoreViewResData>(data));
        break;
    case LudoNumberEventList::TURN_MISSED:
        m_online.TurnMiss(recordOf<TurnMissData>(data));
        break;
    case LudoNumberEventList::USER_EXTRA_TIME_START:
        m_online.ExtraTimer(recordOf<ExtraTimeData>(data));
        break;
    case LudoNumberEventList::LEAVE_TABLE: {
        // The table handles the leave first; onOwnLeave then runs only if LeaveTable returned true
        // and the seat is the user's own, so another player's leaving does not trigger it.
        const LeaveTableEventData leave = recordOf<LeaveTableEventData>(data);
        if (m_online.LeaveTable(leave) && leave.playerSeatIndex == m_online.ownSeat() && onOwnLeave)
            onOwnLeave();
        break;
    }
    case LudoNumberEventList::ALERT_POPUP:
        m_online.Alert(recordOf<AlertMessageData>(whole).message);
        break;
    case LudoNumberEventList::SHOW_POPUP: {
        const PopUpData popup = recordOf<PopUpData>(data);
        if (popup.popupType == QStringLiteral("topToastPopup") ||
            popup.popupType == QStringLiteral("toastPopup"))
            m_online.Toast(popup.message);
        else if (popup.popupType == QStringLiteral("commonPopup"))
            m_online.CommonPopup(popup);
        else
            qCWarning(lcLudo).noquote() << "Ignored a popup of type" << popup.popupType;
        break;
    }
    // The callback depends on BattleFinish returning true, so a result the table turns down does
    // not reach the owner.
    case LudoNumberEventList::BATTLE_FINISH:
        if (m_online.BattleFinish(recordOf<BattleFinishData>(whole)) && onBattleFinish)
            onBattleFinish();
        break;
    case LudoNumberEventList::EMOJI:
        qCInfo(lcLudo) << "Emoji Added => ";
        // The payload is looked up under "Data" with a capital D, so the data taken above does not
        // serve here.
        m_online.Emoji(recordOf<EmojiResponseData>(whole.contains("Data") ? whole["Data"] : records::Json()));
        break;
    // Names that eventFromName knows but that have no case above are dropped without a log line.
    default:
        break;
    }
}

// The getters go through view() when called, so they follow setOnline(). They hold this and must
// not be called once the component is gone.
void SocketNumberEventReceiverOffline::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    // What the game waits for, so a driver of the screen knows what to tap.
    fields.value("phase", [this] { return phaseName(view().phase()); });
    fields.value("userStartIndex", [this] { return view().currentSeat(); });
    fields.value("diceValue", [this] { return view().diceValue(); });
    fields.value("selectableTokens", [this] {
        QStringList tokens;
        for (int token : view().selectableTokens())
            tokens << QString::number(token);
        return tokens;
    });
    fields.value("online", m_isOnline);
}

// The online table runs on unscaled time, so slowing the scene's time scale does not hold back its
// timers; the local game follows that scale.
void SocketNumberEventReceiverOffline::update() {
    if (m_isOnline)
        m_online.update(engine::Time::unscaledDeltaTime());
    else
        m_table->update(engine::Time::deltaTime());
}

} // namespace ludo
