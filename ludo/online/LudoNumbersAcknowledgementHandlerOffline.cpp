/*
 * Reads the server's answers to sign-up and reconnection, which share one record type. A sign-up
 * stores the room, the table id and the reconnect flag that reconnectRoom() later chooses by; a
 * reconnection passes the table's state on to OnlineLudoTable.
 */
#include "ludo/online/LudoNumbersAcknowledgementHandlerOffline.h"

#include "engine/platform/PreferenceStore.h"
#include "ludo/Log.h"
#include "ludo/online/LudoOnlineRecords.h"
#include "ludo/online/OnlineLudoTable.h"

namespace ludo {

namespace {

const QString PlayerOwnIdKey = QStringLiteral("playerOwnId");

} // namespace

QString LudoNumbersAcknowledgementHandlerOffline::playerOwnId() {
    return engine::PreferenceStore::getString(PlayerOwnIdKey);
}

QString LudoNumbersAcknowledgementHandlerOffline::reconnectRoom() const {
    return m_isAbleToReconnect ? m_roomName : m_tableId;
}

bool LudoNumbersAcknowledgementHandlerOffline::SignUpAcknowledged(const QString& reply) {
    const std::optional<SignUpResponce> signUp = records::parse<SignUpResponce>(reply.toStdString());
    // Checked before anything is stored, so a rejected reply leaves the earlier room and id in
    // place.
    if (!signUp || signUp->tableId.isEmpty()) {
        qCWarning(lcLudo) << "Ignored a sign-up reply without a table";
        return false;
    }
    qCInfo(lcLudo).noquote() << "Sign-up table" << signUp->tableId;
    m_roomName = signUp->data.roomName;
    m_tableId = signUp->tableId;
    m_isAbleToReconnect = signUp->data.isAbleToReconnect;
    // Goes to the store and not to a member, which is why playerOwnId() can be static.
    engine::PreferenceStore::setString(PlayerOwnIdKey, signUp->userId);
    return true;
}

bool LudoNumbersAcknowledgementHandlerOffline::ReconntionData(const QString& reply) {
    qCInfo(lcLudo) << "Recnooion data =>" << reply.size() << "characters";
    const std::optional<SignUpResponce> table = records::parse<SignUpResponce>(reply.toStdString());
    if (!table || !table->data.isAbleToReconnect)
        return false;
    // A reply without a table id keeps the one from the sign-up.
    if (!table->tableId.isEmpty())
        m_tableId = table->tableId;
    return m_table.Rejoin(table->data, m_tableId);
}

} // namespace ludo
