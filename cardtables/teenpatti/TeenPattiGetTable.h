#pragma once

#include "cardtables/teenpatti/TeenPattiRecords.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"

namespace cardtables {

class TPSocketManager;
class TeenPattiSocketManager;

// The public table list: one row per table the server offers; a row's play button stores its boot under
// "Gettpboot" and seats the player, its view button does the same for the reduced table, which only shows
// who sits there. A player who already sits at a table is taken back to it.
class TeenPattiGetTable : public engine::Cloneable<TeenPattiGetTable> {
public:
    static constexpr float seatedDelay = 2.0f;

    void showTables(const TeenPattiResponseData& reply);
    void TeenPattiScene(engine::Money boot);
    void viewTable(engine::Money boot);
    void OnTeenPattiClick();

    engine::Ref<engine::GameObject> tableprefab;
    engine::Ref<engine::GameObject> tableparent;
    engine::Ref<engine::GameObject> choice;
    engine::Ref<TeenPattiSocketManager> table;
    engine::Ref<TPSocketManager> reducedTable;

protected:
    void declareFields(engine::FieldList& fields) override;
    void onEnable() override;

private:
    engine::Routine tableList();
    engine::Routine openSeatedTable();

    bool m_opening = false;
};

} // namespace cardtables
