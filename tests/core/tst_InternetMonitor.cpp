/*
 * Drives the connectivity monitor with a scripted answer: the availability check counts its calls
 * and returns m_online, while two listeners write what the monitor raises into m_events. A test
 * changes m_online, steps frames so that the monitor looks again, then reads its state and the
 * log. The check, the hold and both events belong to the class and outlive a single monitor, so
 * cleanup has to undo them before the next test.
 */
#include "core/scenes/InternetMonitor.h"
#include "engine/platform/RecordingPlatform.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "support/GameTime.h"

#include <QTest>

#include <memory>

// The connectivity watch: held checks ask nothing, the first look after the hold starts the monitor
// without an event, and only changes after it raise one.
class TestInternetMonitor : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        engine::Platform::install(&m_platform);
        m_engine = std::make_unique<engine::Engine>();
        m_online = true;
        m_asked = 0;
        m_events.clear();
        core::InternetMonitor::setAvailabilityCheck([this] {
            ++m_asked;
            return m_online;
        });
        m_lost = core::InternetMonitor::onInternetLost.addListener([this] { m_events << "lost"; });
        m_restored =
            core::InternetMonitor::onInternetRestored.addListener([this] { m_events << "restored"; });
    }
    void cleanup() {
        core::InternetMonitor::onInternetLost.removeListener(m_lost);
        core::InternetMonitor::onInternetRestored.removeListener(m_restored);
        // Released here as well, because a failing check returns from the test before it reaches
        // its own release.
        core::InternetMonitor::holdChecks(false);
        core::InternetMonitor::setAvailabilityCheck({});
        m_engine.reset();
        engine::Platform::install(nullptr);
    }

    void heldChecksAskNothingAndTheFirstLookStartsQuietly() {
        core::InternetMonitor::holdChecks(true);
        auto* monitor = engine::GameObject::create("Services")->addComponent<core::InternetMonitor>();
        m_online = false;
        GameTime::stepFrames(3);
        QCOMPARE(m_asked, 0);

        core::InternetMonitor::holdChecks(false);
        GameTime::stepFrames(1);
        QVERIFY(m_asked > 0);
        QVERIFY(!monitor->hasInternet());
        QVERIFY(m_events.isEmpty());

        m_online = true;
        GameTime::stepFrames(1);
        QVERIFY(monitor->hasInternet());
        QCOMPARE(m_events, QStringList{"restored"});
    }

    void unheldMonitorRaisesEachChangeOnce() {
        auto* monitor = engine::GameObject::create("Services")->addComponent<core::InternetMonitor>();
        GameTime::stepFrames(1);
        QVERIFY(monitor->hasInternet());
        m_online = false;
        // The second frame looks at an unchanged answer, so an event raised per look instead of
        // per change would show up twice in the log.
        GameTime::stepFrames(2);
        m_online = true;
        GameTime::stepFrames(2);
        QCOMPARE(m_events, (QStringList{"lost", "restored"}));
    }

private:
    engine::RecordingPlatform m_platform;
    std::unique_ptr<engine::Engine> m_engine;
    bool m_online = true;
    int m_asked = 0;
    QStringList m_events;
    int m_lost = 0;
    int m_restored = 0;
};

QTEST_GUILESS_MAIN(TestInternetMonitor)
#include "tst_InternetMonitor.moc"
