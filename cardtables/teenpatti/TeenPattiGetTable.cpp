/*
 * Lists the public tables and opens the one the player picks. Enabling the component posts for the
 * list, and showTables() replaces the old rows with one per entry and binds each row's buttons to
 * TeenPattiScene() or viewTable(). Both store the boot in the preferences before opening their
 * table, since the reduced table reads it from there when it joins. m_opening is shared by these
 * two and by the return to a seated table, so the first to start wins and the rest are ignored.
 */
#include "cardtables/teenpatti/TeenPattiGetTable.h"

#include "cardtables/teenpatti/TPSocketManager.h"
#include "cardtables/teenpatti/TableChoice.h"
#include "cardtables/teenpatti/TeenPattiSocketManager.h"
#include "core/audio/AudioManager.h"
#include "core/config/Configuration.h"
#include "core/network/Endpoints.h"
#include "core/network/WebRequest.h"
#include "core/ui/CommonUtil.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RoutineWaits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace cardtables {

namespace {

// A row template without the named child, or with a child that has no text, is left as it is.
void setChildText(engine::GameObject* row, const char* name, const QString& text) {
    if (engine::GameObject* child = row->find(QString::fromLatin1(name)))
        if (auto* label = child->getComponent<engine::Text>())
            label->setText(text);
}

} // namespace

void TeenPattiGetTable::onEnable() {
    startRoutine(tableList());
}

engine::Routine TeenPattiGetTable::tableList() {
    const net::FormFields form{{QStringLiteral("user_id"), core::Configuration::getId()},
                               {QStringLiteral("no_of_players"), QStringLiteral("5")},
                               {QStringLiteral("token"), core::Configuration::getToken()}};
    const std::optional<TeenPattiResponseData> reply =
        co_await core::WebRequest::postForm<TeenPattiResponseData>(
            core::Configuration::url(core::Endpoints::TeenPattiGettablemaster), form,
            QStringLiteral("Error"));
    // Without a reply the rows already on screen stay.
    if (reply)
        showTables(*reply);
}

void TeenPattiGetTable::showTables(const TeenPattiResponseData& reply) {
    // This code starts the return to the table where the player already sits. The flag is raised
    // at once, so a press on a row during the delay cannot open a second table.
    if (reply.code == 205 && !m_opening) {
        m_opening = true;
        startRoutine(openSeatedTable());
    }
    if (!tableparent || !tableprefab)
        return;
    // Old rows go first; otherwise enabling the list again would show the tables twice.
    OnTeenPattiClick();
    for (const TeenPattiTableData& entry : reply.table_data) {
        engine::GameObject* row = instantiate(*tableprefab.get(), tableparent.get());
        // The copy is activated explicitly, so the template itself can stay hidden.
        row->setActive(true);
        row->transform()->setLocalScale(QVector3D(1, 1, 1));
        setChildText(row, "Boot", core::CommonUtil::money(entry.boot_value));
        setChildText(row, "MinAmount", core::CommonUtil::money(entry.min_amount));
        setChildText(row, "PotLimit", core::CommonUtil::money(entry.pot_limit));
        setChildText(row, "Online", entry.online_members);
        const engine::Ref<TeenPattiGetTable> self(this);
        // The boot is copied because entry belongs to the reply, which is gone by the time a
        // button is pressed.
        const engine::Money boot = entry.boot_value;
        // Pairs each button's name with the method it calls, so both share one listener; a row
        // lacking one of the buttons still gets the other.
        for (const auto& [name, open] : {std::pair{"Play", &TeenPattiGetTable::TeenPattiScene},
                                         std::pair{"View", &TeenPattiGetTable::viewTable}}) {
            engine::GameObject* object = row->find(QString::fromLatin1(name));
            auto* button = object ? object->getComponent<engine::Button>() : nullptr;
            if (!button)
                continue;
            button->onClick.addListener([self, boot, open] {
                if (core::AudioManager* audio = core::AudioManager::instance())
                    audio->buttonClick();
                if (self)
                    (self.get()->*open)(boot);
            });
        }
    }
}

void TeenPattiGetTable::TeenPattiScene(engine::Money boot) {
    if (m_opening)
        return;
    m_opening = true;
    // The table sends the stored boot to the server as text.
    engine::PreferenceStore::setString(QStringLiteral("Gettpboot"), boot.toText());
    // Saved before the table opens, so the boot is in the store by the time the table asks for it.
    engine::PreferenceStore::save();
    openChosenTable(table.get(), choice.get());
}

void TeenPattiGetTable::viewTable(engine::Money boot) {
    // The missing table is checked before m_opening is raised, so a view press that can open
    // nothing leaves the play buttons working.
    if (m_opening || !reducedTable)
        return;
    m_opening = true;
    engine::PreferenceStore::setString(QStringLiteral("Gettpboot"), boot.toText());
    engine::PreferenceStore::save();
    if (choice)
        choice->setActive(false);
    // Activated before openTable(), because the view is built inactive.
    reducedTable->gameObject()->setActive(true);
    reducedTable->openTable();
}

engine::Routine TeenPattiGetTable::openSeatedTable() {
    // No row was pressed here, so a fixed boot of "10" replaces whatever an earlier choice stored.
    engine::PreferenceStore::setString(QStringLiteral("Gettpboot"), QStringLiteral("10"));
    engine::PreferenceStore::save();
    // The list stays visible for seatedDelay, 2 seconds, before the table takes its place.
    co_await engine::WaitForSeconds(seatedDelay);
    openChosenTable(table.get(), choice.get());
}

// Clears the list by destroying every child of tableparent, so anything else placed under that
// node goes too.
void TeenPattiGetTable::OnTeenPattiClick() {
    if (!tableparent)
        return;
    for (engine::GameObject* row : tableparent->children())
        destroy(row);
}

void TeenPattiGetTable::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("tableprefab", tableprefab);
    fields.ref("tableparent", tableparent);
    fields.ref("choice", choice);
    fields.ref("table", table);
    fields.ref("reducedTable", reducedTable);
}

} // namespace cardtables
