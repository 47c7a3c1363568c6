/*
 * Registers one running holder and gives the Ludo screens their configuration by writing its
 * settings as JSON text and parsing that text back. start() claims the instance, picks the address
 * and port for serverType, and passes configurationText() to callBackMethod(), which replaces
 * sdkConfig whole. The settings must therefore be filled in before start(). Scene loading and
 * quitting go out through callbacks that the owner may leave unset.
 */
#include "ludo/TeskGameManager.h"

#include "ludo/Log.h"

#include <initializer_list>
#include <utility>

namespace ludo {

namespace {

// Not owned: start() sets it and the destructor of that same holder clears it, after which another
// holder can start.
TeskGameManager* current = nullptr;

// Yields a quoted JSON string with escapes, so a"b becomes "a\"b"; invalid UTF-8 is replaced,
// where the default handler would throw.
QString text(const QString& value) {
    return QString::fromStdString(
        records::Json(value.toStdString()).dump(-1, ' ', false, records::Json::error_handler_t::replace));
}

// A fee as a bare JSON number, written as exactly as it is held: "10", "2.5".
QString number(const engine::Money& value) {
    return value.toText();
}

QString number(int value) {
    return QString::number(value);
}

QString boolean(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// An object of members already written as JSON text, in the order given.
QString object(std::initializer_list<std::pair<const char*, QString>> members) {
    // Keys are not escaped, so they must be plain literals, and each value must already be JSON.
    // The pairs a, 1 and b, true give {"a":1,"b":true}.
    QString out = QStringLiteral("{");
    for (const auto& [key, value] : members) {
        if (out.size() > 1)
            out += QLatin1Char(',');
        out += QLatin1Char('"') + QLatin1String(key) + QStringLiteral("\":") + value;
    }
    return out + QLatin1Char('}');
}

} // namespace

TeskGameManager::~TeskGameManager() {
    if (current == this)
        current = nullptr;
}

TeskGameManager* TeskGameManager::instance() {
    return current;
}

bool TeskGameManager::start() {
    qCInfo(lcLudo) << "TeskGameManager || Start";
    // The same holder may start again: it picks the server afresh and rebuilds sdkConfig, which
    // drops changes made in place.
    if (current && current != this) {
        qCWarning(lcLudo) << "TeskGameManager || another holder is already running; this one stays idle";
        return false;
    }
    current = this;

    // One index serves both lists, so Staging, which is 2, needs at least three addresses and
    // three ports.
    const auto index = static_cast<std::size_t>(serverType);
    if (index < allServerURL.size() && index < allServerPortNo.size()) {
        s3url = allServerURL[index];
        portNo = allServerPortNo[index];
    } else {
        qCCritical(lcLudo).nospace() << "TeskGameManager || no server entry for server type " << index << " ("
                                     << allServerURL.size() << " addresses, " << allServerPortNo.size()
                                     << " ports listed); the table address stays empty";
        s3url.clear();
        portNo = 0;
    }
    callBackMethod(configurationText());
    return true;
}

QString TeskGameManager::configurationText() const {
    // minPlayer, winningAmount and moneyMode are fixed here rather than taken from the settings.
    const QString lobbyData = object({
        {"_id", text(lobyid)},
        {"gameModeId", text(gameModeId)},
        {"gameModeName", text(gameModeName)},
        {"entryFee", number(entryFee)},
        {"noOfPlayer", number(noOfPlayer)},
        {"minPlayer", number(2)},
        {"maxEntryFee", number(maxEntryFee)},
        {"minEntryFee", number(minEntryFee)},
        {"noOfRounds", number(nofRound)},
        {"winningAmount", number(18)},
        {"moneyMode", text(QStringLiteral("texas"))},
        {"isUseBot", boolean(isbot)},
        {"IsFTUE", boolean(IsFTUE)},
    });
    // The id goes out as "gameID", which from_json of GameData accepts; isLandscapeGame is left
    // out and so keeps its default, false.
    const QString gameData = object({
        {"assetsPath", text(assetsPath)},
        {"game", text(game)},
        {"gameID", text(gameId)},
        {"isPlay", boolean(isPlay)},
    });
    QString players = QStringLiteral("[");
    for (const PlayerDetails& player : playerData) {
        if (players.size() > 1)
            players += QLatin1Char(',');
        players += object({
            {"name", text(player.name)},
            {"userId", text(player.userId)},
            {"profilPic", text(player.profilPic)},
        });
    }
    players += QLatin1Char(']');
    const QString location = object({
        {"latitude", text(latitude)},
        {"longitude", text(longitude)},
    });
    // The port is quoted because SocketDetails holds it as a string: 3000 becomes "3000".
    const QString socketDetails = object({
        {"hostURL", text(s3url)},
        {"portNumber", text(QString::number(portNo))},
        {"socketTimeOut", number(0)},
    });
    const QString selfUserDetails = object({
        {"avatar", text(avatar)},
        {"displayName", text(userName)},
        {"mobileNumber", text(mobileNumber)},
        {"userID", text(userId)},
    });
    const QString data = object({
        {"accessToken", text(authToken)},
        {"projectType", text(projectType)},
        {"lobbyData", lobbyData},
        {"gameData", gameData},
        {"playerData", players},
        {"location", location},
        {"socketDetails", socketDetails},
        {"selfUserDetails", selfUserDetails},
    });
    return object({{"data", data}});
}

bool TeskGameManager::callBackMethod(const QString& jsonString) {
    // Parsed into a separate object, so keys missing from the text take their defaults, not values
    // of the previous configuration.
    std::optional<SDKConfig> parsed = records::parse<SDKConfig>(jsonString.toStdString());
    if (!parsed) {
        qCWarning(lcLudo) << "TeskGameManager || CallBackMethod || the configuration does not parse";
        sdkConfig = SDKConfig();
        return false;
    }
    sdkConfig = std::move(*parsed);
    qCInfo(lcLudo).noquote() << "TeskGameManager || CallBackMethod || FilePath : " +
                                    sdkConfig.data.gameData.assetsPath;
    qCInfo(lcLudo).noquote() << sdkConfig.data.socketDetails.hostURL + QLatin1Char(':') +
                                    sdkConfig.data.socketDetails.portNumber;
    return true;
}

// Reads the parsed name, so a later change to the gameModeName member shows only once the text is
// rebuilt and parsed.
std::optional<ludo::GameMode> TeskGameManager::gameMode() const {
    return ludo::gameModeFromName(sdkConfig.data.lobbyData.gameModeName);
}

void TeskGameManager::loadAssetBundleScene(const QString& sceneName) {
    qCInfo(lcLudo).noquote() << "TeskGameManager || CallBackMethod || LoadAssteBundleScene || sceneName || " +
                                    sceneName;
    // Without a callback the request is only logged.
    if (loadScene)
        loadScene(sceneName);
}

void TeskGameManager::onClickQuite() {
    qCInfo(lcLudo) << "TeskGameManager || OnClickQuite ";
    if (quitApplication)
        quitApplication();
}

} // namespace ludo
