#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"
#include "rummy/RummyRecords.h"

#include <QString>

namespace rummy {

class RoomPrefabUI;

// The points-table panel: a two-player / six-player choice and one row per table the server offers, whose
// play button stores the choice ("Getpointboot", "Getpointplayer") and opens the table scene.
class PointRummyTableManager : public engine::Cloneable<PointRummyTableManager> {
public:
    static constexpr const char* TableScene = "Rummy_13";
    // Seconds before a player who already has a seat is taken back to it.
    static constexpr float seatedDelay = 2.0f;

    void chooseTwoPlayers() { choosePlayers(QStringLiteral("2")); }
    void chooseSixPlayers() { choosePlayers(QStringLiteral("6")); }
    // Draws a list reply for tables of player_number seats.
    void showTableListing(const ResponseData& response, const QString& player_number);
    // Stores the choice and opens the table; a second tap while the table opens does nothing.
    void rummyScene(engine::Money boot, const QString& players);

    engine::Ref<RoomPrefabUI> table_prefab;
    engine::Ref<engine::GameObject> table_parent;
    engine::Ref<engine::GameObject> two_player_obj;
    engine::Ref<engine::GameObject> six_player_obj;
    QString players_count;

protected:
    void declareFields(engine::FieldList& fields) override;
    void onEnable() override;

private:
    void choosePlayers(const QString& players);
    engine::Routine tableListingAPI(QString no_of_players, int request);
    engine::Routine openSeatedTable(QString players, engine::Money boot);
    static void storeChoice(engine::Money boot, const QString& players);

    // Only the reply of the latest list request is drawn: a slower reply for the other size is stale.
    int m_request = 0;
    bool m_opening = false;
};

} // namespace rummy
