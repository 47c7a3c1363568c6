/*
 * Checks that the getters of core::Configuration read the right keys of the preference store, and
 * that deployment settings read from a file reach the getters for hosts and token. The Getters
 * table pairs function pointers with expected keys, and the key tests walk through it. The
 * deployment tests write a small file, read it with fromFile() and compare the fields. The
 * settings must be made current before the getters can show them, since those take no argument.
 */
#include "core/config/Configuration.h"
#include "core/config/DeploymentSettings.h"
#include "engine/platform/PreferenceStore.h"
#include "records/RecordJson.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// One expectation: calling read must return what is stored under key. The name labels the data row
// and the failure message, and may differ from the key in spelling, as "GetTournament_ID" does
// from "m_id".
struct Getter {
    const char* name;
    QString (*read)();
    const char* key;
};

// Every stored-settings getter with the key it must read.
const Getter Getters[] = {
    {"GetId", &core::Configuration::getId, "id"},
    {"GetToken", &core::Configuration::getToken, "token"},
    {"GetName", &core::Configuration::getName, "name"},
    {"GetProfilePic", &core::Configuration::getProfilePic, "profile_pic"},
    {"GetWallet", &core::Configuration::getWallet, "wallet"},
    {"GetBonus", &core::Configuration::getBonus, "bonus"},
    {"GetWinning", &core::Configuration::getWinning, "winning"},
    {"GetUnutilized", &core::Configuration::getUnutilized, "unutilized"},
    {"GetSound", &core::Configuration::getSound, "sound"},
    {"GetMusic", &core::Configuration::getMusic, "music"},
    {"GetMobile", &core::Configuration::getMobile, "mobile"},
    {"getmobile", &core::Configuration::getmobile, "mobile"},
    {"getemail", &core::Configuration::getemail, "email"},
    {"getFCMToken", &core::Configuration::getFCMToken, "FCMToken"},
    {"getdollar", &core::Configuration::getdollar, "getdollar"},
    {"GetAdharPic", &core::Configuration::getAdharPic, "adhar_pic"},
    {"GetPanPic", &core::Configuration::getPanPic, "pan_pic"},
    {"GetAddCash", &core::Configuration::getAddCash, "addcash"},
    {"GetWithdraw", &core::Configuration::getWithdraw, "withdraw"},
    {"GetTournament_ID", &core::Configuration::getTournamentID, "m_id"},
    {"GetTableID", &core::Configuration::getTableID, "table_id"},
    {"getcreate", &core::Configuration::getcreate, "create"},
    {"getjoin", &core::Configuration::getjoin, "join"},
    {"GetRoomCode", &core::Configuration::getRoomCode, "room_code"},
    {"getsevenupdownid", &core::Configuration::getsevenupdownid, "sevenupdownid"},
    {"getabid", &core::Configuration::getabid, "abid"},
    {"getbacid", &core::Configuration::getbacid, "bacid"},
    {"gethntid", &core::Configuration::gethntid, "htid"},
    {"getrbid", &core::Configuration::getrbid, "rbid"},
    {"getjptid", &core::Configuration::getjptid, "jptid"},
    {"getcpid", &core::Configuration::getcpid, "cpid"},
    {"getjmid", &core::Configuration::getjmid, "jmid"},
    {"Getpointplayer", &core::Configuration::getpointplayer, "Getpointplayer"},
    {"Getpointboot", &core::Configuration::getpointboot, "Getpointboot"},
    {"Getpoolplayer", &core::Configuration::getpoolplayer, "Getpoolplayer"},
    {"Getpoolboot", &core::Configuration::getpoolboot, "Getpoolboot"},
    {"Getpooltableid", &core::Configuration::getpooltableid, "Getpooltableid"},
    {"Getdealplayer", &core::Configuration::getdealplayer, "Getdealplayer"},
    {"Getdealid", &core::Configuration::getdealid, "Getdealid"},
    {"Getdealboot", &core::Configuration::getdealboot, "Getdealboot"},
    {"Gettpboot", &core::Configuration::gettpboot, "Gettpboot"},
    {"getbankfilledornot", &core::Configuration::getbankfilledornot, "getbankfilledornot"},
    {"getcryptofilledornot", &core::Configuration::getcryptofilledornot, "getcryptofilledornot"},
};

// QString's == does not tell null from empty; a null text would go out as null in a payload.
bool isEmptyText(const QString& text) {
    // True for "" and false for QString(). Both count as empty, so the null test is what tells
    // them apart.
    return text.isEmpty() && !text.isNull();
}

// A table request built from stored values, as the teen patti table asks for its table.
struct TableRequest {
    QString user_id;
    QString token;
    QString boot_value;
};
// The members are listed in the order in which the expected payload text has them. That text is
// compared as a whole, so a different order would fail.
RECORD(TableRequest, user_id, token, boot_value)

} // namespace

// The stored-settings getters over the preference store, and the deployment settings behind the hosts.
class TestConfiguration : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Also runs before each data row, so the values that one getter's row stores under the other
    // keys are gone before the next.
    void init() { engine::PreferenceStore::deleteAll(); }

    void getterReadsItsOwnKey_data() {
        QTest::addColumn<int>("index");
        // The row carries only an index: an int needs no registration as a column type, and the
        // table can be read again in the test.
        for (int i = 0; i < int(std::size(Getters)); ++i)
            QTest::newRow(Getters[i].name) << i;
    }
    void getterReadsItsOwnKey() {
        QFETCH(int, index);
        const Getter& getter = Getters[index];
        // The loop below compares keys and not table entries, because two getters share "mobile".
        // If it skipped only the getter's own entry, the other one would fill the key that has to
        // stay absent.
        const QString key = QString::fromLatin1(getter.key);

        // Absent: empty text, even while every other key holds something.
        for (const Getter& other : Getters)
            if (QLatin1String(other.key) != key)
                engine::PreferenceStore::setString(QString::fromLatin1(other.key), QStringLiteral("other"));
        // With the other keys of the table filled, a getter that read one of them by mistake would
        // return "other" here.
        QVERIFY(isEmptyText(getter.read()));

        // Stored: the text exactly as written, untrimmed.
        const QString value = QStringLiteral("  12.50 \u20b9 ");
        // The value has spaces at both ends and a sign outside Latin-1, so trimming it, reading it
        // as a number or narrowing its characters would change the result.
        engine::PreferenceStore::setString(key, value);
        QCOMPARE(getter.read(), value);

        // After the deletion the getter must be empty again, which fails if it holds on to the
        // text it returned before.
        engine::PreferenceStore::deleteKey(key);
        QVERIFY(isEmptyText(getter.read()));
    }

    void everyGetterIsEmptyBeforeFirstLogin() {
        // Here the store is completely empty. The message names the getter, since this loop has no
        // data rows to identify it.
        for (const Getter& getter : Getters)
            QVERIFY2(isEmptyText(getter.read()), getter.name);
    }

    // A key never written goes out as "" in a payload, never as null; a member left unset stays null.
    void payloadFromANeverWrittenKeyCarriesTheEmptyText() {
        engine::PreferenceStore::setString("id", "1001");
        // Covers three cases in one payload: a stored id, a token left as a default QString, which
        // is null, and a boot value from a key that was never written. The last must arrive as ""
        // and only the token as null.
        const TableRequest request{core::Configuration::getId(), {}, core::Configuration::gettpboot()};
        QCOMPARE(QString::fromStdString(records::serialize(request)),
                 QStringLiteral(R"({"user_id":"1001","token":null,"boot_value":""})"));
    }

    void bothMobileGettersReadTheSameKey() {
        engine::PreferenceStore::setString("mobile", "9876543210");
        QCOMPARE(core::Configuration::getMobile(), core::Configuration::getmobile());
        QCOMPARE(core::Configuration::getmobile(), QStringLiteral("9876543210"));
        // An empty stored value must also look the same through both getters, not just a filled
        // one.
        engine::PreferenceStore::setString("mobile", "");
        QCOMPARE(core::Configuration::getMobile(), core::Configuration::getmobile());
    }

    void erasingTheStoreEmptiesMusicAndSound() {
        engine::PreferenceStore::setString("music", "on");
        engine::PreferenceStore::setString("sound", "on");
        engine::PreferenceStore::deleteAll();
        // After erasing, both settings are empty and so not "on". Comparing with QString() accepts
        // null and empty text alike; the stricter check is made in the tests that use
        // isEmptyText().
        QCOMPARE(core::Configuration::getMusic(), QString());
        QCOMPARE(core::Configuration::getSound(), QString());
    }

    void deploymentSettingsComeFromTheFile() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("deploy.ini");
        {
            // The inner block ends the file's life before fromFile() runs. Until the file is
            // closed, its text may still sit in the write buffer and the reader would find it
            // incomplete.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The two hosts are written with opposite endings on purpose: the admin host without a
            // closing slash, the socket host with one.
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
                       "rate_us_url=https://store.example/app\n"
                       "http_connect_timeout=4\n"
                       "http_timeout=12\n");
        }
        QStringList problems;
        const std::optional<core::DeploymentSettings> read =
            core::DeploymentSettings::fromFile(path, problems);
        // Stops the test when nothing could be read, before the optional is dereferenced below.
        QVERIFY(read);
        QCOMPARE(problems, QStringList());
        const core::DeploymentSettings& s = *read;
        QCOMPARE(s.errors(), QStringList());
        QCOMPARE(s.warnings(), QStringList());
        // Both timeouts differ from the values used when the keys are absent, 10 and 30, so this
        // proves that they were read from the file.
        QCOMPARE(s.httpConnectTimeout, 4);
        QCOMPARE(s.httpTimeout, 12);
        // The hosts are brought to a fixed form: the admin host gains the slash that page paths
        // are appended to, and the socket host loses the one it had.
        QCOMPARE(s.adminHost, QStringLiteral("https://admin.example/"));
        QCOMPARE(s.socketHost, QStringLiteral("https://socket.example"));
        QCOMPARE(s.apiToken, QString(128, u'f'));
        QCOMPARE(s.appVersion, QStringLiteral("4"));
        QVERIFY(s.localContent);
        QCOMPARE(s.signUpOtp, QStringLiteral("4321"));
        QCOMPARE(s.signUpOtpId, QStringLiteral("654321"));
        QCOMPARE(s.chatChannelUrl, QStringLiteral("https://chat.example/service"));
        QCOMPARE(s.rateUsUrl, QStringLiteral("https://store.example/app"));

        // The getters below take no settings object, so they can return these values only once the
        // settings are current.
        core::DeploymentSettings::setCurrent(s);
        QCOMPARE(core::Configuration::baseUrl(), QStringLiteral("https://admin.example/"));
        QCOMPARE(core::Configuration::website(), core::Configuration::baseUrl());
        QCOMPARE(core::Configuration::baseSocketUrl(), QStringLiteral("https://socket.example"));
        QCOMPARE(core::Configuration::tokenLoginHeader(), QString(128, u'f'));
    }

    void missingDeploymentKeysStayEmpty() {
        QTemporaryDir dir;
        const QString path = dir.filePath("bare.ini");
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The section exists but holds a single key, so the other fields show what is used
            // when a key is missing.
            file.write("[deployment]\nlocal_content=false\n");
        }
        QStringList problems;
        const std::optional<core::DeploymentSettings> s = core::DeploymentSettings::fromFile(path, problems);
        // A file that can be read gives settings even when required keys are missing. Those gaps
        // are reported by errors(), so a caller has to ask for them separately.
        QVERIFY(s);
        QVERIFY(s->adminHost.isEmpty());
        QVERIFY(s->socketHost.isEmpty());
        QVERIFY(s->apiToken.isEmpty());
        QVERIFY(!s->localContent);
        // Unlike the hosts and the token, the timeouts have defaults, so they are usable without
        // an entry in the file.
        QCOMPARE(s->httpConnectTimeout, 10);
        QCOMPARE(s->httpTimeout, 30);
        QCOMPARE(s->errors().size(), 4);

        // A file that does not exist gives no settings at all. The same list was passed to the
        // read before, and it must now hold exactly this one message, with the full path.
        QVERIFY(!core::DeploymentSettings::fromFile(dir.filePath("absent.ini"), problems));
        QCOMPARE(problems, QStringList{"settings: no file " + dir.filePath("absent.ini")});
    }
};

QTEST_GUILESS_MAIN(TestConfiguration)
#include "tst_Configuration.moc"
