/*
 * Fetches the pool list for the chosen table size and turns it into rows. Enabling the component
 * or picking a size leads to SendLobbyRequest, which empties the list and starts PoolPostRequest;
 * the reply either becomes rows or, with code 205, leads back to a seat the player already holds.
 * Both ways into a table store the choice first and load the pool scene after. m_request tells the
 * latest request from older ones, and m_opening, once set, blocks a second opening.
 */
#include "rummy/lobby/RummyAPIManager.h"

#include "core/config/Configuration.h"
#include "core/network/Endpoints.h"
#include "core/network/WebRequest.h"
#include "core/scenes/GameSelection.h"
#include "core/ui/CommonUtil.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/Engine.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RoutineWaits.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "rummy/Log.h"
#include "rummy/RummyRecords.h"
#include "rummy/lobby/RoomPrefabUI.h"

namespace rummy {

namespace {

// The list body as it came: read as the list, or again as the seat a 205 names.
struct ListBody {
    records::Json body;
};

void from_json(const records::Json& j, ListBody& list) {
    // Copies the whole body instead of picking keys, so the choice of record can wait until the
    // code is known.
    list.body = j;
}

} // namespace

void RummyAPIManager::onEnable() {
    // Each enabling goes back to two players, whatever was chosen before.
    Playernumber = QStringLiteral("2");
    SendLobbyRequest();
}

void RummyAPIManager::playerselectbutton(const QString& players) {
    Playernumber = players;
    SendLobbyRequest();
}

void RummyAPIManager::SendLobbyRequest() {
    clearRows();
    // Refused with the old rows already gone, but before the marks change.
    if (Playernumber.isEmpty() || Playernumber == QLatin1String("0")) {
        showtoastmessage(QStringLiteral("Please Select Players"));
        return;
    }
    const bool two = Playernumber == QLatin1String("2");
    if (twoPlayerMark)
        twoPlayerMark->setActive(two);
    // A size other than "2" lights the six-player mark.
    if (sixPlayerMark)
        sixPlayerMark->setActive(!two);
    startRoutine(PoolPostRequest(++m_request));
}

void RummyAPIManager::clearRows() {
    if (!tableparent)
        return;
    // Every child goes, so the parent must hold nothing but rows; a template kept under it would
    // be destroyed too.
    for (engine::GameObject* row : tableparent->children())
        destroy(row);
}

engine::Routine RummyAPIManager::PoolPostRequest(int request) {
    const QString players = Playernumber;
    const net::FormFields form{{QStringLiteral("user_id"), core::Configuration::getId()},
                               {QStringLiteral("no_of_players"), players},
                               {QStringLiteral("token"), core::Configuration::getToken()}};
    const std::optional<ListBody> reply = co_await core::WebRequest::postForm<ListBody>(
        core::Configuration::url(core::Endpoints::RummyPoolGettablemaster), form, QStringLiteral("Error"));
    if (!reply)
        co_return;
    // If request 1 asks for two players and request 2 for six, m_request is already 2 when a slow
    // reply to request 1 arrives, and that reply stops here.
    if (request != m_request) {
        qCInfo(lcRummy) << "A pool list for an earlier choice is dropped";
        co_return;
    }
    const PoolResponseData list = reply->body.get<PoolResponseData>();
    if (list.code == 205) {
        const TableDataifalready seated = reply->body.get<TableDataifalready>();
        // front() below needs at least one seat, and an opening already under way must keep the
        // choice it stored.
        if (seated.table_data.empty() || m_opening) {
            qCWarning(lcRummy) << "A seat reply (205) without its seat is ignored";
            co_return;
        }
        // Set before the delay in openSeatedTable, so a call to rummypoolscene during that wait
        // cannot replace the stored seat.
        m_opening = true;
        // The table size comes from the seat and not from Playernumber, since the player may be
        // looking at the other size.
        storeChoice(seated.no_of_players, seated.table_data.front().boot_value, seated.table_data.front().id);
        startRoutine(openSeatedTable());
        co_return;
    }
    if (list.code != 200 || !tableparent || !tableprefab)
        co_return;
    clearRows();
    int number = 0;
    for (const PoolTableData& entry : list.table_data) {
        RoomPrefabUI* row = instantiate(*tableprefab.get(), tableparent.get());
        row->gameObject()->setActive(true);
        row->transform()->setLocalScale(QVector3D(1, 1, 1));
        // The row's four texts in order: number, points limit, boot, players online.
        row->point_value->setText(QString::number(++number));
        row->min_entry->setText(QStringLiteral("Pool-") + entry.pool_point);
        row->max_players->setText(core::CommonUtil::money(entry.boot_value));
        row->total_players->setText(entry.online_members);
        const engine::Ref<RummyAPIManager> self(this);
        // The listener outlives the list, so it captures copies of the boot and the id and not the
        // entry itself.
        const engine::Money boot = entry.boot_value;
        const QString id = entry.id;
        row->play_button->onClick.addListener([self, boot, id] {
            if (self)
                self->rummypoolscene(boot, id);
        });
    }
}

void RummyAPIManager::rummypoolscene(engine::Money boot, const QString& tableId) {
    if (m_opening)
        return;
    m_opening = true;
    // The choice is saved before the load starts, so it is complete by the time the next scene
    // runs.
    storeChoice(Playernumber, boot, tableId);
    if (gameSelection)
        gameSelection->loaddynamicscenebyname(QString::fromLatin1(PoolScene));
}

engine::Routine RummyAPIManager::openSeatedTable() {
    co_await engine::WaitForSeconds(seatedDelay);
    engine::Engine::instance().scenes().loadDownloadableSceneAsync(QString::fromLatin1(PoolScene));
}

// The three keys describe one table and are written together, with a single save after the last.
void RummyAPIManager::storeChoice(const QString& players, engine::Money boot, const QString& tableId) {
    engine::PreferenceStore::setString(QStringLiteral("Getpoolplayer"), players);
    engine::PreferenceStore::setString(QStringLiteral("Getpoolboot"), boot.toText());
    engine::PreferenceStore::setString(QStringLiteral("Getpooltableid"), tableId);
    engine::PreferenceStore::save();
}

void RummyAPIManager::LeaveTableScene() {
    if (gameSelection)
        gameSelection->loaddynamicscenebyname(QStringLiteral("HomePage"));
}

void RummyAPIManager::showtoastmessage(const QString& message) {
    core::CommonUtil::showToast(message);
}

void RummyAPIManager::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("tableprefab", tableprefab);
    fields.ref("tableparent", tableparent);
    fields.ref("twoPlayerMark", twoPlayerMark);
    fields.ref("sixPlayerMark", sixPlayerMark);
    fields.ref("gameSelection", gameSelection);
    fields.value("Playernumber", Playernumber);
}

} // namespace rummy
