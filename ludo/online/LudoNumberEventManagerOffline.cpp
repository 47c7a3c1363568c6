/*
 * Builds the outgoing requests as JSON text: each method fills a record and passes it to text().
 * No state is kept and nothing is sent from here. Reconnect, score, leave and dice requests carry
 * the fixed metrics; sign-up, token move and emoji go without them.
 */
#include "ludo/online/LudoNumberEventManagerOffline.h"

#include "ludo/online/LudoNumberEventList.h"
#include "ludo/online/LudoOnlineRecords.h"

namespace ludo {

namespace {

// The fixed values the reconnect and leave requests carry.
Metrics sampleMetrics() {
    Metrics metrics;
    metrics.uuid = QString(QLatin1String(""));
    metrics.ctst = metrics.uuid;
    metrics.srct = metrics.uuid;
    metrics.srpt = metrics.uuid;
    metrics.crst = QStringLiteral("1.2");
    // Fixed like the rest, so the actual user travels in the request's data part.
    metrics.userId = metrics.uuid;
    metrics.apkVersion = 101;
    metrics.tableId = metrics.uuid;
    return metrics;
}

// Works for the types that have a RECORD line.
template <typename T> QString text(const T& record) {
    return QString::fromStdString(records::serialize(record));
}

} // namespace

QString LudoNumberEventManagerOffline::SignUpRequstData(const QString& userId, const QString& username,
                                                        const QString& userProfile, int maxPlayer,
                                                        const QString& gameType) {
    // winning_amount and entryFee are not set here and go out as the record's 0.
    SignRequest request;
    request.data.lobbyId = QString(QLatin1String(""));
    request.data.username = username;
    request.data.userId = userId;
    request.data.maxPlayer = maxPlayer;
    request.data.userProfile = userProfile;
    request.data.gameType = gameType;
    return text(request);
}

QString LudoNumberEventManagerOffline::Reconnect(const QString& roomName, const QString& userId) {
    // The ludo:: is needed: inside this method the plain name Reconnect means the method, not the
    // record.
    ludo::Reconnect request{sampleMetrics(), {roomName, userId}};
    return text(request);
}

QString LudoNumberEventManagerOffline::Score(const QString& userID, int seatIndex, int tokenIndex) {
    // Filled by position; the two indices are both int, so swapping them would still compile.
    return text(ScoreView{sampleMetrics(), {userID, seatIndex, tokenIndex}});
}

QString LudoNumberEventManagerOffline::MoveTokenCoockie(int coockieIndex) {
    // The index becomes tokenMove, and flashMove is sent as false.
    return text(MoveToken{{coockieIndex, false}});
}

QString LudoNumberEventManagerOffline::SendLeaveTable() {
    return text(LevaeTable{sampleMetrics(), {true}});
}

QString LudoNumberEventManagerOffline::SendDiceAnimation() {
    return text(DiceAnimationSend{sampleMetrics(), QString(QLatin1String(""))});
}

QString LudoNumberEventManagerOffline::EmojiSendReq(const QString& sendID, int emojiNumber,
                                                    const QString& tableId) {
    // The record wants the table id before the emoji number, unlike the parameters.
    return text(EmojiRequest{eventName(LudoNumberEventList::EMOJI),
                             {sendID, tableId, emojiNumber, QString(QLatin1String(""))}});
}

} // namespace ludo
