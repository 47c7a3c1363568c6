#pragma once

// The Ludo launch configuration: who plays, in which lobby and mode, for which fee, and which table
// server to use. Member names are the JSON keys.

#include "records/RecordJson.h"

#include <QString>

#include <vector>

namespace ludo {

struct LobbyData {
    int minPlayer = 0;
    int noOfPlayer = 0;
    int noOfRounds = 0;
    QString _id;
    QString moneyMode;
    bool isUseBot = false;
    bool IsFTUE = false;
    engine::Money entryFee;
    engine::Money winningAmount;
    engine::Money minEntryFee;
    engine::Money maxEntryFee;
    QString gameModeName;
    QString gameModeId;
};
RECORD(LobbyData, minPlayer, noOfPlayer, noOfRounds, _id, moneyMode, isUseBot, IsFTUE, entryFee,
       winningAmount, minEntryFee, maxEntryFee, gameModeName, gameModeId)

// The launch text names the game id "gameID"; parsing takes either spelling ("gameId" first).
struct GameData {
    QString assetsPath;
    QString game;
    QString gameId;
    bool isLandscapeGame = false;
    bool isPlay = false;
};
void to_json(records::Json& j, const GameData& r);
void from_json(const records::Json& j, GameData& r);

struct PlayerDetails {
    QString name;
    QString userId;
    QString profilPic;
};
RECORD(PlayerDetails, name, userId, profilPic)

struct Location {
    double latitude = 0;
    double longitude = 0;
};
RECORD(Location, latitude, longitude)

struct SocketDetails {
    QString hostURL;
    QString portNumber;
    int socketTimeOut = 0;
};
RECORD(SocketDetails, hostURL, portNumber, socketTimeOut)

struct SelfUserDetails {
    QString userID;
    QString mobileNumber;
    QString displayName;
    QString avatar;

    // "userID: {0}, mobileNumber: {1}, displayName: {2}, avatar: {3}"
    QString toString() const;
};
RECORD(SelfUserDetails, userID, mobileNumber, displayName, avatar)

struct SDKConfigData {
    QString projectType;
    QString accessToken;
    LobbyData lobbyData;
    GameData gameData;
    std::vector<PlayerDetails> playerData;
    SelfUserDetails selfUserDetails;
    SocketDetails socketDetails;
    Location location;
};
RECORD(SDKConfigData, projectType, accessToken, lobbyData, gameData, playerData, selfUserDetails,
       socketDetails, location)

struct SDKConfig {
    SDKConfigData data;
};
RECORD(SDKConfig, data)

} // namespace ludo
