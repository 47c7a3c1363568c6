/*
 * Checks how TeskGameManager turns its public fields into a JSON configuration text and reads such
 * a text back into sdkConfig. start() picks the address and port for the server type, and the
 * parsed configuration then holds what the fields held, so the tests look at both ends: the exact
 * text and the parsed values. The rest covers defaults, failed parses, the limit of one running
 * instance and the hooks for loading a scene and quitting.
 */
#include "ludo/TeskGameManager.h"

#include <QRegularExpression>
#include <QTest>

using ludo::ServerType;
using ludo::TeskGameManager;

namespace {

void configure(ludo::TeskGameManager& holder) {
    holder.authToken = "tok-1";
    holder.userId = "u42";
    holder.lobyid = "lobby-7";
    holder.userName = "Asha";
    holder.gameId = "g9";
    holder.isbot = true;
    holder.IsFTUE = false;
    holder.isPlay = true;
    holder.gameModeId = "m1";
    holder.noOfPlayer = 4;
    holder.nofRound = 3;
    // The three amounts show the number format: whole amounts print as 10 and 1000, while 250
    // cents print as 2.5.
    holder.entryFee = engine::Money::fromWhole(10);
    holder.minEntryFee = engine::Money::fromCents(250);
    holder.maxEntryFee = engine::Money::fromWhole(1000);
    holder.gameModeName = "DICE";
    holder.projectType = "ludo";
    holder.serverType = ludo::ServerType::Staging;
    // The server type is the index into this list and the port list. Staging is 2, so it picks the
    // third address and port 8443, and any type from 3 on has no entry.
    holder.allServerURL = {"https://live.example", "https://dev.example", "https://staging.example"};
    holder.allServerPortNo = {443, 3000, 8443};
    holder.assetsPath = "/sdcard/ludo";
    holder.game = "Ludo";
    holder.playerData = {{"P1", "7", ""}};
    holder.latitude = "23.0225";
    holder.longitude = "72.5714";
    holder.avatar = "https://x.example/a.png";
    holder.mobileNumber = "9999999999";
}

} // namespace

class TeskGameManagerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void configurationTextByteForByte() {
        ludo::TeskGameManager holder;
        configure(holder);
        // Has to come before the text is read, because start() sets s3url and portNo, which the
        // text carries in socketDetails. The port is written there as a string, unlike the other
        // numbers. The comparison covers member order and spelling too, so a renamed or moved
        // member fails it.
        QVERIFY(holder.start());
        QCOMPARE(holder.s3url, QString("https://staging.example"));
        QCOMPARE(holder.portNo, 8443);
        // Each piece holds whole members: moc misreads raw strings with an odd count of quotes or a
        // backslash.
        QCOMPARE(
            holder.configurationText(),
            QString(R"({"data":{"accessToken":"tok-1","projectType":"ludo","lobbyData":{"_id":"lobby-7",)"
                    R"("gameModeId":"m1","gameModeName":"DICE","entryFee":10,"noOfPlayer":4,"minPlayer":2,)"
                    R"("maxEntryFee":1000,"minEntryFee":2.5,"noOfRounds":3,"winningAmount":18,)"
                    R"("moneyMode":"texas","isUseBot":true,"IsFTUE":false},)"
                    R"("gameData":{"assetsPath":"/sdcard/ludo","game":"Ludo","gameID":"g9","isPlay":true},)"
                    R"("playerData":[{"name":"P1","userId":"7","profilPic":""}],)"
                    R"("location":{"latitude":"23.0225","longitude":"72.5714"},)"
                    R"("socketDetails":{"hostURL":"https://staging.example","portNumber":"8443",)"
                    R"("socketTimeOut":0},"selfUserDetails":{"avatar":"https://x.example/a.png",)"
                    R"("displayName":"Asha","mobileNumber":"9999999999","userID":"u42"}}})"));
    }

    void textsAreEscaped() {
        ludo::TeskGameManager holder;
        // The name holds two quotes and ends in a backslash. Unescaped, that last backslash would
        // swallow the closing quote of the JSON string. The text must put a backslash before each
        // of the three, and the parse must take them off again.
        holder.userName = "Asha \"A\"\\";
        QVERIFY(holder.configurationText().contains("\"displayName\":\"Asha \\\"A\\\"\\\\\""));
        QVERIFY(holder.start());
        QCOMPARE(holder.sdkConfig.data.selfUserDetails.displayName, holder.userName);
    }

    void startParsesItsOwnText() {
        ludo::TeskGameManager holder;
        configure(holder);
        QVERIFY(holder.start());
        const ludo::SDKConfigData& data = holder.sdkConfig.data;
        QCOMPARE(data.accessToken, QString("tok-1"));
        QCOMPARE(data.lobbyData._id, QString("lobby-7"));
        QCOMPARE(data.lobbyData.entryFee, engine::Money::fromWhole(10));
        QCOMPARE(data.lobbyData.minEntryFee, engine::Money::fromCents(250));
        QCOMPARE(data.lobbyData.minPlayer, 2);
        QCOMPARE(data.lobbyData.winningAmount, engine::Money::fromWhole(18));
        QVERIFY(data.lobbyData.isUseBot);
        QVERIFY(!data.lobbyData.IsFTUE);
        // The text spells this member gameID, so the parser has to accept that spelling for the
        // gameId field as well.
        QCOMPARE(data.gameData.gameId, QString("g9"));
        QVERIFY(data.gameData.isPlay);
        QCOMPARE(int(data.playerData.size()), 1);
        // Latitude is a string in the manager and in the text, but a number once parsed.
        QCOMPARE(data.location.latitude, 23.0225);
        QCOMPARE(data.socketDetails.portNumber, QString("8443"));
        QCOMPARE(data.selfUserDetails.displayName, QString("Asha"));
        QCOMPARE(holder.gameMode(), std::optional<ludo::GameMode>(ludo::GameMode::Dice));
    }

    void parsingKeepsDefaults() {
        ludo::TeskGameManager holder;
        // With both spellings present gameId wins, although gameID comes later in the text. The
        // unknown member extra is passed over without failing the parse.
        QVERIFY(holder.callBackMethod(R"({"data":{"lobbyData":{"noOfPlayer":2,"gameModeName":"NUMBER"},)"
                                      R"("gameData":{"gameId":"new","gameID":"old"},"extra":[1]}})"));
        const ludo::SDKConfigData& data = holder.sdkConfig.data;
        QCOMPARE(data.lobbyData.noOfPlayer, 2);
        // Members the text leaves out keep their defaults: no money, empty strings, no players.
        QCOMPARE(data.lobbyData.entryFee, engine::Money());
        QCOMPARE(data.lobbyData._id, QString());
        QCOMPARE(data.gameData.gameId, QString("new"));
        QVERIFY(data.playerData.empty());
        QCOMPARE(data.socketDetails.socketTimeOut, 0);
        QCOMPARE(holder.gameMode(), std::optional<ludo::GameMode>(ludo::GameMode::Number));

        // gameMode() works from the name as it stands at the call, so the change counts at once.
        // ONLINE matches no mode and gives an empty optional, not a default mode.
        holder.sdkConfig.data.lobbyData.gameModeName = "ONLINE";
        QCOMPARE(holder.gameMode(), std::nullopt);
    }

    void unparsableTextEmptiesTheConfiguration() {
        ludo::TeskGameManager holder;
        // A good parse first puts a token in place, so the empty token at the end proves that a
        // failed parse clears the old configuration.
        QVERIFY(holder.callBackMethod(R"({"data":{"accessToken":"a"}})"));
        // The one failed call logs both warnings, and the test fails if either is missing.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not a JSON object"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("does not parse"));
        QVERIFY(!holder.callBackMethod("{\"data\":"));
        QCOMPARE(holder.sdkConfig.data.accessToken, QString());
    }

    void serverTypePicksItsEntry_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::newRow("Live") << 0 << "https://live.example" << 443;
        QTest::newRow("Staging") << 2 << "https://staging.example" << 8443;
        // Type 4 lies past the end of the three-entry lists, so no host and port 0 are expected.
        QTest::newRow("LocalDevTwo, not listed") << 4 << "" << 0;
    }
    void serverTypePicksItsEntry() {
        QFETCH(int, type);
        ludo::TeskGameManager holder;
        configure(holder);
        holder.serverType = ludo::ServerType(type);
        // The pattern names type 4, so a further row with another unlisted type needs its own text
        // here. The error is only logged: start() still returns true.
        if (type >= 3)
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("no server entry for server type 4"));
        QVERIFY(holder.start());
        QTEST(holder.s3url, "host");
        QTEST(holder.portNo, "port");
        QTEST(holder.sdkConfig.data.socketDetails.hostURL, "host");
        // The port becomes text even when there is no entry, giving "0" and not an empty string.
        QCOMPARE(holder.sdkConfig.data.socketDetails.portNumber, QString::number(holder.portNo));
    }

    void listsSetBeforeStartAreRequired() {
        ludo::TeskGameManager holder;
        holder.serverType = ludo::ServerType::Staging;
        // Staging would find "c" at index 2, but the port list is empty. An address without its
        // port is not used, so both stay at their empty values.
        holder.allServerURL = {"a", "b", "c"};
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("3 addresses, 0 ports"));
        QVERIFY(holder.start());
        QCOMPARE(holder.s3url, QString());
        QVERIFY(holder.configurationText().contains(R"("socketDetails":{"hostURL":"","portNumber":"0",)"));
    }

    void oneInstance() {
        QCOMPARE(ludo::TeskGameManager::instance(), nullptr);
        {
            ludo::TeskGameManager first;
            QVERIFY(first.start());
            ludo::TeskGameManager second;
            second.authToken = "other";
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("already running"));
            // The refused start() parses nothing: the token of the second manager never reaches
            // its sdkConfig, and instance() stays on the first.
            QVERIFY(!second.start());
            QCOMPARE(ludo::TeskGameManager::instance(), &first);
            QCOMPARE(second.sdkConfig.data.accessToken, QString());
        }
        // Once the running manager is destroyed the place is free again, which the other tests
        // need in order to start their own.
        QCOMPARE(ludo::TeskGameManager::instance(), nullptr);
    }

    void hooksAreCalled() {
        ludo::TeskGameManager holder;
        QString loaded;
        bool quit = false;
        holder.loadScene = [&](const QString& name) { loaded = name; };
        holder.quitApplication = [&] { quit = true; };
        holder.loadAssetBundleScene("LudoOffline");
        holder.onClickQuite();
        QCOMPARE(loaded, QString("LudoOffline"));
        QVERIFY(quit);
        // With no hooks set, both calls must simply return.
        ludo::TeskGameManager bare;
        bare.loadAssetBundleScene("x");
        bare.onClickQuite();
    }

    void selfUserText() {
        const ludo::SelfUserDetails self{"u1", "98", "Asha", "a.png"};
        QCOMPARE(self.toString(), QString("userID: u1, mobileNumber: 98, displayName: Asha, avatar: a.png"));
    }
};

QTEST_GUILESS_MAIN(TeskGameManagerTest)
#include "tst_TeskGameManager.moc"
