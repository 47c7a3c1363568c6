/*
 * Plain records that describe a game to its listeners. The local table fills JoinTableResponseData
 * on joining, UserTimeStartData at the start of a turn and TokenMoveData over the course of a
 * move; the tie-break and finish records close the game. Index members that default to -1 do so
 * because 0 is a real seat or token. A struct's RECORD line repeats its members, so the two are
 * changed together.
 */
#pragma once

// The records of a Ludo table: what a table server sends, and what the local table fills in its place.
// Member names are the JSON keys of the table protocol.

#include "records/RecordJson.h"

#include <QString>

#include <vector>

namespace ludo {

struct PlayerInfoData {
    int playerSeatIndex = 0;
    QString userId;
    QString username;
    QString userProfile;
};
RECORD(PlayerInfoData, playerSeatIndex, userId, username, userProfile)

struct JoinTableResponseData {
    std::vector<PlayerInfoData> playerInfo;
    int thisPlayerSeatIndex = 0;
    int turnTimer = 0;
    int extraTimer = 0;
    // The user's dealt numbers in "NUMBER"; the local table leaves it empty in the other modes.
    std::vector<int> playerMoves;
    QString tableId;
    QString queueKey;
    int maxPlayerCount = 0;
};
RECORD(JoinTableResponseData, playerInfo, thisPlayerSeatIndex, turnTimer, extraTimer, playerMoves, tableId,
       queueKey, maxPlayerCount)

struct TokenPosition {
    int seatIndex = 0;
    // Path index of each token in token order, from -1 in the base to 56 at home.
    std::vector<int> tokenDetails;
};
RECORD(TokenPosition, seatIndex, tokenDetails)

struct UserTimeStartData {
    QString en;
    int startTurnSeatIndex = 0;
    // Drawn when the turn starts, before the dice is tapped.
    int diceValue = 0;
    bool isExtraTurn = false;
    int movesLeft = 0;
    std::vector<TokenPosition> tokenPosition;
    int userTurnCount = 0;
};
RECORD(UserTimeStartData, en, startTurnSeatIndex, diceValue, isExtraTurn, movesLeft, tokenPosition,
       userTurnCount)

struct UpdatedScore {
    int seatIndex = 0;
    int score = 0;
};
RECORD(UpdatedScore, seatIndex, score)

struct PlayerFurthestTokenIndex {
    int seatIndex = 0;
    // A path position, not a token number.
    int highestToken = 0;
};
RECORD(PlayerFurthestTokenIndex, seatIndex, highestToken)

struct TokenMoveData {
    QString en;
    int tokenMove = 0;
    // The drawn value, even for a token that leaves the base in a single step.
    int movementValue = 0;
    bool isCapturedToken = false;
    int capturedTokenIndex = -1;
    int capturedSeatIndex = -1;
    std::vector<UpdatedScore> updatedScore;
    bool isExtraScore = false;
    int extraScorePlayerIndex = -1;
    int extraScore = 0;
    // Path index the captured token stood on, which is taken off its seat's score.
    int captureTokenDecScore = 0;
    // Where the captured token is put: -1 for the base or 0 for its start cell, not its home at
    // 56.
    int killedTokenHomePosition = 0;
    std::vector<PlayerFurthestTokenIndex> playerFurthestTokenIndex;
};
RECORD(TokenMoveData, en, tokenMove, movementValue, isCapturedToken, capturedTokenIndex, capturedSeatIndex,
       updatedScore, isExtraScore, extraScorePlayerIndex, extraScore, captureTokenDecScore,
       killedTokenHomePosition, playerFurthestTokenIndex)

struct UserDatum {
    int seatIndex = 0;
    // The position of the seat's furthest token; tokenIndex says which token that is.
    int furthestToken = 0;
    int tokenIndex = 0;
};
RECORD(UserDatum, seatIndex, furthestToken, tokenIndex)

struct TieBreakerModelData {
    int winnerIndex = -1;
    bool isCancelToken = false;
    std::vector<UserDatum> userData;
};
RECORD(TieBreakerModelData, winnerIndex, isCancelToken, userData)

struct AvtarData {
    QString userId;
    QString username;
    int seatIndex = 0;
    bool isPlaying = false;
    QString avatar;
    int score = 0;
    engine::Money winAmount;
    QString winType;
};
RECORD(AvtarData, userId, username, seatIndex, isPlaying, avatar, score, winAmount, winType)

struct Payload {
    std::vector<AvtarData> players;
};
RECORD(Payload, players)

struct BattleFinishData {
    QString en;
    QString showResultOnAlert;
    Payload payload;
};
RECORD(BattleFinishData, en, showResultOnAlert, payload)

struct ProfileAvtarData {
    bool isActive = false;
};
RECORD(ProfileAvtarData, isActive)

// The stored "AvatarDetails": which avatars the player owns, by avatar number.
struct ProfileAvtar {
    std::vector<ProfileAvtarData> players;
};
RECORD(ProfileAvtar, players)

} // namespace ludo
