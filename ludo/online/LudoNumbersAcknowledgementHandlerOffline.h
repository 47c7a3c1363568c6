#pragma once

#include <QString>

namespace ludo {

class OnlineLudoTable;

// The answers of the table server to the sign-up and the reconnection: the sign-up names the room and the
// user's own id; a reconnection that can go on sets the whole table up again as the server has it.
class LudoNumbersAcknowledgementHandlerOffline {
public:
    explicit LudoNumbersAcknowledgementHandlerOffline(OnlineLudoTable& table) : m_table(table) {}

    // False (logged) for a reply that does not read.
    bool SignUpAcknowledged(const QString& reply);
    // False when the table cannot go on: the reply does not read or the server cannot take the player back.
    bool ReconntionData(const QString& reply);

    // The room to reconnect to: the sign-up's room name, or its table id when the server said the player
    // could not reconnect. Empty before a sign-up was answered.
    QString reconnectRoom() const;
    const QString& tableId() const { return m_tableId; }

    // The user's id at the table server, kept in the preference store.
    static QString playerOwnId();

private:
    OnlineLudoTable& m_table;
    QString m_roomName;
    QString m_tableId;
    bool m_isAbleToReconnect{true};
};

} // namespace ludo
