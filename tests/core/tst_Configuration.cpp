#include "core/Configuration.h"
#include "core/DeploymentSettings.h"
#include "engine/PreferenceStore.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

struct Getter {
    const char* name;
    QString (*read)();
    const char* key;
};

// Every stored-settings getter with the key it must read.
const Getter Getters[] = {
    {"GetId", &Configuration::GetId, "id"},
    {"GetToken", &Configuration::GetToken, "token"},
    {"GetName", &Configuration::GetName, "name"},
    {"GetProfilePic", &Configuration::GetProfilePic, "profile_pic"},
    {"GetWallet", &Configuration::GetWallet, "wallet"},
    {"GetBonus", &Configuration::GetBonus, "bonus"},
    {"GetWinning", &Configuration::GetWinning, "winning"},
    {"GetUnutilized", &Configuration::GetUnutilized, "unutilized"},
    {"GetSound", &Configuration::GetSound, "sound"},
    {"GetMusic", &Configuration::GetMusic, "music"},
    {"GetMobile", &Configuration::GetMobile, "mobile"},
    {"getmobile", &Configuration::getmobile, "mobile"},
    {"getemail", &Configuration::getemail, "email"},
    {"getFCMToken", &Configuration::getFCMToken, "FCMToken"},
    {"getdollar", &Configuration::getdollar, "getdollar"},
    {"GetAdharPic", &Configuration::GetAdharPic, "adhar_pic"},
    {"GetPanPic", &Configuration::GetPanPic, "pan_pic"},
    {"GetAddCash", &Configuration::GetAddCash, "addcash"},
    {"GetWithdraw", &Configuration::GetWithdraw, "withdraw"},
    {"GetTournament_ID", &Configuration::GetTournament_ID, "m_id"},
    {"GetTableID", &Configuration::GetTableID, "table_id"},
    {"getcreate", &Configuration::getcreate, "create"},
    {"getjoin", &Configuration::getjoin, "join"},
    {"GetRoomCode", &Configuration::GetRoomCode, "room_code"},
    {"getsevenupdownid", &Configuration::getsevenupdownid, "sevenupdownid"},
    {"getabid", &Configuration::getabid, "abid"},
    {"getbacid", &Configuration::getbacid, "bacid"},
    {"gethntid", &Configuration::gethntid, "htid"},
    {"getrbid", &Configuration::getrbid, "rbid"},
    {"getjptid", &Configuration::getjptid, "jptid"},
    {"getcpid", &Configuration::getcpid, "cpid"},
    {"getjmid", &Configuration::getjmid, "jmid"},
    {"Getpointplayer", &Configuration::Getpointplayer, "Getpointplayer"},
    {"Getpointboot", &Configuration::Getpointboot, "Getpointboot"},
    {"Getpoolplayer", &Configuration::Getpoolplayer, "Getpoolplayer"},
    {"Getpoolboot", &Configuration::Getpoolboot, "Getpoolboot"},
    {"Getpooltableid", &Configuration::Getpooltableid, "Getpooltableid"},
    {"Getdealplayer", &Configuration::Getdealplayer, "Getdealplayer"},
    {"Getdealid", &Configuration::Getdealid, "Getdealid"},
    {"Getdealboot", &Configuration::Getdealboot, "Getdealboot"},
    {"Gettpboot", &Configuration::Gettpboot, "Gettpboot"},
    {"getbankfilledornot", &Configuration::getbankfilledornot, "getbankfilledornot"},
    {"getcryptofilledornot", &Configuration::getcryptofilledornot, "getcryptofilledornot"},
};

} // namespace

// The stored-settings getters over the preference store, and the deployment settings behind the hosts.
class TestConfiguration : public QObject {
    Q_OBJECT

private slots:
    void init() { PreferenceStore::deleteAll(); }

    void getterReadsItsOwnKey_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(Getters)); ++i)
            QTest::newRow(Getters[i].name) << i;
    }
    void getterReadsItsOwnKey() {
        QFETCH(int, index);
        const Getter& getter = Getters[index];
        const QString key = QString::fromLatin1(getter.key);

        // Absent: empty text, even while every other key holds something.
        for (const Getter& other : Getters)
            if (QLatin1String(other.key) != key)
                PreferenceStore::setString(QString::fromLatin1(other.key), QStringLiteral("other"));
        QCOMPARE(getter.read(), QString());

        // Stored: the text exactly as written, untrimmed.
        const QString value = QStringLiteral("  12.50 \u20b9 ");
        PreferenceStore::setString(key, value);
        QCOMPARE(getter.read(), value);

        PreferenceStore::deleteKey(key);
        QCOMPARE(getter.read(), QString());
    }

    void everyGetterIsEmptyBeforeFirstLogin() {
        for (const Getter& getter : Getters)
            QVERIFY2(getter.read().isEmpty(), getter.name);
    }

    void bothMobileGettersReadTheSameKey() {
        PreferenceStore::setString("mobile", "9876543210");
        QCOMPARE(Configuration::GetMobile(), Configuration::getmobile());
        QCOMPARE(Configuration::getmobile(), QStringLiteral("9876543210"));
        PreferenceStore::setString("mobile", "");
        QCOMPARE(Configuration::GetMobile(), Configuration::getmobile());
    }

    void erasingTheStoreEmptiesMusicAndSound() {
        PreferenceStore::setString("music", "on");
        PreferenceStore::setString("sound", "on");
        PreferenceStore::deleteAll();
        QCOMPARE(Configuration::GetMusic(), QString());
        QCOMPARE(Configuration::GetSound(), QString());
    }

    void deploymentSettingsComeFromTheFile() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("deploy.ini");
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[deployment]\n"
                       "admin_host=https://admin.example\n"
                       "socket_host=https://socket.example/\n"
                       "api_token=" +
                       QByteArray(128, 'f') +
                       "\n"
                       "app_version=4\n"
                       "local_content=true\n"
                       "sign_up_otp=4321\n"
                       "sign_up_otp_id=654321\n"
                       "chat_channel_url=https://chat.example/service\n"
                       "http_connect_timeout=4\n"
                       "http_timeout=12\n");
        }
        QStringList problems;
        const std::optional<DeploymentSettings> read = DeploymentSettings::fromFile(path, problems);
        QVERIFY(read);
        QCOMPARE(problems, QStringList());
        const DeploymentSettings& s = *read;
        QCOMPARE(s.errors(), QStringList());
        QCOMPARE(s.warnings(), QStringList());
        QCOMPARE(s.httpConnectTimeoutSeconds(), 4);
        QCOMPARE(s.httpTimeoutSeconds(), 12);
        QCOMPARE(s.adminHost, QStringLiteral("https://admin.example/"));
        QCOMPARE(s.socketHost, QStringLiteral("https://socket.example"));
        QCOMPARE(s.apiToken, QString(128, u'f'));
        QCOMPARE(s.appVersion, QStringLiteral("4"));
        QVERIFY(s.localContent);
        QCOMPARE(s.signUpOtp, QStringLiteral("4321"));
        QCOMPARE(s.signUpOtpId, QStringLiteral("654321"));
        QCOMPARE(s.chatChannelUrl, QStringLiteral("https://chat.example/service"));

        DeploymentSettings::setCurrent(s);
        QCOMPARE(Configuration::BaseUrl(), QStringLiteral("https://admin.example/"));
        QCOMPARE(Configuration::Website(), Configuration::BaseUrl());
        QCOMPARE(Configuration::BaseSocketUrl(), QStringLiteral("https://socket.example"));
        QCOMPARE(Configuration::TokenLoginHeader(), QString(128, u'f'));
    }

    void missingDeploymentKeysStayEmpty() {
        QTemporaryDir dir;
        const QString path = dir.filePath("bare.ini");
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[deployment]\nlocal_content=false\n");
        }
        QStringList problems;
        const std::optional<DeploymentSettings> s = DeploymentSettings::fromFile(path, problems);
        QVERIFY(s);
        QVERIFY(s->adminHost.isEmpty());
        QVERIFY(s->socketHost.isEmpty());
        QVERIFY(s->apiToken.isEmpty());
        QVERIFY(!s->localContent);
        QCOMPARE(s->httpConnectTimeoutSeconds(), 10);
        QCOMPARE(s->httpTimeoutSeconds(), 30);
        QCOMPARE(s->errors().size(), 4);

        QVERIFY(!DeploymentSettings::fromFile(dir.filePath("absent.ini"), problems));
        QCOMPARE(problems, QStringList{"settings: no file " + dir.filePath("absent.ini")});
    }
};

QTEST_GUILESS_MAIN(TestConfiguration)
#include "tst_Configuration.moc"
