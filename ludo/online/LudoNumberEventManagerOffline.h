#pragma once

#include <QString>

namespace ludo {

// The requests of the online table as the JSON text each event carries.
class LudoNumberEventManagerOffline {
public:
    // The sign-up without the launch configuration: the player's account, the chosen seat count and mode
    // ("CLASSIC", "DICE" or "NUMBER").
    static QString SignUpRequstData(const QString& userId, const QString& username,
                                    const QString& userProfile, int maxPlayer, const QString& gameType);
    static QString Reconnect(const QString& roomName, const QString& userId);
    static QString Score(const QString& userID, int seatIndex, int tokenIndex);
    static QString MoveTokenCoockie(int coockieIndex);
    static QString SendLeaveTable();
    static QString SendDiceAnimation();
    static QString EmojiSendReq(const QString& sendID, int emojiNumber, const QString& tableId);
};

} // namespace ludo
