#pragma once

#include "cardtables/teenpatti/TeenPattiRecords.h"
#include "core/pictures/SeatPicture.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"

#include <QString>

#include <optional>
#include <vector>

namespace core {
class SocketConnection;
}
namespace engine {
class Image;
class Text;
} // namespace engine

namespace cardtables {

// The reduced teen patti table: joins the table of the stored boot on "/teenpatti" and mirrors who sits
// there, redrawn from the status call at every "trigger". It makes no moves. Each seat view holds, in order:
// the player, the waiting marker, the cards, the timer and the empty-seat marker.
class TPSocketManager : public engine::Cloneable<TPSocketManager> {
public:
    static constexpr const char* name_space = "/teenpatti";
    static constexpr float leaveDelay = 1.5f;

    // Shows the user on seat 0 and joins; called once when the view opens.
    void openTable();
    void GetTable();
    void API_CALL_status();
    // The redraw of the seats from a status reply.
    void showTableUsers(const TPGameResponseData& reply);
    void showtoastmessage(const QString& message);
    // The turn's seconds as the table shows them: "Turn mm:ss", never below zero.
    static QString countdownText(int seconds);
    // Closes the connection and opens the home scene.
    void home();

    engine::Ref<core::SocketConnection> socket;
    // The seat views in screen order, the user's first, with their name, balance and picture.
    std::vector<engine::Ref<engine::GameObject>> profiles;
    std::vector<engine::Ref<engine::Text>> names, wallets;
    std::vector<engine::Ref<engine::Image>> pictures;
    // The turn's countdown under the pot, hidden until the server's first tick.
    engine::Ref<engine::Text> sockettimertext;
    // The pot and the boot of the table, from the status reply.
    engine::Ref<engine::Text> pottext, boottext;

    QString TableID;
    QString gameID;
    int chaaltimer = 0;
    std::optional<ApiResponse> response;
    std::optional<TPGameResponseData> TPresponseData;
    std::vector<TPUserData> placementdata;

protected:
    void declareFields(engine::FieldList& fields) override;

private:
    void registerHandlers();
    void onGetTable(const QString& payload);
    void onTimer(const QString& payload);
    void onTrigger(const QString& payload);
    void showSeat(size_t index, const TPUserData* row);
    // Stops drawing and closes the connection; false when it was closed already.
    bool closeTable();
    engine::Routine statusCall(int request);
    engine::Routine leaveAfter(float seconds);

    std::vector<core::SeatPicture> m_pictures;
    int m_statusRequests = 0;
    bool m_opened = false;
    bool m_left = false;
};

} // namespace cardtables
