#include "ludo/SDKConfiguration.h"

namespace TeskSDK {

void to_json(Json& j, const GameData& r) {
    j = Json::object();
    j["assetsPath"] = r.assetsPath;
    j["game"] = r.game;
    j["gameId"] = r.gameId;
    j["isLandscapeGame"] = r.isLandscapeGame;
    j["isPlay"] = r.isPlay;
}

void from_json(const Json& j, GameData& r) {
    if (!j.is_object())
        return;
    records::read(j, "assetsPath", r.assetsPath);
    records::read(j, "game", r.game);
    records::read(j, j.contains("gameId") ? "gameId" : "gameID", r.gameId);
    records::read(j, "isLandscapeGame", r.isLandscapeGame);
    records::read(j, "isPlay", r.isPlay);
}

QString SelfUserDetails::toString() const {
    return QStringLiteral("userID: %1, mobileNumber: %2, displayName: %3, avatar: %4")
        .arg(userID, mobileNumber, displayName, avatar);
}

} // namespace TeskSDK
