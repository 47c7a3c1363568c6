/*
 * Defines the messages of the online table as plain structs, each with a RECORD line naming its
 * members for the JSON conversion. Outgoing requests wrap their content in a data member, some
 * next to a Metrics block; LudoNumberEventManagerOffline fills most of them by position, so
 * reordering members changes what it sends. SignUpResponce is read for both the sign-up and the
 * reconnection, and its data part holds the whole state of a table. Many incoming indices start at
 * -1, so that an unfilled one differs from index 0.
 */
#pragma once

// The records of the online Ludo table: what the client asks the table server, and what the server sends
// besides the records the local table fills (ludo/LudoRecords.h). Member names are the JSON keys.

#include "records/RecordJson.h"

#include <QString>

#include <vector>

namespace ludo {

// Outgoing.

struct Metrics {
    // sampleMetrics() fills this block with the same values for each request.
    QString uuid;
    QString ctst;
    QString srct;
    QString srpt;
    QString crst;
    QString userId;
    int apkVersion = 0;
    QString tableId;
};
RECORD(Metrics, uuid, ctst, srct, srpt, crst, userId, apkVersion, tableId)

struct SignRequestData {
    QString lobbyId;
    // SignUpRequstData leaves this and entryFee alone, so both are sent as 0.
    int winning_amount = 0;
    QString username;
    QString userId;
    int maxPlayer = 0;
    QString userProfile;
    int entryFee = 0;
    QString gameType;
};
RECORD(SignRequestData, lobbyId, winning_amount, username, userId, maxPlayer, userProfile, entryFee, gameType)

struct SignRequest {
    SignRequestData data;
};
RECORD(SignRequest, data)

struct ReconnectData {
    QString roomName;
    QString userId;
};
RECORD(ReconnectData, roomName, userId)

struct Reconnect {
    Metrics metrics;
    ReconnectData data;
};
RECORD(Reconnect, metrics, data)

struct MoveTokenData {
    // The index of the token to move, not a number of steps: MoveTokenCoockie puts its
    // coockieIndex here.
    int tokenMove = 0;
    bool flashMove = false;
};
RECORD(MoveTokenData, tokenMove, flashMove)

struct MoveToken {
    MoveTokenData data;
};
RECORD(MoveToken, data)

struct LevaeTableData {
    // True by default, as this request is the player's own leave; LeaveTableEventData starts the
    // same key at false.
    bool userSelfLeave = true;
};
RECORD(LevaeTableData, userSelfLeave)

struct LevaeTable {
    Metrics metrics;
    LevaeTableData data;
};
RECORD(LevaeTable, metrics, data)

struct DiceAnimationSend {
    Metrics metrics;
    // Plain text here, where the other requests have an object under the same key.
    QString data;
};
RECORD(DiceAnimationSend, metrics, data)

struct EmojiRequestData {
    // This and tableId are neighbours of one type and are filled by position, so a swap would
    // compile unnoticed.
    QString userId;
    QString tableId;
    int emoji = 0;
    QString message;
};
RECORD(EmojiRequestData, userId, tableId, emoji, message)

struct EmojiRequest {
    // Holds the event's name, "EMOJI", within the message itself; the other requests have no such
    // member.
    QString en;
    EmojiRequestData data;
};
RECORD(EmojiRequest, en, data)

struct ScoreViewData {
    // Spelled with a capital D, unlike userId in the other records. The member name is the JSON
    // key, so making the spelling uniform would change the message.
    QString userID;
    int seatIndex = 0;
    int tokenIndex = 0;
};
RECORD(ScoreViewData, userID, seatIndex, tokenIndex)

struct ScoreView {
    Metrics metrics;
    ScoreViewData data;
};
RECORD(ScoreView, metrics, data)

// Incoming.

struct PlayerInfo {
    // Starts at 0, so a missing seat cannot be told from seat 0 here, unlike in the turn records
    // below.
    int seatIndex = 0;
    QString userId;
    QString username;
    QString avatar;
    std::vector<int> tokenDetails;
    int score = 0;
    int missedTurnCount = 0;
    int highestToken = 0;
    int remainingTimer = 0;
};
RECORD(PlayerInfo, seatIndex, userId, username, avatar, tokenDetails, score, missedTurnCount, highestToken,
       remainingTimer)

struct UserTurnDetails {
    // Stays at -1 until a turn names a seat, so no seat appears to hold the turn by default.
    int currentTurnSeatIndex = -1;
    bool isExtraTurn = false;
    int remainingTimer = 0;
    bool isExtraTime = false;
    int diceValue = 0;
    bool isDiceAnimated = false;
};
RECORD(UserTurnDetails, currentTurnSeatIndex, isExtraTurn, remainingTimer, isExtraTime, diceValue,
       isDiceAnimated)

struct SignUpResponceData {
    // False by default, which makes ReconntionData turn down a reply that leaves it unset.
    bool isAbleToReconnect = false;
    // The name reconnectRoom() returns when the flag above is true; otherwise it returns the table
    // id.
    QString roomName;
    int activePlayer = 0;
    int numberOfPlayers = 0;
    QString tableState;
    std::vector<PlayerInfo> playerInfo;
    int movesLeft = 0;
    // Differs from currentTurnSeatIndex in userTurnDetails: this one is the receiving player's
    // seat, that one the seat whose turn it is.
    int thisPlayerSeatIndex = -1;
    std::vector<int> playerMoves;
    UserTurnDetails userTurnDetails;
    int turnTimer = 0;
    int extraTimer = 0;
    int gameTimer = 0;
    // A double, while the other timers here are int, so a fraction survives in this one.
    double mainGameTimer = 0;
    bool isSix = false;
    int userTurnCount = 0;
};
RECORD(SignUpResponceData, isAbleToReconnect, roomName, activePlayer, numberOfPlayers, tableState, playerInfo,
       movesLeft, thisPlayerSeatIndex, playerMoves, userTurnDetails, turnTimer, extraTimer, gameTimer,
       mainGameTimer, isSix, userTurnCount)

struct SignUpResponce {
    SignUpResponceData data;
    // Saved by SignUpAcknowledged as the player's own id at the table server.
    QString userId;
    // Stands beside data, not inside it. A sign-up without it is rejected, while a reconnection
    // falls back on the id already known.
    QString tableId;
};
RECORD(SignUpResponce, data, userId, tableId)

struct DiceAnimationData {
    int startTurnSeatIndex = -1;
    int diceValue = 0;
    bool autoMove = false;
    bool isExtraTurn = false;
    // Read together with autoMove; 0 would be a possible token index, so the unset value is -1.
    int autoMoveToken = -1;
    bool isSix = false;
};
RECORD(DiceAnimationData, startTurnSeatIndex, diceValue, autoMove, isExtraTurn, autoMoveToken, isSix)

struct TurnMissData {
    int playerSeatIndex = -1;
    int totalTurnMissCounter = 0;
    int remainingTimer = 0;
};
RECORD(TurnMissData, playerSeatIndex, totalTurnMissCounter, remainingTimer)

struct ExtraTimeData {
    int startTurnSeatIndex = -1;
    int diceValue = 0;
    // Wider than the remaining time below: an int ends at 2147483647, too small for a time stamp
    // in milliseconds since 1970.
    long long resumeTimeStamp = 0;
    int remainingTimer = 0;
};
RECORD(ExtraTimeData, startTurnSeatIndex, diceValue, resumeTimeStamp, remainingTimer)

struct LeaveTableEventData {
    int playerSeatIndex = -1;
    // False unless the server says otherwise, so a departure counts as the player's own choice
    // only when stated.
    bool userSelfLeave = false;
};
RECORD(LeaveTableEventData, playerSeatIndex, userSelfLeave)

struct AlertMessageData {
    QString en;
    QString message;
    int errorCode = 0;
};
RECORD(AlertMessageData, en, message, errorCode)

struct PopUpData {
    bool isPopup = false;
    QString popupType;
    QString title;
    QString message;
    // Sent separately from the three lists below, and the record does not tie it to their lengths;
    // an index into a list has to be checked against that list's own size.
    int buttonCounts = 0;
    std::vector<QString> button_text;
    std::vector<QString> button_color;
    std::vector<QString> button_methods;
};
RECORD(PopUpData, isPopup, popupType, title, message, buttonCounts, button_text, button_color, button_methods)

struct GameMainTimerData {
    int waitingTimer = 0;
};
RECORD(GameMainTimerData, waitingTimer)

struct ScoreViewResData {
    int score = 0;
    // Starts at -1, while the same key in the request, ScoreViewData, starts at 0.
    int tokenIndex = -1;
    int seatIndex = -1;
};
RECORD(ScoreViewResData, score, tokenIndex, seatIndex)

struct EmojiResponseData {
    // The reply names the sender by seat, where the request gave a userId.
    int seatIndex = -1;
    QString tableId;
    int emoji = 0;
    QString message;
};
RECORD(EmojiResponseData, seatIndex, tableId, emoji, message)

} // namespace ludo
