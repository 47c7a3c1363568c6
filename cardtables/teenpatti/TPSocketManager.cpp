/*
 * Runs a watched table from joining to leaving. openTable() draws the player's own seat from
 * stored data and opens the socket; the connection then emits "get-table", whose reply supplies
 * TableID. A "trigger" event starts a status call, and its reply redraws pot, boot and seats
 * through showTableUsers(), while "timer" events only update the seconds that the seats'
 * TPChaalSlider components read. Every way out passes through closeTable(), whose m_left flag
 * makes late events and replies harmless to the seats and is not cleared again.
 */
#include "cardtables/teenpatti/TPSocketManager.h"

#include "cardtables/Log.h"
#include "cardtables/teenpatti/TPChaalSlider.h"
#include "cardtables/teenpatti/TeenPattiRules.h"
#include "core/config/Configuration.h"
#include "core/network/Endpoints.h"
#include "core/network/SocketConnection.h"
#include "core/network/WebRequest.h"
#include "core/scenes/SceneLoader.h"
#include "core/ui/CommonUtil.h"
#include "engine/format/Format.h"
#include "engine/scene/Engine.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RoutineWaits.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/SocketIoManager.h"

#include <algorithm>
#include <utility>

namespace cardtables {

namespace {

using Args = core::SocketConnection::Args;

// The seat view's parts, by their place among its children.
enum SeatPart { Player = 0, Waiting = 1, Cards = 2, Empty = 4 };

// A seat view with too few children is left as it is instead of being indexed out of range.
void showPart(engine::GameObject* seat, SeatPart part, bool shown) {
    const std::vector<engine::GameObject*> children = seat->children();
    if (size_t(part) < children.size())
        children[size_t(part)]->setActive(shown);
}

// Names, wallets and pictures may be shorter than profiles; a missing entry gives null, which
// callers test for.
template <class T> T* at(const std::vector<engine::Ref<T>>& list, size_t index) {
    return index < list.size() ? list[index].get() : nullptr;
}

} // namespace

void TPSocketManager::openTable() {
    // Without a socket the call returns before m_opened is set, so a later call can still open the
    // table.
    if (m_opened || !socket)
        return;
    m_opened = true;
    // Sized before the first showSeat(), which skips the picture of an index beyond m_pictures.
    m_pictures.resize(profiles.size());
    for (size_t i = 0; i < profiles.size(); ++i)
        if (engine::GameObject* seat = profiles[i].get()) {
            showPart(seat, Cards, false);
            // The seat's timer reads chaaltimer through this pointer and draws no seconds until it
            // is set.
            if (auto* timer = seat->getComponent<TPChaalSlider>())
                timer->obj = this;
            // Until the first status the others' seats read as empty.
            showSeat(i, nullptr);
        }
    // The player's seat is filled from the stored profile, so it does not wait for the first
    // status reply.
    if (engine::GameObject* own = at(profiles, 0)) {
        showPart(own, Player, true);
        showPart(own, Waiting, false);
        TPUserData row;
        row.user_id = core::Configuration::getId();
        row.name = core::Configuration::getName();
        row.wallet = core::CommonUtil::storedWallet();
        row.profile_pic = core::Configuration::getProfilePic();
        showSeat(0, &row);
    }
    registerHandlers();
}

// Handlers are attached before the namespace is opened at the end, so the "connect" that triggers
// the join cannot come before its listener.
void TPSocketManager::registerHandlers() {
    const QString nsp = QString::fromLatin1(name_space);
    // Binds an event to a member function that takes the payload as text; passing this as the
    // context ties the listener to the manager.
    const auto handle = [this, nsp](const char* event, void (TPSocketManager::*handler)(const QString&)) {
        socket->on(nsp, QString::fromLatin1(event), this, [this, handler](const Args& args) {
            (this->*handler)(core::SocketConnection::payloadOf(args));
        });
    };
    // The join is sent from here, not from openTable(), so it goes out on every "connect", a
    // repeated one included.
    socket->on(nsp, QStringLiteral("connect"), this, [this](const Args&) { GetTable(); });
    socket->on(nsp, QStringLiteral("disconnect"), this,
               [](const Args&) { qCInfo(lcCardTables) << "The reduced table's connection closed"; });
    handle("timer", &TPSocketManager::onTimer);
    handle("get-table", &TPSocketManager::onGetTable);
    handle("trigger", &TPSocketManager::onTrigger);
    socket->socket(nsp)->open();
}

void TPSocketManager::GetTable() {
    if (m_left)
        return;
    // The boot comes from the "Gettpboot" preference, which TeenPattiGetTable stores before it
    // opens this table.
    const TPTableData join{core::Configuration::getId(), core::Configuration::getToken(),
                           core::Configuration::get("Gettpboot")};
    qCInfo(lcCardTables).noquote() << "emit get-table, boot" << join.boot_value;
    socket->socket(QString::fromLatin1(name_space))->emitEvent(QStringLiteral("get-table"), join);
}

QString TPSocketManager::countdownText(int seconds) {
    return QStringLiteral("Turn ") + engine::Format::clock(seconds);
}

void TPSocketManager::onTimer(const QString& payload) {
    bool ok = false;
    // "12" and " 12 " both give 12; an empty or non-numeric payload fails and leaves the last
    // seconds standing.
    const int seconds = payload.trimmed().toInt(&ok);
    if (!ok) {
        qCWarning(lcCardTables) << "A timer that is not a number is ignored";
        return;
    }
    chaaltimer = seconds;
    if (sockettimertext) {
        sockettimertext->setText(countdownText(seconds));
        // The text's parent is activated, not the text alone, because the countdown node with its
        // plate starts hidden.
        sockettimertext->gameObject()->parent()->setActive(true);
    }
}

void TPSocketManager::onGetTable(const QString& payload) {
    response = records::parse<ApiResponse>(payload.toStdString());
    if (!response || m_left)
        return;
    // A reply with this code shows the server's message, then goes home after leaveDelay, 1.5
    // seconds, so that it can be read.
    if (response->code == 406) {
        showtoastmessage(response->message);
        startRoutine(leaveAfter(leaveDelay));
        return;
    }
    // front() on an empty list is undefined, so a reply without rows stops here and TableID keeps
    // its value.
    if (response->table_data.empty()) {
        qCWarning(lcCardTables) << "A table reply without a seat is ignored, code" << response->code;
        return;
    }
    TableID = response->table_data.front().table_id;
}

void TPSocketManager::onTrigger(const QString& payload) {
    // The text "call_status" and an empty payload only ask for a refresh. Anything else is taken
    // as the new game id, which has to be stored before the status call builds its form.
    if (payload != QLatin1String("call_status") && !payload.isEmpty())
        gameID = payload;
    API_CALL_status();
}

void TPSocketManager::API_CALL_status() {
    // The raised count becomes this call's number. If call 4 is still waiting when call 5 starts,
    // the count is 5 and the reply to 4 is dropped, even if it arrives last.
    if (!m_left)
        startRoutine(statusCall(++m_statusRequests));
}

engine::Routine TPSocketManager::statusCall(int request) {
    const net::FormFields form{{QStringLiteral("user_id"), core::Configuration::getId()},
                               {QStringLiteral("table_id"), TableID},
                               {QStringLiteral("game_id"), gameID},
                               {QStringLiteral("token"), core::Configuration::getToken()}};
    const engine::Task<std::optional<TPGameResponseData>> call =
        core::WebRequest::postForm<TPGameResponseData>(
            core::Configuration::url(core::Endpoints::GameTeenPattiStatus), form, QStringLiteral("Error"));
    const std::optional<TPGameResponseData> reply = co_await call;
    // A reply a later call has overtaken describes an older table.
    if (!reply || m_left || request != m_statusRequests)
        co_return;
    TPresponseData = reply;
    showTableUsers(*reply);
}

void TPSocketManager::showTableUsers(const TPGameResponseData& reply) {
    const QString own = core::Configuration::getId();
    // The player's own row decides whether the table is still theirs; an empty user list therefore
    // counts as having been removed.
    if (std::none_of(reply.table_users.begin(), reply.table_users.end(),
                     [&](const TPUserData& row) { return row.user_id == own; })) {
        qCInfo(lcCardTables) << "The table no longer lists the player";
        // closeTable() is true only for the first caller, so the scene is not loaded a second time
        // when home() got there before.
        if (closeTable())
            engine::Engine::instance().scenes().loadSceneAsync(QStringLiteral("OPTHomePage"));
        return;
    }
    if (pottext)
        pottext->setText(QStringLiteral("Pot ") + core::CommonUtil::money(reply.game_amount));
    if (boottext)
        boottext->setText(QStringLiteral("Boot ") + core::CommonUtil::money(reply.table_detail.boot_value));
    // Kept in a member because showSeat() is handed pointers into it.
    placementdata = TeenPattiRules::ownFirst(reply.table_users, own);
    // With five seats and three rows, seats 3 and 4 get null and read as empty; rows beyond the
    // last seat are not drawn.
    for (size_t i = 0; i < profiles.size(); ++i)
        showSeat(i, i < placementdata.size() ? &placementdata[i] : nullptr);
}

// Draws one seat, either from its row or as empty. A null row and a row with user id "0" both mean
// that nobody sits there.
void TPSocketManager::showSeat(size_t index, const TPUserData* row) {
    engine::GameObject* seat = at(profiles, index);
    if (!seat)
        return;
    auto* timer = seat->getComponent<TPChaalSlider>();
    const bool taken = row && row->user_id != QLatin1String("0");
    showPart(seat, Player, taken);
    showPart(seat, Empty, !taken);
    // The waiting marker is only ever hidden here; a taken seat keeps whatever state it had.
    if (!taken)
        showPart(seat, Waiting, false);
    if (timer) {
        timer->setEnabled(taken);
        timer->id = taken ? row->user_id : QStringLiteral("0");
    }
    engine::Text* name = at(names, index);
    engine::Text* wallet = at(wallets, index);
    if (name)
        name->setText(taken ? row->name : QString());
    if (wallet)
        wallet->setText(taken ? core::CommonUtil::money(row->wallet) : QString());
    // An empty address is passed for an empty seat or a player without a picture, so the seat's
    // previous picture is not requested again.
    if (index < m_pictures.size())
        m_pictures[index].show(this, at(pictures, index),
                               taken && !row->profile_pic.isEmpty()
                                   ? core::Configuration::url(core::Endpoints::ProfileImage) +
                                         row->profile_pic
                                   : QString());
}

void TPSocketManager::showtoastmessage(const QString& message) {
    core::CommonUtil::showToast(message);
}

// Leaving by the back button during the wait stops this routine through closeTable().
engine::Routine TPSocketManager::leaveAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    home();
}

bool TPSocketManager::closeTable() {
    // The flag is set before anything is closed, so handlers that run during the close already see
    // the table as left. A second call gets false and does nothing.
    if (std::exchange(m_left, true))
        return false;
    // Ends status calls still waiting for a reply and a pending leaveAfter().
    stopAllRoutines();
    if (socket && socket->manager())
        socket->manager()->close();
    return true;
}

void TPSocketManager::home() {
    if (!closeTable())
        return;
    core::SceneLoader::openHome();
}

void TPSocketManager::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("socket", socket);
    fields.refs("profiles", profiles);
    fields.refs("names", names);
    fields.refs("wallets", wallets);
    fields.refs("pictures", pictures);
    fields.ref("sockettimertext", sockettimertext);
    fields.ref("pottext", pottext);
    fields.ref("boottext", boottext);
    fields.value("TableID", TableID);
    fields.value("gameID", gameID);
    fields.value("chaaltimer", chaaltimer);
}

} // namespace cardtables
