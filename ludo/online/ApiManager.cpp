/*
 * Fills the lobby's row list from the server and keeps the rows in step with the chosen player
 * count. A count press starts the request routine while no rows are held; otherwise it just hands
 * the new count to the rows. The routine clears the old rows, suspends on the post, then builds
 * rows from the reply or shows a message. m_requesting spans the request, so a second press cannot
 * start another one.
 */
#include "ludo/online/ApiManager.h"

#include "core/config/Configuration.h"
#include "core/network/APIManager.h"
#include "core/network/Endpoints.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ludo/Log.h"
#include "ludo/online/RoomPrefabController.h"

namespace ludo {

void ApiManager::ClickOnGetLobbyBtn(const QString& no_of_players) {
    // Stored before the busy check, so a press during a request still counts: the rows are built
    // with the count that holds when the reply arrives.
    noOfPlayers = no_of_players;
    if (m_requesting)
        return;
    if (listofroom.empty()) {
        startRoutine(LudoPostRequest(core::Configuration::url(core::Endpoints::ludoGetLobby)));
        return;
    }
    for (const auto& row : listofroom)
        if (row)
            row->SetPrefabData(RoomPrefabController::existing, noOfPlayers.toInt());
}

void ApiManager::ClickOnGameModeButton(const QString& gameType) {
    const std::optional<GameMode> mode = gameModeFromName(gameType);
    if (!mode)
        return;
    m_gameMode = *mode;
    const GameMode order[] = {GameMode::Classic, GameMode::Dice, GameMode::Number};
    // order runs parallel to modeButtons; for Dice, index 1 turns white and indices 0 and 2 grey.
    for (std::size_t i = 0; i < modeButtons.size(); ++i)
        if (modeButtons[i])
            modeButtons[i]->setColor(order[i] == m_gameMode ? QColor(255, 255, 255) : QColor(120, 120, 120));
}

void ApiManager::clearRows() {
    for (const auto& row : listofroom)
        if (row)
            engine::Object::destroy(row->gameObject());
    // The list must end up empty, since emptiness is what makes the next press send a request.
    listofroom.clear();
}

void ApiManager::showMessage(const QString& text) {
    if (!messageText)
        return;
    messageText->setText(text);
    messageText->gameObject()->setActive(!text.isEmpty());
}

// The url is taken by value: the coroutine outlives the caller's temporary once it suspends.
engine::Routine ApiManager::LudoPostRequest(QString url) {
    qCInfo(lcLudo) << "RES_Check Call LudoPostRequest() API";
    m_requesting = true;
    clearRows();
    showMessage(QString());
    const net::FormFields fields{{QStringLiteral("user_id"), core::Configuration::getId()},
                                 {QStringLiteral("no_of_players"), noOfPlayers},
                                 {QStringLiteral("token"), core::Configuration::getToken()}};
    const engine::Task<ReciveTableClass> request = core::APIManager::post<ReciveTableClass>(url, fields);
    std::optional<ReciveTableClass> reply;
    try {
        reply = co_await request;
    } catch (const engine::TaskError& error) {
        qCWarning(lcLudo).noquote() << "RES_Value + Error: " + error.message();
    }
    // Reset after the catch, so success and failure both free the buttons.
    m_requesting = false;
    if (!reply) {
        showMessage(failedText);
        co_return;
    }
    if (reply->code != 200) {
        showMessage(reply->message.isEmpty() ? failedText : reply->message);
        co_return;
    }
    reciveTableClass = *reply;
    const int players = noOfPlayers.toInt();
    for (const TableData1& table : reciveTableClass.table_data) {
        if (!roomPrefabController || !roomTransform)
            break;
        RoomPrefabController* row = engine::Object::instantiate(*roomPrefabController, roomTransform.get());
        row->gameObject()->setName(QStringLiteral("Room") + table.id);
        row->gameObject()->setActive(true);
        row->onPlay = onPlay;
        // A row that refuses its fee is destroyed before it enters the list, so it cannot count as
        // a table.
        if (!row->SetPrefabData(table.boot_value, players)) {
            engine::Object::destroy(row->gameObject());
            continue;
        }
        listofroom.emplace_back(row);
    }
    // Also reached when every row was refused.
    if (listofroom.empty())
        showMessage(emptyText);
}

void ApiManager::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("roomPrefabController", roomPrefabController);
    fields.ref("roomTransform", roomTransform);
    fields.ref("messageText", messageText);
    fields.refs("listofroom", listofroom);
    fields.value("noOfPlayers", noOfPlayers);
    fields.value("requesting", m_requesting);
    fields.value("gameType", [this] { return gameModeName(m_gameMode); });
}

} // namespace ludo
