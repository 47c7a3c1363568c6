#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "rummy/RummyRecords.h"

namespace core {
class GameSelection;
}

namespace rummy {

class RoomPrefabUI;

// The deals lobby: one row per deals table the server offers (its number, boot and players online), whose
// play button stores the choice ("Getdealboot", "Getdealid", "Getdealplayer") and opens the deals table.
// A player who already sits at a deals table is taken back to it.
class DealRoundManager : public engine::Cloneable<DealRoundManager> {
public:
    static constexpr const char* TableScene = "DealRummy";
    // Seconds before a player who already has a seat is taken back to it.
    static constexpr float seatedDelay = 0.3f;

    // A row's play button; a second tap while the table opens does nothing.
    void DealRummyClickButton(const DealTableEntry& tableEntry);
    void LoadHomeScene();
    void showtoastmessage(const QString& message);

    engine::Ref<RoomPrefabUI> tableprefab;
    engine::Ref<engine::GameObject> tableparent;
    engine::Ref<core::GameSelection> gameSelection;

protected:
    void declareFields(engine::FieldList& fields) override;
    void onEnable() override;

private:
    engine::Routine listRequest();
    engine::Routine openSeatedTable();
    static void storeChoice(const DealTableEntry& entry);

    bool m_opening = false;
};

} // namespace rummy
