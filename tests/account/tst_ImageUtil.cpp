/*
 * Exercises account::ImageUtil along three routes: downloads by address, gallery picks and the
 * text entry taken by onImageSelected. One peer process serves HTTP for the whole run, while the
 * engine, both components and the temporary folder are built anew for each data row. In the
 * gallery tests openGallery leaves a request with the recording platform, finishPick answers it
 * with a path or nothing, and stepping frames lets the queued work reach the cache, image and
 * logo. Captured log lines, toasts and the peer's request records show how refusals are reported.
 */
#include "PeerProcess.h"
#include "TestPicture.h"
#include "account/ImageUtil.h"
#include "account/SpriteManager.h"
#include "core/LogCapture.h"
#include "core/config/Configuration.h"
#include "core/config/DeploymentSettings.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/RecordingPlatform.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"
#include "support/GameTime.h"
#include "support/PeerSetup.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using Json = PeerProcess::Json;

namespace {

using Slot = QString account::SpriteManager::*;

} // namespace

// The image service against the stand-in admin host: picture downloads by address, and gallery picks
// that fill the picture cache's upload slots on the next frame.
class TestImageUtil : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once, before any row. The peer has to be started before its base address is read into
    // the settings, and the settings must be current before a test builds an address from them.
    void initTestCase() {
        QVERIFY2(m_peer.start(), qPrintable(m_peer.lastError()));
        core::DeploymentSettings settings;
        settings.adminHost = m_peer.baseUrl() + "/";
        // A token is configured so that the check in download for an absent token header does not
        // pass merely because there was none to send.
        settings.apiToken = QString(128, u'c');
        core::DeploymentSettings::setCurrent(settings);
    }

    // Runs before every row. The peer's records and the stored preferences are cleared so that
    // counts and values start afresh, and the platform is installed before the engine is built.
    // The two component pointers are reassigned each time, so no row reaches into the previous
    // engine.
    void init() {
        m_peer.reset();
        engine::PreferenceStore::deleteAll();
        engine::Platform::install(&m_platform);
        m_engine = std::make_unique<engine::Engine>();
        m_cache = engine::GameObject::create("SpriteManager")->addComponent<account::SpriteManager>();
        m_util = engine::GameObject::create("ImageUtil")->addComponent<account::ImageUtil>();
        m_files = std::make_unique<QTemporaryDir>();
    }

    // Undoes init in reverse: the engine goes while the platform is still installed, and the
    // folder goes last. m_platform itself is not rebuilt, so what it recorded can carry over into
    // later rows.
    void cleanup() {
        m_engine.reset();
        engine::Platform::install(nullptr);
        m_files.reset();
    }

    void download_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<Json>("reply");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("logged");
        QTest::newRow("a picture") << "/data/post/me.png"
                                   << Json{{"base64", testPng(6, 4).toBase64().toStdString()},
                                           {"contentType", "image/png"}}
                                   << QSize(6, 4) << "";
        // An invalid QSize marks a row that must end without a sprite; the last column then names
        // the log text expected.
        QTest::newRow("not found") << "/uploads/banner/gone.png" << Json{{"status", 404}, {"text", "no"}}
                                   << QSize() << "Image download failed:";
        QTest::newRow("not a picture") << "/uploads/images/odd.png" << Json{{"text", "<html>oops</html>"}}
                                       << QSize() << "Failed to load texture from image data.";
        // An empty body counts as a failed download, whereas the HTML body above arrives and fails
        // only when decoded, hence the different messages.
        QTest::newRow("empty body") << "/data/post/empty.png" << Json{{"text", ""}} << QSize()
                                    << "Image download failed:";
    }
    void download() {
        QFETCH(QString, path);
        QFETCH(Json, reply);
        QFETCH(QSize, size);
        QFETCH(QString, logged);
        m_peer.setReply("GET", path, reply);
        LogCapture log;
        const QString url = core::Configuration::adminUrl(path.toStdString());
        const engine::Task<engine::Sprite> task = account::ImageUtil::getSpriteFromURLAsync(url);
        QVERIFY(GameTime::pumpUntil([&] { return task.isDone(); }));
        // Failure is reported through a null sprite and a log line, not through a failed task, so
        // callers have to test the result itself. This holds for the 404 row too.
        QVERIFY(!task.isFailed());
        QCOMPARE(task.result().isNull(), !size.isValid());
        if (size.isValid())
            QCOMPARE(task.result().size(), size);
        if (!logged.isEmpty()) {
            // The log must carry both the reason and the full address, so that a failed picture
            // can be traced.
            QVERIFY(log.contains(logged));
            QVERIFY(log.contains(url));
        }
        const Json records = m_peer.httpRecords();
        // Exactly one record also proves that a failed download is not tried again before the task
        // completes.
        QCOMPARE(records.size(), size_t(1));
        QCOMPARE(records[0]["method"].get<std::string>(), std::string("GET"));
        QCOMPARE(records[0]["path"].get<std::string>(), path.toStdString());
        // Pictures carry no header of the system's own.
        QVERIFY(!records[0]["headers"].contains("token"));
    }

    // An address that ends at the picture folder, with no file name, gives a null sprite at once.
    void bareFolderYieldsNothingWithoutARequest() {
        const engine::Task<engine::Sprite> task = account::ImageUtil::getSpriteFromURLAsync(
            core::Configuration::url(core::Endpoints::ProfileImage));
        // Checked without pumping, so the task has to be complete when the call returns.
        QVERIFY(task.isDone());
        QVERIFY(task.result().isNull());
        // The condition never holds, so this simply pumps until the limit of 50, giving a stray
        // request time to show up in the peer's records.
        GameTime::pumpUntil([] { return false; }, 50);
        QVERIFY(m_peer.httpRecords().empty());
    }

    // Each key is paired with the cache member it must fill, held as a pointer to member, and with
    // whether the pick hides the logo. The profile and ticket keys fill their slots but leave the
    // logo showing.
    void galleryPick_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<Slot>("slot");
        QTest::addColumn<bool>("logoHidden");
        QTest::newRow("passbook") << "passbook" << &account::SpriteManager::base64forimgpassbook << true;
        QTest::newRow("profile") << "profile" << &account::SpriteManager::base64forimgrofile << false;
        QTest::newRow("ticket") << "ticket" << &account::SpriteManager::base64forimgeforticket << false;
        QTest::newRow("adhar") << "adhar" << &account::SpriteManager::base64forimgaadhar << true;
        QTest::newRow("pan") << "pan" << &account::SpriteManager::base64forimgpan << true;
        QTest::newRow("qr") << "qr" << &account::SpriteManager::base64forimgcrypto << true;
        QTest::newRow("manual_ss") << "manual_ss" << &account::SpriteManager::base64forimgmanualss << true;
        QTest::newRow("usdt_screenshort")
            << "usdt_screenshort" << &account::SpriteManager::base64forimgeforusdt << true;
        QTest::newRow("Agent_ss") << "Agent_ss" << &account::SpriteManager::base64forAgentSS << true;
        // The null is wrapped in Slot because QTest matches each value's type against its column;
        // a bare nullptr would have another type.
        QTest::newRow("unknown key") << "selfie" << Slot(nullptr) << false;
    }
    void galleryPick() {
        QFETCH(QString, target);
        QFETCH(Slot, slot);
        QFETCH(bool, logoHidden);
        const QByteArray bytes = testPng(5, 3);
        engine::Image* image = engine::GameObject::create("Preview")->addComponent<engine::Image>();
        engine::GameObject* logo = engine::GameObject::create("Logo");
        LogCapture log;

        account::ImageUtil::openGallery(target, image, logo);
        QCOMPARE(m_platform.pendingPicks(), 1);
        QVERIFY(m_platform.finishPick(writeFile("pick.png", bytes)));
        // Handed to the main thread's queue: nothing changes before the next frame.
        QVERIFY(image->sprite().isNull());
        GameTime::stepFrames(1);

        // Leaves early because reading the cache through a null member pointer is undefined. The
        // unknown key must be named in the log and must leave the logo active.
        if (!slot) {
            QVERIFY(log.contains("No upload slot for the picked picture: selfie"));
            QVERIFY(logo->activeSelf());
            return;
        }
        // The slot holds the base64 of the file's own bytes; a picture decoded and encoded again
        // could differ from it.
        QCOMPARE(m_cache->*slot, QString::fromLatin1(bytes.toBase64()));
        QCOMPARE(image->sprite().size(), QSize(5, 3));
        QCOMPARE(logo->activeSelf(), !logoHidden);
        // Works in both directions: the profile key must also set profile_image to the shown
        // sprite, and every other key must leave it different.
        QCOMPARE(m_cache->profile_image == image->sprite(), target == "profile");
    }

    void pickThatBringsNoFileChangesNothing_data() {
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("cancelled") << true;
        QTest::newRow("no file at the path") << false;
    }
    void pickThatBringsNoFileChangesNothing() {
        QFETCH(bool, cancelled);
        // Seeded with a value so that clearing the slot would be noticed as well as overwriting
        // it.
        m_cache->base64forimgpan = "earlier";
        engine::GameObject* logo = engine::GameObject::create("Logo");
        account::ImageUtil::openGallery("pan", nullptr, logo);
        // Two ways to bring no file: no path at all, or a path inside the temporary folder where
        // nothing was written.
        QVERIFY(m_platform.finishPick(cancelled ? std::nullopt
                                                : std::optional<QString>(m_files->filePath("gone.png"))));
        // One frame is enough for a good pick in galleryPick, so a second one leaves room for a
        // late change to appear.
        GameTime::stepFrames(2);
        QCOMPARE(m_cache->base64forimgpan, QString("earlier"));
        QVERIFY(logo->activeSelf());
    }

    void fileThatIsNoPictureIsRefused_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("toast");
        const QString notAPicture = QString::fromLatin1(account::ImageUtil::NotAPicture);
        QTest::newRow("text") << QByteArray("not a picture") << notAPicture;
        // Starts with a genuine GIF signature, so looking at the leading bytes alone would not be
        // enough to refuse it.
        QTest::newRow("a picture's name, other bytes") << QByteArray("GIF89a and then text") << notAPicture;
        QByteArray large = testPng(8, 8);
        // Pads to exactly one byte over the limit: a 70-byte PNG would gain MaxPickBytes - 69
        // zeros, making MaxPickBytes + 1. The front is still a real PNG, so the expected toast is
        // the one about size.
        large.append(account::ImageUtil::MaxPickBytes - large.size() + 1, '\0');
        QTest::newRow("over the size limit") << large << QString::fromLatin1(account::ImageUtil::TooLarge);
    }
    void fileThatIsNoPictureIsRefused() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, toast);
        m_cache->base64forimgpassbook = "earlier";
        // The platform outlives single rows, so earlier toasts are counted first and only those
        // after them are compared. The final check thus demands exactly one new toast.
        const qsizetype shown = support::toastsOf(m_platform).size();
        engine::Image* image = engine::GameObject::create("Preview")->addComponent<engine::Image>();
        engine::GameObject* logo = engine::GameObject::create("Logo");
        account::ImageUtil::openGallery("passbook", image, logo);
        QVERIFY(m_platform.finishPick(writeFile("notes.txt", bytes)));
        GameTime::stepFrames(2);
        QCOMPARE(m_cache->base64forimgpassbook, QString("earlier"));
        QVERIFY(image->sprite().isNull());
        QVERIFY(logo->activeSelf());
        QCOMPARE(support::toastsOf(m_platform).mid(shown), QStringList{toast});
    }

    // The entry is one string, key and base64 joined by a single bar. Base64 never contains a bar,
    // so a second one means the text is malformed.
    void browserEntry_data() {
        QTest::addColumn<QString>("data");
        QTest::addColumn<bool>("accepted");
        const QString picture = QString::fromLatin1(testPng(2, 2).toBase64());
        QTest::newRow("key and picture") << "pan|" + picture << true;
        QTest::newRow("no bar") << "pan" + picture << false;
        QTest::newRow("two bars") << "pan|" + picture + "|x" << false;
    }
    void browserEntry() {
        QFETCH(QString, data);
        QFETCH(bool, accepted);
        // onImageSelected receives only the string, so the image and logo to update are set on the
        // component beforehand.
        m_util->pickerImage = engine::GameObject::create("BrowserPreview")->addComponent<engine::Image>();
        m_util->pickerLogo = engine::GameObject::create("BrowserLogo");
        LogCapture log;
        m_util->onImageSelected(data);
        // Checked with no frame step in between: this route takes effect within the call, unlike a
        // gallery pick.
        QCOMPARE(m_cache->base64forimgpan.isEmpty(), !accepted);
        QCOMPARE(log.contains("Invalid data format received."), !accepted);
        QCOMPARE(m_util->pickerLogo->activeSelf(), !accepted);
        if (accepted) {
            // section with index 1 returns everything after the first bar, so "pan|abc" gives
            // "abc".
            QCOMPARE(m_cache->base64forimgpan, data.section('|', 1));
            QCOMPARE(m_util->pickerImage->sprite().size(), QSize(2, 2));
        }
    }

private:
    // Returns the full path, or an empty string if the file cannot be opened. The QFile closes as
    // it leaves scope, so the bytes are on disk before the path is handed to finishPick.
    QString writeFile(const QString& name, const QByteArray& bytes) {
        QFile file(m_files->filePath(name));
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write(bytes);
        return file.fileName();
    }

    PeerProcess m_peer;
    // Declared before m_engine, so it is destroyed after it should a run end without cleanup.
    engine::RecordingPlatform m_platform;
    std::unique_ptr<engine::Engine> m_engine;
    std::unique_ptr<QTemporaryDir> m_files;
    account::SpriteManager* m_cache = nullptr;
    account::ImageUtil* m_util = nullptr;
};

QTEST_GUILESS_MAIN(TestImageUtil)
#include "tst_ImageUtil.moc"
