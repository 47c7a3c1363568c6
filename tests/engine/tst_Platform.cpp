/*
 * Exercises the platform layer through its two implementations: the recording one, which logs
 * calls and gives preset answers, and the desktop one, which talks to the real system. The first
 * test swaps the global instance, and the others build their own objects, so they do not affect
 * each other through it. Image picking is asynchronous in both: the recorder waits for finishPick,
 * while the desktop reports back from the event loop.
 */
#include "engine/platform/DesktopPlatform.h"
#include "engine/platform/RecordingPlatform.h"
#include "support/EventWait.h"

#include <QSysInfo>
#include <QTest>

#include <cstring>
#include <memory>

class TestPlatform : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // With nothing installed, the instance is a DesktopPlatform. Installing nullptr brings back
    // that same object, and this has to happen before the local recorder goes out of scope, since
    // install is given only its address.
    void installReplacesAndRestores() {
        engine::Platform& desktop = engine::Platform::instance();
        QVERIFY(dynamic_cast<engine::DesktopPlatform*>(&desktop));
        engine::RecordingPlatform recording;
        engine::Platform::install(&recording);
        QCOMPARE(&engine::Platform::instance(), &recording);
        engine::Platform::install(nullptr);
        QCOMPARE(&engine::Platform::instance(), &desktop);
    }

    void recordingKeepsCallsInOrder() {
        engine::RecordingPlatform p;
        p.setOrientation(engine::Platform::Orientation::Portrait);
        p.showToast("Address Copied", 3);
        p.share("Join my table 1234", "Share via");
        p.openUrl(QUrl("https://example.org/privacy-policy"));
        p.routeVolumeKeysToMusic();

        QStringList names;
        for (const auto& call : p.calls())
            names << call.name;
        QCOMPARE(names,
                 QStringList({"setOrientation", "showToast", "share", "openUrl", "routeVolumeKeysToMusic"}));
        // value(0) yields a default entry when the call was never recorded, so a missing call
        // fails the comparison instead of indexing past the end.
        QCOMPARE(p.callsNamed("showToast").value(0).args, QVariantList({"Address Copied", 3.0}));
        QCOMPARE(p.callsNamed("share").value(0).args, QVariantList({"Join my table 1234", "Share via"}));
        QCOMPARE(p.callsNamed("openUrl").value(0).args.value(0).toUrl(),
                 QUrl("https://example.org/privacy-policy"));
        // The setter is both logged and remembered, so its effect can be read without searching
        // the calls.
        QCOMPARE(p.orientation(), engine::Platform::Orientation::Portrait);
        p.clearCalls();
        QVERIFY(p.calls().isEmpty());
    }

    // Checks defaults before changing them: the clipboard starts empty, no app counts as
    // installed, and openUrl reports success until told otherwise.
    void recordingAnswersAsConfigured() {
        engine::RecordingPlatform p;
        QCOMPARE(p.clipboardText(), QString());
        p.setClipboardText("777-AB12");
        QCOMPARE(p.clipboardText(), QString("777-AB12"));

        QVERIFY(!p.isAppInstalled("org.telegram.messenger"));
        p.setInstalledApps({"org.telegram.messenger"});
        QVERIFY(p.isAppInstalled("org.telegram.messenger"));

        QVERIFY(p.openUrl(QUrl("tg://msg?text=hi")));
        p.setOpenUrlAnswer(false);
        QVERIFY(!p.openUrl(QUrl("tg://msg?text=hi")));

        // This is 2^30 + 1, a value that a 32-bit float could not hold exactly.
        p.setPagedMemoryBytes(1073741825);
        QCOMPARE(p.pagedMemoryBytes(), qint64(1073741825));
        p.setDeviceId("abc");
        QCOMPARE(p.deviceId(), QString("abc"));
        p.setVibrator(false);
        QVERIFY(!p.hasVibrator());

        p.setKeepAwake(true);
        p.setRunInBackground(true);
        QVERIFY(p.keepAwake());
        QVERIFY(p.runInBackground());
    }

    // Picks stay pending until finishPick completes them one at a time, with a path or with
    // nullopt for a cancelled pick. Once both are done, a further finishPick returns false and
    // calls nothing, so the list keeps two entries.
    void recordingPickWaitsForTheTest() {
        engine::RecordingPlatform p;
        QList<std::optional<QString>> results;
        p.pickImage([&](std::optional<QString> path) { results.append(path); });
        p.pickImage([&](std::optional<QString> path) { results.append(path); });
        QVERIFY(results.isEmpty());
        QCOMPARE(p.pendingPicks(), 2);

        QVERIFY(p.finishPick(QString("/tmp/proof.png")));
        QVERIFY(p.finishPick(std::nullopt));
        QVERIFY(!p.finishPick(QString("/tmp/late.png")));
        QCOMPARE(results, (QList<std::optional<QString>>{QString("/tmp/proof.png"), std::nullopt}));
    }

    void desktopClipboardRoundTrips() {
        engine::DesktopPlatform p;
        p.setClipboardText("777-XY9");
        QCOMPARE(p.clipboardText(), QString("777-XY9"));
    }

    void desktopRefusesUnsafeAddresses_data() {
        QTest::addColumn<QString>("url");
        QTest::newRow("local file") << "file:///etc/passwd";
        QTest::newRow("script") << "javascript:alert(1)";
        QTest::newRow("custom scheme") << "someapp://run";
        // A relative address has no scheme at all, so it is refused just like a scheme that is not
        // on the list.
        QTest::newRow("relative") << "privacy-policy";
        QTest::newRow("empty") << "";
    }
    void desktopRefusesUnsafeAddresses() {
        QFETCH(QString, url);
        engine::DesktopPlatform p;
        // Must come before the call that logs. It also makes the warning mandatory, as Qt Test
        // fails a test whose ignored message never appears.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("scheme not allowed"));
        QVERIFY(!p.openUrl(QUrl(url)));
    }

    // Asks only the static check, so no browser or mail program is started. The upper-case HTTP
    // row shows that letter case does not matter.
    void desktopOpensTheSystemsSchemes_data() {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https") << "https" << true;
        QTest::newRow("http") << "HTTP" << true;
        QTest::newRow("mail") << "mailto" << true;
        QTest::newRow("telegram") << "tg" << true;
        QTest::newRow("payment") << "upi" << true;
        QTest::newRow("file") << "file" << false;
        QTest::newRow("data") << "data" << false;
    }
    void desktopOpensTheSystemsSchemes() {
        QFETCH(QString, scheme);
        QFETCH(bool, allowed);
        QCOMPARE(engine::DesktopPlatform::isOpenableScheme(scheme), allowed);
    }

    void desktopPickIsCancelledLater() {
        engine::DesktopPlatform p;
        bool done = false;
        // Starts with a value so that the nullopt passed on cancelling can be told apart from a
        // result that was never set.
        std::optional<QString> result = QString("unset");
        p.pickImage([&](std::optional<QString> path) {
            done = true;
            result = path;
        });
        // The callback must not run inside pickImage itself. The next line then runs the event
        // loop until it fires, which also keeps the captured locals alive long enough.
        QVERIFY(!done);
        QTRY_VERIFY_WITH_TIMEOUT(done, support::EventWaitMs);
        QVERIFY(!result.has_value());
    }

    void desktopMemoryFigureFollowsTheProcess() {
        engine::DesktopPlatform p;
        const qint64 before = p.pagedMemoryBytes();
        QVERIFY(before > 0);
        // 256u << 20 is 268435456 bytes, large enough to stand out from the ordinary ups and downs
        // of the process.
        constexpr size_t size = 256u << 20;
        const auto block = std::make_unique<char[]>(size);
        // Writing to every byte makes the system back all the pages with memory, so the block
        // shows up in the figure.
        std::memset(block.get(), 1, size);
        // Half the block, 134217728 bytes, is enough to pass, which leaves room for other memory
        // being released meanwhile.
        QVERIFY(p.pagedMemoryBytes() >= before + qint64(size / 2));
        // Reading the block after the measurement keeps its contents needed until then.
        QCOMPARE(block[size - 1], char(1));
        p.reclaimMemory();
    }

    void desktopDeviceIdIsStableAndHidesTheMachineId() {
        engine::DesktopPlatform a;
        engine::DesktopPlatform b;
        const QString id = a.deviceId();
        QVERIFY(!id.isEmpty());
        QCOMPARE(a.deviceId(), id);
        // Without a machine id, only repeated calls on one object are required to agree. With one,
        // a second object must give the same id, and the raw machine id must not appear inside it.
        const QByteArray machine = QSysInfo::machineUniqueId();
        if (!machine.isEmpty()) {
            QCOMPARE(b.deviceId(), id);
            QVERIFY(!id.contains(QString::fromLatin1(machine)));
        }
    }
};

// The clipboard test needs a GUI application object, which the GUI-less and application-less
// variants of this macro do not create.
QTEST_MAIN(TestPlatform)
#include "tst_Platform.moc"
