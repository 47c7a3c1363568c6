#pragma once

#include "ludo/GameMode.h"
#include "ludo/SDKConfiguration.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace ludo {

enum class ServerType { Live = 0, Dev = 1, Staging = 2, LocalDevOne = 3, LocalDevTwo = 4 };

// Holds the Ludo launch configuration for the whole run. When it starts it picks the table server of
// serverType, builds the configuration text from its settings and parses it into sdkConfig, which the
// Ludo screens read (the mode, the lobby, the table address) and the dashboard changes in place.
class TeskGameManager {
public:
    TeskGameManager() = default;
    ~TeskGameManager();
    TeskGameManager(const TeskGameManager&) = delete;
    TeskGameManager& operator=(const TeskGameManager&) = delete;

    // The holder that started first; nullptr before that.
    static TeskGameManager* instance();

    // Becomes the instance and builds sdkConfig. A serverType without an entry in both server lists is
    // logged as an error and leaves s3url empty and portNo 0; the rest of the configuration still builds.
    // False, with nothing done, when another holder already is the instance.
    bool start();
    // The configuration text of the current settings: one object {"data": ...} with its keys in the order
    // the table server's peers expect; numbers in the .NET default form, booleans in lower case, the port
    // as text.
    QString configurationText() const;
    // Parses a configuration text into sdkConfig (missing keys keep their defaults). False, with sdkConfig
    // emptied, when the text is not a JSON object.
    bool callBackMethod(const QString& jsonString);
    // The mode named by the parsed lobby data; nullopt for an unknown name.
    std::optional<ludo::GameMode> gameMode() const;

    // Logs and loads a scene by name through loadScene.
    void loadAssetBundleScene(const QString& sceneName);
    // Logs and closes the application through quitApplication.
    void onClickQuite();

    // Deployment values, set by the scene.
    QString authToken;
    QString userId;
    QString lobyid;
    QString userName;
    QString gameId;
    bool isbot = false;
    bool IsFTUE = false;
    bool isPlay = false;
    QString gameModeId;
    int noOfPlayer = 0;
    int nofRound = 0;
    engine::Money entryFee;
    engine::Money minEntryFee;
    engine::Money maxEntryFee;
    QString gameModeName;
    QString projectType;
    ServerType serverType = ServerType::Live;
    std::vector<QString> allServerURL;
    std::vector<int> allServerPortNo;

    // Values a host platform would hand over; left empty they are written empty.
    QString assetsPath;
    QString game;
    std::vector<PlayerDetails> playerData{PlayerDetails()};
    QString latitude;
    QString longitude;
    QString avatar;
    QString mobileNumber;

    // The server entry chosen at start.
    QString s3url;
    int portNo = 0;
    SDKConfig sdkConfig;

    std::function<void(const QString& sceneName)> loadScene;
    std::function<void()> quitApplication;
};

} // namespace ludo
