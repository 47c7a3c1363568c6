#pragma once

#include "engine/format/Money.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

#include <QString>

namespace core {
class GameSelection;
}
namespace engine {
class GameObject;
}

namespace rummy {

class RoomPrefabUI;

// The rummy lobby's pool list: a two-player / six-player choice and one row per pool the server offers
// (its number, its points limit, its boot and the players online), whose play button stores the choice
// ("Getpoolplayer", "Getpoolboot", "Getpooltableid") and opens the pool table. A player who already sits
// at a pool is taken back to it.
class RummyAPIManager : public engine::Cloneable<RummyAPIManager> {
public:
    static constexpr const char* PoolScene = "Pool_Rummy";
    // Seconds before a player who already has a seat is taken back to it.
    static constexpr float seatedDelay = 0.4f;

    void playerselectbutton(const QString& players);
    void SendLobbyRequest();
    void LeaveTableScene();
    void showtoastmessage(const QString& message);
    // A row's play button; a second tap while the table opens does nothing.
    void rummypoolscene(engine::Money boot, const QString& tableId);

    engine::Ref<RoomPrefabUI> tableprefab;
    engine::Ref<engine::GameObject> tableparent;
    engine::Ref<engine::GameObject> twoPlayerMark;
    engine::Ref<engine::GameObject> sixPlayerMark;
    engine::Ref<core::GameSelection> gameSelection;
    QString Playernumber;

protected:
    void declareFields(engine::FieldList& fields) override;
    void onEnable() override;

private:
    engine::Routine PoolPostRequest(int request);
    engine::Routine openSeatedTable();
    static void storeChoice(const QString& players, engine::Money boot, const QString& tableId);
    void clearRows();

    // Only the reply of the latest request is drawn: a slower one for the other size is stale.
    int m_request = 0;
    bool m_opening = false;
};

} // namespace rummy
