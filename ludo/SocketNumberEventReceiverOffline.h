#pragma once

#include "engine/scene/Cloneable.h"
#include "ludo/LudoTable.h"
#include "ludo/StoredLudoPreferences.h"
#include "ludo/online/OnlineLudoTable.h"

#include <functional>
#include <memory>

namespace ludo {

// The table of the Ludo scene. Offline it is the local table: a LudoTable stepped every frame by the
// engine's scaled delta time, drawing from the shared random source and settling into the client's
// preference store; the shell starts games on it. Online it is the online table, fed by ReciveData with
// every event of the table server. The scene builder gives the settings and wires the screen as the
// listener of both.
class SocketNumberEventReceiverOffline : public engine::Cloneable<SocketNumberEventReceiverOffline> {
public:
    explicit SocketNumberEventReceiverOffline(ludo::LudoTableSettings settings = {});
    // A copy has the same settings and tables of its own, with no game.
    SocketNumberEventReceiverOffline(const SocketNumberEventReceiverOffline& other);

    ludo::LudoTable& table() { return *m_table; }
    OnlineLudoTable& online() { return m_online; }
    const ludo::LudoTableSettings& settings() const { return m_settings; }

    // The table the screen shows: the online one once an online game has begun.
    LudoTableView& view();
    void setOnline(bool online) { m_isOnline = online; }
    bool isOnline() const { return m_isOnline; }

    // One event of the table server: {"en": name, ...}. The records of the turn start, the move, the
    // result, the start timer and the alert are the event itself; the others are its "data" member.
    // An unknown or unreadable event is logged and ignored.
    void ReciveData(const QString& json);

    // "CONNECTION_SUCCESS": the connection signs up or reconnects.
    std::function<void()> onConnectionSuccess;
    // The user's own seat left the table.
    std::function<void()> onOwnLeave;
    // The server declared the online game's result.
    std::function<void()> onBattleFinish;

protected:
    void declareFields(engine::FieldList& fields) override;
    void update() override;

private:
    ludo::LudoTableSettings m_settings;
    ludo::StoredLudoPreferences m_preferences;
    std::unique_ptr<ludo::LudoTable> m_table;
    OnlineLudoTable m_online;
    bool m_isOnline{false};
};

} // namespace ludo
