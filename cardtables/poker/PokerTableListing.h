#pragma once

#include "engine/format/Money.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"

#include <QString>

namespace cardtables {

class PokerRoomRow;
struct PokerRoomData;

// The poker room list over the table: the server's rooms, each with its play button. Choosing a room
// stores its blind and opens the table; a player already seated (205) goes to the table at once.
class PokerTableListing : public engine::Cloneable<PokerTableListing> {
public:
    // Reloads the list.
    void ClickPocker();
    // Opens the table for the room of this blind.
    void Pokerscene(engine::Money blind1);
    void Close();
    void showRooms(const PokerRoomData& reply);

    engine::Ref<PokerRoomRow> rowPrefab;
    engine::Ref<engine::GameObject> rowParent;
    // The list panel, hidden once the table opens, and the table's controllers, woken then.
    engine::Ref<engine::GameObject> listPanel;
    engine::Ref<engine::GameObject> table;

protected:
    void declareFields(engine::FieldList& fields) override;
    void start() override;

private:
    engine::Routine roomList(int request);
    void openTable();

    int m_request = 0;
    bool m_opened = false;
};

} // namespace cardtables
