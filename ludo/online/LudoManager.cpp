/*
 * Takes a join from the fee press to the seat. The press checks the fee, stores it and opens the
 * namespace; the connect event then sends "get-table" with the stored fee, and the reply seats the
 * player. m_joining lasts from the press until a reply, a disconnect or a leave, and m_joined from
 * the seat until leaveTable; either one blocks another press. The event handlers are registered at
 * the first accepted press and stay for later joins.
 */
#include "ludo/online/LudoManager.h"

#include "core/config/Configuration.h"
#include "core/network/APIManager.h"
#include "core/network/Endpoints.h"
#include "core/network/SocketConnection.h"
#include "core/ui/CommonUtil.h"
#include "engine/format/Money.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "ludo/Log.h"

#include <QStringList>

namespace ludo {

namespace {

// The first argument of a push as text (an object or array argument as its JSON).
QString payloadOf(const net::SocketIoSocket::Args& args) {
    if (args.empty())
        return {};
    const records::Json& first = args.front();
    // A string is taken by content, because dump() would put it in quotes and escape it: an object
    // sent as text would then read as a JSON string, not as an object.
    return first.is_string() ? QString::fromStdString(first.get<std::string>())
                             : QString::fromStdString(first.dump());
}

} // namespace

void LudoManager::ClickOnPlayButton(const QString& bootAmount) {
    if (m_joining || m_joined || !connection)
        return;
    // A fee that does not read as money ends the press without a toast.
    const std::optional<engine::Money> fee = engine::Money::parse(bootAmount);
    if (!fee)
        return;
    // A fee equal to the balance passes: with 50 in the wallet, 50 joins and 51 gets the toast.
    if (*fee > core::CommonUtil::storedWallet()) {
        core::CommonUtil::showToast(QStringLiteral("Not enough balance for this table"));
        return;
    }
    selectedBootAmount = bootAmount;
    qCInfo(lcLudo).noquote() << "RES_Check Selected Lobby Amount = " + selectedBootAmount;
    // The flag and the fee are set before the socket is touched, since OnConnected reads both, and
    // it may run within this call.
    m_joining = true;
    // Registered before open(), so the connect event finds its handler.
    registerHandlers();
    net::SocketIoSocket* socket = connection->socket(CustomNamespace);
    // An open socket has no new connect to announce, so the handler is called directly.
    if (socket->isConnected())
        OnConnected();
    else
        socket->open();
}

void LudoManager::leaveTable() {
    // With the flag down, a connect that arrives late sends no "get-table".
    m_joining = false;
    m_joined = false;
    if (connection)
        connection->socket(CustomNamespace)->close();
    if (joinedPanel)
        joinedPanel->setActive(false);
}

void LudoManager::SendDiceRollong(const QString& diceValue) {
    if (!connection || !connection->socket(CustomNamespace)->isConnected()) {
        qCWarning(lcLudo) << "Ignored a message to a table that is not connected";
        return;
    }
    const EmitDiceRotate data{core::Configuration::getId(), core::Configuration::getToken(), diceValue,
                              QStringLiteral("123")};
    connection->socket(CustomNamespace)->emitEvent(QStringLiteral("message"), records::Json(data));
    qCInfo(lcLudo) << "RES_CHECK + Emit-message";
}

void LudoManager::ClickOnDisconnect() {
    // Has to go before leaveTable, because SendDiceRollong drops messages once the namespace is
    // closed.
    SendDiceRollong(QStringLiteral("0"));
    leaveTable();
}

void LudoManager::registerHandlers() {
    // Repeated joins share one set of handlers; without the guard each join would register them
    // again.
    if (m_registered)
        return;
    m_registered = true;
    // Binds an event name to a member function that takes the payload as text. "connect" and
    // "disconnect" are bound separately below, as their handlers take no argument.
    const auto handle = [this](const char* event, void (LudoManager::*handler)(const QString&)) {
        connection->on(
            CustomNamespace, QString::fromLatin1(event), this,
            [this, handler](const net::SocketIoSocket::Args& args) { (this->*handler)(payloadOf(args)); });
    };
    connection->on(CustomNamespace, QStringLiteral("connect"), this,
                   [this](const net::SocketIoSocket::Args&) { OnConnected(); });
    connection->on(CustomNamespace, QStringLiteral("disconnect"), this,
                   [this](const net::SocketIoSocket::Args&) { OnDisconnected(); });
    handle("get-table", &LudoManager::OnLudo_GetTable);
    handle("trigger", &LudoManager::OnLudo_Trigger);
    handle("message", &LudoManager::OnLudo_Message);
}

void LudoManager::OnConnected() {
    qCInfo(lcLudo) << "Connect : " << CustomNamespace;
    // A connect with no join waiting, such as one after the player was seated, asks for nothing.
    if (m_joining)
        SendGetTable(selectedBootAmount);
}

void LudoManager::SendGetTable(const QString& bootAmount) {
    const EmitLudoGetTableData data{core::Configuration::getId(), core::Configuration::getToken(), bootAmount,
                                    QStringLiteral("123")};
    connection->socket(CustomNamespace)->emitEvent(QStringLiteral("get-table"), records::Json(data));
    qCInfo(lcLudo) << "RES_CHECK + Emit-get-table";
}

void LudoManager::OnLudo_GetTable(const QString& payload) {
    qCInfo(lcLudo) << "RES_Value + Ludo + get-table :" << payload.size() << "characters";
    // Remembers whether a join was waiting, so a bad or refused reply that nobody asked for raises
    // no toast. The flag drops before the reply is read, which lets the player try again after a
    // failure.
    const bool asked = m_joining;
    m_joining = false;
    const std::optional<LudoGetTableResData> reply =
        records::parse<LudoGetTableResData>(payload.toStdString());
    if (!reply) {
        if (asked)
            core::CommonUtil::showToast(QStringLiteral("Could not join the table. Please try again."));
        return;
    }
    if (reply->code != 200) {
        if (asked)
            core::CommonUtil::showToast(reply->message);
        return;
    }
    m_ludoGetTableResData = *reply;
    m_joined = true;
    QStringList names;
    for (const LudoGetTableRes& seat : reply->table_data)
        names << seat.name;
    if (seatedText)
        seatedText->setText(names.join(QStringLiteral(", ")));
    if (joinedPanel)
        joinedPanel->setActive(true);
    // Called last, when the flag, the names and the panel are already in place for the listener.
    if (onSeated)
        onSeated();
}

void LudoManager::OnLudo_Trigger(const QString&) {
    qCInfo(lcLudo) << "RES_Value + Ludo + Trigger :";
    // The event's payload is not used; the event just prompts the status request.
    startRoutine(CallLudoGetStatusApi());
}

engine::Routine LudoManager::CallLudoGetStatusApi() {
    const QString url = core::Configuration::url(core::Endpoints::ludoGetStatus);
    qCInfo(lcLudo).noquote() << url;
    const net::FormFields fields{{QStringLiteral("user_id"), core::Configuration::getId()},
                                 {QStringLiteral("token"), core::Configuration::getToken()}};
    const engine::Task<LudoStatusReply> request = core::APIManager::post<LudoStatusReply>(url, fields);
    // The outcome is only logged, and a failed request is caught here, so neither changes the
    // state of the table.
    try {
        const LudoStatusReply reply = co_await request;
        qCInfo(lcLudo).noquote() << "RES_Value + Ludo + Get Status Response: code" << reply.code;
    } catch (const engine::TaskError& error) {
        qCWarning(lcLudo).noquote() << "RES_Value + Error: " + error.message();
    }
}

void LudoManager::OnLudo_Message(const QString& payload) {
    qCInfo(lcLudo) << "RES_Value + Ludo + message: " << payload.size() << "characters";
}

void LudoManager::OnDisconnected() {
    qCInfo(lcLudo) << "Disconnected!";
    // Ends a join that was still waiting, so that the play button works again.
    m_joining = false;
}

void LudoManager::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("connection", connection);
    fields.value("selectedBootAmount", selectedBootAmount);
    fields.value("joined", m_joined);
}

} // namespace ludo
