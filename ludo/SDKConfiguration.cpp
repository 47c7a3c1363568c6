/*
 * Converts the game part of the launch configuration to and from JSON, accepting two spellings of
 * its id, and formats the user's details as one line.
 */
#include "ludo/SDKConfiguration.h"

namespace ludo {

void to_json(records::Json& j, const GameData& r) {
    j = records::Json::object();
    j["assetsPath"] = r.assetsPath;
    j["game"] = r.game;
    j["gameId"] = r.gameId;
    j["isLandscapeGame"] = r.isLandscapeGame;
    j["isPlay"] = r.isPlay;
}

void from_json(const records::Json& j, GameData& r) {
    // Anything but an object leaves the record as it was.
    if (!j.is_object())
        return;
    records::read(j, "assetsPath", r.assetsPath);
    records::read(j, "game", r.game);
    records::read(j, j.contains("gameId") ? "gameId" : "gameID", r.gameId);
    records::read(j, "isLandscapeGame", r.isLandscapeGame);
    records::read(j, "isPlay", r.isPlay);
}

QString SelfUserDetails::toString() const {
    // A single arg() call fills all four places at once, so a "%2" inside a name stays literal
    // text.
    return QStringLiteral("userID: %1, mobileNumber: %2, displayName: %3, avatar: %4")
        .arg(userID, mobileNumber, displayName, avatar);
}

} // namespace ludo
