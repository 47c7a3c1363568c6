/*
 * Loads the poker rooms from the server, builds one row for each and opens the table once a room
 * is chosen. ClickPocker() starts a numbered request, roomList() waits for its reply and
 * showRooms() either draws the rows or goes straight to the table. Both ways end in openTable(),
 * which swaps the list panel for the table and acts only once.
 */
#include "cardtables/poker/PokerTableListing.h"

#include "cardtables/poker/PokerGameSocketManager.h"
#include "cardtables/poker/PokerLog.h"
#include "cardtables/poker/PokerRecords.h"
#include "cardtables/poker/PokerRoomRow.h"
#include "core/config/Configuration.h"
#include "core/network/Endpoints.h"
#include "core/network/WebRequest.h"
#include "core/scenes/SceneLoader.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/Engine.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"

namespace cardtables {

void PokerTableListing::start() {
    ClickPocker();
}

// The old rows go before the request starts, so the list stays empty while it runs and also if it
// fails.
void PokerTableListing::ClickPocker() {
    if (rowParent)
        for (engine::GameObject* row : rowParent->children())
            destroy(row);
    // The raised number marks this request as the newest one.
    startRoutine(roomList(++m_request));
}

engine::Routine PokerTableListing::roomList(int request) {
    const net::FormFields form{{QStringLiteral("user_id"), core::Configuration::getId()},
                               {QStringLiteral("token"), core::Configuration::getToken()}};
    const engine::Task<std::optional<PokerRoomData>> call = core::WebRequest::postForm<PokerRoomData>(
        core::Configuration::url(core::Endpoints::poker_get_table_master), form, QStringLiteral("Error"));
    const std::optional<PokerRoomData> reply = co_await call;
    // Drops a reply that a later reload has overtaken: after a second call m_request is 2, so the
    // reply to request 1 is ignored and cannot replace the newer list.
    if (!reply || request != m_request)
        co_return;
    showRooms(*reply);
}

void PokerTableListing::showRooms(const PokerRoomData& reply) {
    // Handled before the prefab and parent are tested, because going to the table needs no rows.
    if (reply.code == 205) {
        openTable();
        return;
    }
    if (reply.code != 200 || !rowPrefab || !rowParent)
        return;
    // Cleared here as well, since showRooms() can be called without ClickPocker(), and rows would
    // then pile up.
    for (engine::GameObject* row : rowParent->children())
        destroy(row);
    // The click handlers hold this reference and test it, so a click does not reach a listing that
    // is gone.
    const engine::Ref<PokerTableListing> self(this);
    for (const PokerRoom& room : reply.table_data) {
        PokerRoomRow* row = instantiate(*rowPrefab.get(), rowParent.get());
        row->gameObject()->setName(QStringLiteral("Room") + room.id);
        row->gameObject()->setActive(true);
        row->transform()->setLocalScale(QVector3D(1, 1, 1));
        row->show(room);
        // Copied because room refers into the reply, which need not live until the click.
        const engine::Money blind = room.blind_1;
        row->playButton->onClick.addListener([self, blind] {
            if (self)
                self->Pokerscene(blind);
        });
    }
}

// The blind is stored and saved before the table is activated, so objects that wake with the table
// already find the new choice.
void PokerTableListing::Pokerscene(engine::Money blind1) {
    // The table sends the stored blind to the server as text.
    engine::PreferenceStore::setString(PokerGameSocketManager::chosenBlindKey, blind1.toText());
    engine::PreferenceStore::save();
    openTable();
}

// The flag is set on the first call and makes later ones do nothing, such as a second play click
// or a 205 reply arriving after a room was chosen.
void PokerTableListing::openTable() {
    if (m_opened)
        return;
    m_opened = true;
    if (listPanel)
        listPanel->setActive(false);
    if (table)
        table->setActive(true);
}

void PokerTableListing::Close() {
    core::SceneLoader::openHome();
}

void PokerTableListing::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("rowPrefab", rowPrefab);
    fields.ref("rowParent", rowParent);
    fields.ref("listPanel", listPanel);
    fields.ref("table", table);
}

} // namespace cardtables
