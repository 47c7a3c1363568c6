#include "engine/platform/PreferenceStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ludo/LudoScenes.h"
#include "ludo/screen/LudoNumberGsNewOffline.h"
#include "ludo/shell/DashBoardManagerOffline.h"
#include "ludo/shell/LudoOfflineScene.h"
#include "ludo/shell/RewardClock.h"
#include "support/TableFixture.h"

#include <QtTest>

using namespace ludo;

// The dashboard's timed and first-start behaviour, and the tie-break banner, on game time stepped by hand.
class TestLudoShell : public QObject, public support::TableFixture {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY2(startPeer(QString(64, u'a')), qPrintable(m_peer.lastError())); }

    void cleanup() { tearDown(); }

    void aWalletOfLessThanACoinOpensTheStore() {
        open("0.75");
        QCOMPARE(engine::PreferenceStore::getString("Totalchips"), QString("0"));
        QVERIFY(find("Canvas/DashBoard/StorePanel")->activeSelf());
    }

    // No reward yet: the button shows. No picture on the account: the initials stand in, and follow the name.
    void aFirstVisitWithCoins() {
        open("100.50");
        QVERIFY(!find("Canvas/DashBoard/StorePanel")->activeSelf());
        QVERIFY(find("Canvas/DashBoard/BottomBar/Reward")->activeSelf());
        QVERIFY(!find("Canvas/DashBoard/BottomBar/RewardTimer")->activeSelf());
        QCOMPARE(profileSprite(), QString("initials AV"));
        dashboard()->UpdateUserName("ravi kumar");
        QCOMPARE(profileSprite(), QString("initials RK"));
    }

    // A reward 12 s ago: 18 s to wait, shown second by second down to 0, then the button again.
    void aRewardGivenBeforeTheVisitCountsDown() {
        open("100.50", rewardStamp(QDateTime::currentDateTimeUtc().addSecs(-12)));
        QVERIFY(!find("Canvas/DashBoard/BottomBar/Reward")->activeSelf());
        // The visit may start a second after the stamp was written.
        const QString first = text("Canvas/DashBoard/BottomBar/RewardTimer");
        QVERIFY2(first == "Next ad show after 18 seconds" || first == "Next ad show after 17 seconds",
                 qPrintable(first));
        const int left = first.section(' ', 4, 4).toInt();
        GameTime::stepSeconds(left - 0.5);
        QCOMPARE(text("Canvas/DashBoard/BottomBar/RewardTimer"), QString("Next ad show after 1 seconds"));
        GameTime::stepSeconds(1.0);
        QCOMPARE(text("Canvas/DashBoard/BottomBar/RewardTimer"), QString("Next ad show after 0 seconds"));
        QVERIFY(!find("Canvas/DashBoard/BottomBar/Reward")->activeSelf());
        GameTime::stepSeconds(1.0);
        QVERIFY(find("Canvas/DashBoard/BottomBar/Reward")->activeSelf());
        QVERIFY(!find("Canvas/DashBoard/BottomBar/RewardTimer")->activeSelf());
    }

    void takingARewardStoresItsTime() {
        open("100.50");
        const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
        dashboard()->takeReward();
        const QDateTime stored =
            QDateTime::fromString(engine::PreferenceStore::getString("TimeAfterReward"), Qt::ISODate);
        QVERIFY(stored >= before && stored <= QDateTime::currentDateTimeUtc().addSecs(1));
        QCOMPARE(text("Canvas/DashBoard/BottomBar/RewardTimer"), QString("Next ad show after 30 seconds"));
        // A second tap while it counts down changes nothing.
        GameTime::stepSeconds(5.0);
        dashboard()->takeReward();
        QCOMPARE(text("Canvas/DashBoard/BottomBar/RewardTimer"), QString("Next ad show after 25 seconds"));
    }

    // Grows in 0.75 s, stays 4 s, shrinks in 0.3 s and hides.
    void theTieBreakBannerGrowsStaysAndGoes() {
        open("100.50");
        find("Canvas/GamePlay")->setActive(true);
        engine::GameObject* banner = find("Canvas/GamePlay/ExtraScore");
        screen()->ShowExtraScoreAnim("Asha");
        QCOMPARE(banner->getComponentInChildren<engine::Text>(true)->text(), QString("Asha GETS +5 POINTS"));
        QVERIFY(banner->activeSelf());
        QCOMPARE(banner->transform()->localScale().x(), 0.0f);
        GameTime::stepSeconds(1.0);
        QCOMPARE(banner->transform()->localScale().x(), 1.0f);
        GameTime::stepSeconds(3.5);
        QVERIFY(banner->activeSelf());
        QCOMPARE(banner->transform()->localScale().x(), 1.0f);
        GameTime::stepSeconds(1.0);
        QVERIFY(!banner->activeSelf());
    }

    // Each dialog grows its box from nothing in 0.25 s, and shrinks it before it hides.
    void theGameDialogsGrowAndShrink() {
        open("100.50");
        find("Canvas/GamePlay")->setActive(true);
        engine::GameObject* exit = find("Canvas/GamePlay/ExitPanel");
        engine::GameObject* leave = find("Canvas/GamePlay/LeavePanel");
        const auto scale = [](engine::GameObject* panel) {
            return panel->findPath("Box")->transform()->localScale().x();
        };
        screen()->OnClickBackBtn();
        QVERIFY(exit->activeSelf());
        QCOMPARE(scale(exit), 0.0f);
        GameTime::stepSeconds(0.12);
        QVERIFY(scale(exit) > 0.2f && scale(exit) < 0.8f);
        GameTime::stepSeconds(0.2);
        QCOMPARE(scale(exit), 1.0f);

        screen()->ExitYesBtn();
        QVERIFY(leave->activeSelf());
        GameTime::stepSeconds(0.12);
        QVERIFY(exit->activeSelf());
        QVERIFY(scale(exit) < 0.8f);
        GameTime::stepSeconds(0.2);
        QVERIFY(!exit->activeSelf());
        QCOMPARE(scale(leave), 1.0f);

        // "No" on the leave confirmation goes back to the exit question.
        screen()->LeaveNoBtn();
        GameTime::stepSeconds(0.35);
        QVERIFY(!leave->activeSelf());
        QVERIFY(exit->activeSelf());
        QCOMPARE(scale(exit), 1.0f);

        // Opened again while it closes, it stays.
        screen()->ExitNoBtn();
        GameTime::stepSeconds(0.1);
        screen()->OnClickBackBtn();
        GameTime::stepSeconds(0.35);
        QVERIFY(exit->activeSelf());
        QCOMPARE(scale(exit), 1.0f);
    }

    void helpOpensAtItsFirstPage() {
        open("100.50");
        find("Canvas/GamePlay")->setActive(true);
        engine::GameObject* pages = find("Canvas/GamePlay/HelpPanel/Box/Pages/Content");
        QVERIFY(pages->findPath("Page4"));
        pages->rectTransform()->setAnchoredPosition(QVector2D(0, 300));
        screen()->Help();
        QCOMPARE(pages->rectTransform()->anchoredPosition().y(), 0.0f);
        GameTime::stepSeconds(0.35);
        screen()->HelpCloseBtn();
        GameTime::stepSeconds(0.35);
        QVERIFY(!find("Canvas/GamePlay/HelpPanel")->activeSelf());
    }

private:
    void open(const QString& wallet, const QString& rewardStamp = {}) {
        setUp({{"name", "Asha Verma"}, {"wallet", wallet}});
        if (!rewardStamp.isEmpty())
            engine::PreferenceStore::setString("TimeAfterReward", rewardStamp);
        registerScenes(m_engine->scenes());
        m_engine->scenes().loadDownloadableSceneAsync(LudoOfflineScene::Key);
        QVERIFY(GameTime::stepUntil([this] { return dashboard() != nullptr; }, 2.0));
        GameTime::stepFrames(2);
    }

    engine::GameObject* find(const QString& path) { return m_engine->findPath(path); }
    QString text(const QString& path) { return find(path)->getComponent<engine::Text>()->text(); }
    QString profileSprite() {
        return find("Canvas/DashBoard/TopBar/Profile")->getComponent<engine::Image>()->sprite().name();
    }

    DashBoardManagerOffline* dashboard() {
        engine::GameObject* object = find("Canvas/DashBoard");
        return object ? object->getComponent<DashBoardManagerOffline>() : nullptr;
    }

    LudoNumberGsNewOffline* screen() { return find("Canvas")->getComponent<LudoNumberGsNewOffline>(); }
};

QTEST_GUILESS_MAIN(TestLudoShell)
#include "tst_LudoShell.moc"
