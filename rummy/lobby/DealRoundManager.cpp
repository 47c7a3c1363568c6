/*
 * Fetches the deals tables each time the panel is enabled and acts on the reply's code. With 200
 * it rebuilds the rows, and a tap on one stores that table and opens the scene through
 * gameSelection. With 205 the first entry is the player's own seat, which is stored and opened
 * after a short delay. Both ways share m_opening, so whichever comes first wins and the other is
 * ignored.
 */
#include "rummy/lobby/DealRoundManager.h"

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
#include "rummy/lobby/RoomPrefabUI.h"

namespace rummy {

void DealRoundManager::onEnable() {
    startRoutine(listRequest());
}

engine::Routine DealRoundManager::listRequest() {
    const net::FormFields form{{QStringLiteral("user_id"), core::Configuration::getId()},
                               {QStringLiteral("token"), core::Configuration::getToken()}};
    const std::optional<DealTableData> reply = co_await core::WebRequest::postForm<DealTableData>(
        core::Configuration::url(core::Endpoints::RummyDealGettablemaster), form, QStringLiteral("Error"));
    // An empty list ends here as a failed call does, leaving the rows already drawn in place; the
    // front() calls below rely on this check.
    if (!reply || reply->table_data.empty())
        co_return;
    if (reply->code == 205) {
        // A row tapped while this request was under way may already be opening its table, and its
        // stored choice must not be overwritten.
        if (m_opening)
            co_return;
        // Set before the delay, so that a row tapped during those 0.3 seconds does nothing.
        m_opening = true;
        storeChoice(reply->table_data.front());
        startRoutine(openSeatedTable());
        co_return;
    }
    if (reply->code != 200 || !tableparent || !tableprefab)
        co_return;
    engine::PreferenceStore::setString(QStringLiteral("Getdealid"), reply->table_data.front().id);
    for (engine::GameObject* row : tableparent->children())
        destroy(row);
    int number = 0;
    for (const DealTableEntry& entry : reply->table_data) {
        RoomPrefabUI* row = instantiate(*tableprefab.get(), tableparent.get());
        row->gameObject()->setActive(true);
        row->transform()->setLocalScale(QVector3D(1, 1, 1));
        // The row's texts in order: number, boot, players online.
        row->point_value->setText(QString::number(++number));
        row->min_entry->setText(core::CommonUtil::money(entry.boot_value));
        row->max_players->setText(entry.online_members);
        const engine::Ref<DealRoundManager> self(this);
        // The handler keeps its own copy of the entry, because the reply is gone once this routine
        // ends, and a Ref to the manager, because the button may be tapped after the manager is
        // destroyed.
        row->play_button->onClick.addListener([self, entry] {
            if (self)
                self->DealRummyClickButton(entry);
        });
    }
}

void DealRoundManager::DealRummyClickButton(const DealTableEntry& tableEntry) {
    if (m_opening)
        return;
    m_opening = true;
    storeChoice(tableEntry);
    if (gameSelection)
        gameSelection->loaddynamicscenebyname(QString::fromLatin1(TableScene));
}

// Loads through the engine's scene manager directly, so the way back to a seat does not depend on
// gameSelection being wired.
engine::Routine DealRoundManager::openSeatedTable() {
    co_await engine::WaitForSeconds(seatedDelay);
    engine::Engine::instance().scenes().loadDownloadableSceneAsync(QString::fromLatin1(TableScene));
}

// Writes the three keys together before either path loads the scene. An entry with id "7" and
// online_members "2" leaves Getdealid "7" and Getdealplayer "2".
void DealRoundManager::storeChoice(const DealTableEntry& entry) {
    engine::PreferenceStore::setString(QStringLiteral("Getdealboot"), entry.boot_value.toText());
    engine::PreferenceStore::setString(QStringLiteral("Getdealid"), entry.id);
    // The server's seat count for a deals table travels in its online_members.
    engine::PreferenceStore::setString(QStringLiteral("Getdealplayer"), entry.online_members);
    engine::PreferenceStore::save();
}

void DealRoundManager::LoadHomeScene() {
    if (gameSelection)
        gameSelection->loaddynamicscenebyname(QStringLiteral("HomePage"));
}

void DealRoundManager::showtoastmessage(const QString& message) {
    core::CommonUtil::showToast(message);
}

void DealRoundManager::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("tableprefab", tableprefab);
    fields.ref("tableparent", tableparent);
    fields.ref("gameSelection", gameSelection);
}

} // namespace rummy
