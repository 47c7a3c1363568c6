/*
 * Shows the points tables for two or six players and opens the one picked. Enabling the panel
 * selects two players; each selection moves the mark and starts a numbered list request, whose
 * reply is drawn only if no later request was made. A reply either shows a message, returns the
 * player to a seat already held, or replaces the rows. Row taps and the seat path both store the
 * boot and size before loading the scene, and m_opening lets just one of them proceed.
 */
#include "rummy/lobby/PointRummyTableManager.h"

#include "core/config/Configuration.h"
#include "core/network/APIManager.h"
#include "core/network/Endpoints.h"
#include "core/scenes/SceneLoader.h"
#include "core/ui/CommonUtil.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/Engine.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/RoutineWaits.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TaskError.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "rummy/Log.h"
#include "rummy/RummyScriptable.h"
#include "rummy/lobby/RoomPrefabUI.h"

namespace rummy {

void PointRummyTableManager::onEnable() {
    chooseTwoPlayers();
}

void PointRummyTableManager::choosePlayers(const QString& players) {
    players_count = players;
    // Any value other than "2" lights the six-player mark, so a further table size would need its
    // own case here.
    const bool two = players == QLatin1String("2");
    if (two_player_obj)
        two_player_obj->setActive(two);
    if (six_player_obj)
        six_player_obj->setActive(!two);
    // The counter goes up with each choice. Tapping six while the first two-player request is
    // pending makes m_request 2, so the reply carrying 1 is dropped even if it arrives last.
    startRoutine(tableListingAPI(players, ++m_request));
}

// The size is taken by value because it is used after the wait, when the caller's temporary string
// no longer exists.
engine::Routine PointRummyTableManager::tableListingAPI(QString no_of_players, int request) {
    const net::FormFields form{{QStringLiteral("user_id"), core::Configuration::getId()},
                               {QStringLiteral("token"), core::Configuration::getToken()},
                               {QStringLiteral("no_of_players"), no_of_players}};
    const engine::Task<ResponseData> call = core::APIManager::post<ResponseData>(
        core::Configuration::url(core::Endpoints::RummyGettablemaster), form);
    ResponseData reply;
    try {
        // A failed call surfaces here as a TaskError; it is logged and the rows on screen stay as
        // they are.
        reply = co_await call;
    } catch (const engine::TaskError& error) {
        qCWarning(lcRummy).noquote() << "Table list failed:" << error.message();
        co_return;
    }
    if (request != m_request) {
        qCInfo(lcRummy) << "A table list for an earlier choice is dropped";
        co_return;
    }
    showTableListing(reply, no_of_players);
}

void PointRummyTableManager::showTableListing(const ResponseData& response, const QString& player_number) {
    if (response.code == 406) {
        core::CommonUtil::showToast(response.message);
        return;
    }
    if (response.code == 205) {
        if (response.table_data.empty()) {
            qCWarning(lcRummy) << "A seat reply (205) without its seat is ignored";
            return;
        }
        // The size comes from the seat itself, not from the selected button: a player seated at a
        // six-player table goes back to it even while two is selected.
        const TableData& seat = response.table_data.front();
        if (!m_opening) {
            m_opening = true;
            startRoutine(openSeatedTable(seat.no_of_players, seat.boot_value));
        }
        return;
    }
    if (response.code != 200 || !table_parent || !table_prefab)
        return;
    // Old rows go only after the code and both references have been checked, so a refused reply
    // keeps the current list. A 200 reply with no tables does clear it.
    for (engine::GameObject* row : table_parent->children())
        destroy(row);
    for (TableData entry : response.table_data) {
        // A table without a boot is not offered, however the server writes its zero.
        if (entry.boot_value.isZero())
            continue;
        RoomPrefabUI* row = instantiate(*table_prefab.get(), table_parent.get());
        row->gameObject()->setActive(true);
        row->transform()->setLocalScale(QVector3D(1, 1, 1));
        row->point_value->setText(core::CommonUtil::money(entry.point_value));
        row->min_entry->setText(core::CommonUtil::money(entry.boot_value));
        // The row shows the size that was asked for, and its tap stores the same one: after
        // choosing six, both the label and Getpointplayer read "6".
        row->max_players->setText(player_number);
        row->total_players->setText(entry.online_members);
        entry.no_of_players = player_number;
        const engine::Ref<PointRummyTableManager> self(this);
        const engine::Money boot = entry.boot_value;
        // Boot and size are captured by value, since the entry and the reply end with this call;
        // the Ref covers a tap that comes after the manager is gone.
        row->play_button->onClick.addListener([self, boot, player_number] {
            if (self)
                self->rummyScene(boot, player_number);
        });
    }
}

void PointRummyTableManager::rummyScene(engine::Money boot, const QString& players) {
    if (m_opening)
        return;
    m_opening = true;
    storeChoice(boot, players);
    // The scene loader is preferred when one exists; otherwise the engine loads the scene
    // directly, so the tap works without it.
    if (core::SceneLoader* loader = core::SceneLoader::instance())
        loader->loadDynamicScene(QString::fromLatin1(TableScene));
    else
        engine::Engine::instance().scenes().loadDownloadableSceneAsync(QString::fromLatin1(TableScene));
}

engine::Routine PointRummyTableManager::openSeatedTable(QString players, engine::Money boot) {
    // Stored before the wait, while m_opening already blocks row taps, so nothing in this panel
    // replaces the seat's values during the two seconds.
    storeChoice(boot, players);
    co_await engine::WaitForSeconds(seatedDelay);
    engine::Engine::instance().scenes().loadDownloadableSceneAsync(QString::fromLatin1(TableScene));
}

// A code left by the private table panel is cleared first, because an empty code is what marks a
// public table. That panel writes the same two keys, so the latest choice replaces the earlier
// one.
void PointRummyTableManager::storeChoice(engine::Money boot, const QString& players) {
    // The table sends the stored boot back to the server as text.
    RummyScriptable::shared().tableCode.clear();
    engine::PreferenceStore::setString(QStringLiteral("Getpointboot"), boot.toText());
    engine::PreferenceStore::setString(QStringLiteral("Getpointplayer"), players);
    engine::PreferenceStore::save();
}

// The request counter and the opening flag are left out, being state of the running panel and not
// wiring.
void PointRummyTableManager::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("table_prefab", table_prefab);
    fields.ref("table_parent", table_parent);
    fields.ref("two_player_obj", two_player_obj);
    fields.ref("six_player_obj", six_player_obj);
    fields.value("players_count", players_count);
}

} // namespace rummy
