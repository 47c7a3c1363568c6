/*
 * Runs a table of deployment links through the kit's navigation and checks which addresses it
 * opens. Each row installs its two links as the current settings, reads them back through the
 * navigation, then asks it to open an address. A recording platform stands in for the device, so
 * the outcome is judged both by the returned flag and by the calls recorded.
 */
#include "core/config/DeploymentSettings.h"
#include "engine/platform/RecordingPlatform.h"
#include "kitslot/KitSlotNavigation.h"

#include <QtTest>

// The kit's navigation in this app: its links are the deployment's, and only their hosts open, through the
// device.
class TestKitSlotNavigation : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { engine::Platform::install(&m_platform); }
    // Qt runs this after every data row. The settings and the installed platform are global and
    // m_platform outlives the row, so without the reset the second opening row would count two
    // openUrl calls instead of one.
    void cleanup() {
        engine::Platform::install(nullptr);
        core::DeploymentSettings::setCurrent({});
        m_platform.clearCalls();
    }

    void linksAndTheirHostsComeFromTheDeployment_data() {
        QTest::addColumn<QString>("chat");
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("opened");
        QTest::newRow("the support link") << "https://chat.example/kit"
                                          << ""
                                          << "https://chat.example/kit" << true;
        // The opened address adds a query to the configured one, so matching whole addresses would
        // fail this row.
        QTest::newRow("the store page") << ""
                                        << "https://store.example/app"
                                        << "https://store.example/app?r=5" << true;
        QTest::newRow("a host the deployment does not name") << "https://chat.example/kit"
                                                             << "https://store.example/app"
                                                             << "https://other.example/" << false;
        QTest::newRow("no links: nothing opens") << ""
                                                 << ""
                                                 << "https://chat.example/kit" << false;
        QTest::newRow("a link that is no address opens nothing") << "not an address"
                                                                 << ""
                                                                 << "https://chat.example/kit" << false;
    }
    void linksAndTheirHostsComeFromTheDeployment() {
        QFETCH(QString, chat);
        QFETCH(QString, store);
        QFETCH(QString, url);
        QFETCH(bool, opened);
        core::DeploymentSettings settings;
        settings.chatChannelUrl = chat;
        settings.rateUsUrl = store;
        core::DeploymentSettings::setCurrent(settings);
        kitslot::KitSlotNavigation navigation;
        // "not an address" must come back as an empty link, not as its raw text.
        QCOMPARE(navigation.link(slotkit::KitNavigation::Link::Support).toString(),
                 chat.startsWith("https://") ? chat : QString());
        QCOMPARE(navigation.link(slotkit::KitNavigation::Link::RateUs).toString(), store);
        QCOMPARE(navigation.openUrl(QUrl(url)), opened);
        // A refused address must not reach the platform at all: false goes with zero calls, true
        // with exactly one.
        QCOMPARE(m_platform.callsNamed("openUrl").size(), opened ? 1 : 0);
    }

private:
    engine::RecordingPlatform m_platform;
};

QTEST_GUILESS_MAIN(TestKitSlotNavigation)
#include "tst_KitSlotNavigation.moc"
