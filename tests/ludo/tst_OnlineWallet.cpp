/*
 * Runs OnlineWallet against a peer process started once for the whole class, and checks both how
 * often onRefreshed is called and what text is left under the wallet preference. One data row uses
 * a token the peer answers, the other a token it refuses. The peer outlives the rows, so each row
 * resets it before asking for the wallet.
 */
#include "core/config/DeploymentSettings.h"
#include "core/ui/CommonUtil.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/GameObject.h"
#include "ludo/online/OnlineWallet.h"
#include "support/ScriptedClient.h"
#include "support/TableFixture.h"

#include <QtTest>

using namespace ludo;

// The balance after an online game: the server's figure, stored as the client stores it, or the old one
// when the server does not give it.
class TestOnlineWallet : public QObject, public support::TableFixture {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // A QSKIP here skips all the tests of the class, so a machine that cannot run the peer
        // reports a skip and not a failure.
        if (!m_peer.start({"--demo"}))
            QSKIP(qPrintable("the stand-in peer did not start: " + m_peer.lastError()));
        core::DeploymentSettings::setCurrent(support::peerDeployment(m_peer, support::demoToken()));
    }

    void cleanup() { tearDown(); }

    void theWalletComesFromTheServer_data() {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("refreshed");
        QTest::newRow("the server's figure") << "demo-session-1001"
                                             << "1250.50" << true;
        QTest::newRow("a refused call keeps the old one") << "stale-session"
                                                          << "1.00" << false;
    }

    void theWalletComesFromTheServer() {
        QFETCH(QString, token);
        QFETCH(QString, stored);
        QFETCH(bool, refreshed);
        // The wallet starts at a figure the successful row does not expect, so 1250.50 can only
        // come from the refresh.
        setUp({{"id", "1001"}, {"token", token}, {"wallet", "1.00"}});
        // The fixture's reset drops the demo accounts: back to them as the demo starts.
        m_peer.control(QStringLiteral("/reset"), {{"demo", true}});
        auto* wallet = engine::GameObject::create(QStringLiteral("Wallet"))->addComponent<OnlineWallet>();
        int shown = 0;
        wallet->onRefreshed = [&shown] { ++shown; };
        // Registered before refresh(), since only later messages are covered; if the warning never
        // comes, the test fails.
        if (!refreshed)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression("The wallet was not refreshed after the game"));
        wallet->refresh();
        if (refreshed) {
            QVERIFY(stepPaced([&] { return shown > 0; }));
        } else {
            // A refusal calls nothing back, so the wait is for the request to reach the peer, then
            // a little longer, so that a wrong late call would still be counted.
            QVERIFY(stepPaced([&] { return requests("/api/User/wallet") > 0; }));
            settlePaced(1.0);
        }
        QCOMPARE(shown, refreshed ? 1 : 0);
        QCOMPARE(engine::PreferenceStore::getString(QStringLiteral("wallet")), stored);
    }
};

QTEST_GUILESS_MAIN(TestOnlineWallet)
#include "tst_OnlineWallet.moc"
