/*
 * Checks what surrounds a Ludo game: the reward countdown, the coin store and special offer, the
 * scripted tutorial, the growing dialogs and banner, and the seat pictures. Each test calls open()
 * itself, because the wallet, the reward stamp and the offer flag have to be in place before the
 * scene loads. Animations and countdowns advance by stepping game time, while answers from the
 * peer or the desktop's store are awaited with pumpUntil(). Purchases go to a ScriptedPurchase
 * that notes each product asked for and settles it when the test calls answer().
 */
#include "ScriptedPurchase.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ludo/LudoRecords.h"
#include "ludo/LudoScenes.h"
#include "ludo/screen/LudoNumberGsNewOffline.h"
#include "ludo/shell/DashBoardManagerOffline.h"
#include "ludo/shell/FTUEManagerOffline.h"
#include "ludo/shell/LudoOfflineScene.h"
#include "ludo/shell/RewardClock.h"
#include "support/TableFixture.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace ludo;

// The dashboard's timed and first-start behaviour, and the tie-break banner, on game time stepped by hand.
class TestLudoShell : public QObject, public support::TableFixture {
    Q_OBJECT

private Q_SLOTS:
    // One peer serves the whole class; the seat picture test later lets it hand out image files.
    void initTestCase() { QVERIFY2(startPeer(QString(64, u'a')), qPrintable(m_peer.lastError())); }

    // Runs after a failed test too, so a store installed by a test that returned early is not left
    // for the next one.
    void cleanup() {
        engine::InAppPurchase::install(nullptr);
        tearDown();
    }

    // Only whole coins count: 0.75 is stored as 0, and a player with none is shown the store
    // without asking for it.
    void aWalletOfLessThanACoinOpensTheStore() {
        open("0.75");
        QCOMPARE(engine::PreferenceStore::getString("Totalchips"), QString("0"));
        QVERIFY(find("Canvas/DashBoard/StorePanel")->activeSelf());
    }

    // No reward yet: the button shows. No picture on the account: the initials stand in, and follow the name.
    void aFirstVisitWithCoins() {
        // No reward stamp is passed, so there is nothing to wait for and the button takes the
        // timer's place.
        open("100.50");
        QVERIFY(!find("Canvas/DashBoard/StorePanel")->activeSelf());
        QVERIFY(find("Canvas/DashBoard/BottomBar/Reward")->activeSelf());
        QVERIFY(!find("Canvas/DashBoard/BottomBar/RewardTimer")->activeSelf());
        // The generated picture carries its initials in the sprite's name, so they can be checked
        // without looking at pixels. "Asha Verma" gives AV, and the lower-case "ravi kumar" still
        // gives RK.
        QCOMPARE(profileSprite(), QString("initials AV"));
        dashboard()->UpdateUserName("ravi kumar");
        QCOMPARE(profileSprite(), QString("initials RK"));
    }

    // A reward 12 s ago: 18 s to wait, shown second by second down to 0, then the button again.
    void aRewardGivenBeforeTheVisitCountsDown() {
        // The stamp is real time, written before the scene loads, and the wait is what remains of
        // 30 s: 30 - 12 = 18.
        open("100.50", rewardStamp(QDateTime::currentDateTimeUtc().addSecs(-12)));
        QVERIFY(!find("Canvas/DashBoard/BottomBar/Reward")->activeSelf());
        // The visit may start a second after the stamp was written.
        const QString first = text("Canvas/DashBoard/BottomBar/RewardTimer");
        QVERIFY2(first == "Next ad show after 18 seconds" || first == "Next ad show after 17 seconds",
                 qPrintable(first));
        // Takes the fifth word of "Next ad show after 18 seconds", so the steps below fit whether
        // the visit began at 18 or at 17.
        const int left = first.section(' ', 4, 4).toInt();
        // Stops half a second away from a tick, where rounding cannot change the text. From 18,
        // 17.5 s make 17 ticks and leave 1.
        GameTime::stepSeconds(left - 0.5);
        QCOMPARE(text("Canvas/DashBoard/BottomBar/RewardTimer"), QString("Next ad show after 1 seconds"));
        GameTime::stepSeconds(1.0);
        QCOMPARE(text("Canvas/DashBoard/BottomBar/RewardTimer"), QString("Next ad show after 0 seconds"));
        // Reaching 0 is not yet the end: the timer shows 0 for a full second, and the next tick
        // brings the button back.
        QVERIFY(!find("Canvas/DashBoard/BottomBar/Reward")->activeSelf());
        GameTime::stepSeconds(1.0);
        QVERIFY(find("Canvas/DashBoard/BottomBar/Reward")->activeSelf());
        QVERIFY(!find("Canvas/DashBoard/BottomBar/RewardTimer")->activeSelf());
    }

    // The stored stamp is what a later visit counts from, so it has to be the moment of the
    // reward.
    void takingARewardStoresItsTime() {
        open("100.50");
        // The ISO format keeps whole seconds only, so the stamp can read up to a second earlier
        // than the moment it was taken.
        const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
        dashboard()->takeReward();
        const QDateTime stored =
            QDateTime::fromString(engine::PreferenceStore::getString("TimeAfterReward"), Qt::ISODate);
        QVERIFY(stored >= before && stored <= QDateTime::currentDateTimeUtc().addSecs(1));
        QCOMPARE(text("Canvas/DashBoard/BottomBar/RewardTimer"), QString("Next ad show after 30 seconds"));
        // A second tap while it counts down changes nothing.
        GameTime::stepSeconds(5.0);
        // Started again, the countdown would be back at 30; it reads 30 - 5 = 25, so the tap was
        // ignored.
        dashboard()->takeReward();
        QCOMPARE(text("Canvas/DashBoard/BottomBar/RewardTimer"), QString("Next ad show after 25 seconds"));
    }

    // Coins come only with the store's success, once per purchase and one purchase at a time; a refusal
    // changes nothing but a message.
    void theCoinStoreBooksWhatTheStoreCharged() {
        // Follows a purchase that succeeds, one that is refused and one more try, with a single
        // scripted store throughout.
        ScriptedPurchase store;
        engine::InAppPurchase::install(&store);
        open("100.50");
        tap("Canvas/DashBoard/BottomBar/Coins");
        QVERIFY(find("Canvas/DashBoard/CoinStore")->activeSelf());
        QCOMPARE(text("Canvas/DashBoard/CoinStore/Box/Packs/Pack1/Coins"), QString("5000 coins"));
        QCOMPARE(text("Canvas/DashBoard/CoinStore/Box/Packs/Pack1/Buy/Text"), QString("₹45.00"));
        // The second tap comes while the first purchase is still unanswered, so it must not reach
        // the store: only one product has been asked for, and no coins have been given.
        tap("Canvas/DashBoard/CoinStore/Box/Packs/Pack1/Buy");
        tap("Canvas/DashBoard/CoinStore/Box/Packs/Pack0/Buy");
        QCOMPARE(store.asked, QStringList{"ludo_coins_5000"});
        QCOMPARE(stored("Totalchips"), 100);
        // Without an argument the answer is a success. Pack 1 adds its 5000 coins to the 100, the
        // display follows, and the store closes.
        store.answer();
        QCOMPARE(stored("Totalchips"), 5100);
        QCOMPARE(text("Canvas/DashBoard/TopBar/Chips"), QString("Coins 5100"));
        QVERIFY(!find("Canvas/DashBoard/CoinStore")->activeSelf());

        tap("Canvas/DashBoard/BottomBar/Coins");
        tap("Canvas/DashBoard/CoinStore/Box/Packs/Pack0/Buy");
        // With a text the answer is a refusal. The store stays open for another try, and the text
        // is shown to the player as it came.
        store.answer(QString("The payment was declined."));
        QCOMPARE(stored("Totalchips"), 5100);
        QVERIFY(find("Canvas/DashBoard/CoinStore")->activeSelf());
        QCOMPARE(lastToast(), QString("The payment was declined."));
        // The refusal ended the purchase: the next one is asked for.
        tap("Canvas/DashBoard/CoinStore/Box/Packs/Pack0/Buy");
        // The three are pack 1, the refused pack 0 and its repeat. The tap ignored during the
        // first purchase is not among them.
        QCOMPARE(store.asked.size(), 3);
    }

    // The special offer gives its coins and goes for good; a visit after it keeps it off.
    void theSpecialOfferSellsOnce() {
        // Buys the offer through its button, then tries again past the button.
        ScriptedPurchase store;
        engine::InAppPurchase::install(&store);
        open("100.50");
        auto* offer = find("Canvas/DashBoard/BottomBar/SpecialOffer")->getComponent<engine::Button>();
        QVERIFY(offer->interactable());
        offer->onClick.invoke();
        QCOMPARE(store.asked, QStringList{"ludo_special_offer"});
        store.answer();
        // One success does both: it adds the coins and stores removeAds as 1, which later visits
        // read.
        QCOMPARE(stored("Totalchips"), 100 + DashBoardManagerOffline::SpecialOfferCoins);
        QCOMPARE(stored("removeAds"), 1);
        QVERIFY(!offer->interactable());
        // Calls the method directly, since a disabled button alone would not prove that the
        // purchase itself is refused. The store has still been asked only once.
        dashboard()->buySpecialOffer();
        QCOMPARE(store.asked.size(), 1);
    }

    // Nothing is bought here: the stored "1" by itself has to switch the button off when the scene
    // loads.
    void aBoughtOfferStaysOffOnTheNextVisit() {
        open("100.50", {}, "1");
        QVERIFY(
            !find("Canvas/DashBoard/BottomBar/SpecialOffer")->getComponent<engine::Button>()->interactable());
    }

    // The desktop has no app store: it says so, and no coins change.
    void theDesktopRefusesEveryPurchase() {
        // No scripted store is installed, so the purchase goes to the desktop's own service.
        open("100.50");
        tap("Canvas/DashBoard/BottomBar/Coins");
        tap("Canvas/DashBoard/CoinStore/Box/Packs/Pack2/Buy");
        // The refusal may come after the tap has returned, so the test waits for the message
        // before checking that nothing changed.
        QVERIFY(GameTime::pumpUntil([this] { return !lastToast().isEmpty(); }));
        QCOMPARE(lastToast(), engine::DesktopPurchase::refusal);
        QCOMPARE(stored("Totalchips"), 100);
        QVERIFY(find("Canvas/DashBoard/CoinStore")->activeSelf());
    }

    // Grows in 0.75 s, stays 4 s, shrinks in 0.3 s and hides.
    void theTieBreakBannerGrowsStaysAndGoes() {
        // The board is switched on by hand, as the banner needs no game to be running.
        open("100.50");
        find("Canvas/GamePlay")->setActive(true);
        engine::GameObject* banner = find("Canvas/GamePlay/ExtraScore");
        screen()->ShowExtraScoreAnim("Asha");
        QCOMPARE(banner->getComponentInChildren<engine::Text>(true)->text(), QString("Asha GETS +5 POINTS"));
        QVERIFY(banner->activeSelf());
        // The banner is active from the start but has no size yet, so it grows from nothing.
        QCOMPARE(banner->transform()->localScale().x(), 0.0f);
        // Past the 0.75 s of growing, so it has its full size.
        GameTime::stepSeconds(1.0);
        QCOMPARE(banner->transform()->localScale().x(), 1.0f);
        // Now at 4.5 s, just before the stay ends at 0.75 + 4 = 4.75 s. The last step goes to 5.5
        // s, after the shrinking has ended at 5.05 s.
        GameTime::stepSeconds(3.5);
        QVERIFY(banner->activeSelf());
        QCOMPARE(banner->transform()->localScale().x(), 1.0f);
        GameTime::stepSeconds(1.0);
        QVERIFY(!banner->activeSelf());
    }

    // Each dialog grows its box from nothing in 0.25 s, and shrinks it before it hides.
    void theGameDialogsGrowAndShrink() {
        // Walks through the exit question and the leave confirmation and looks at the scale in the
        // middle of each movement as well as at its end.
        open("100.50");
        find("Canvas/GamePlay")->setActive(true);
        engine::GameObject* exit = find("Canvas/GamePlay/ExitPanel");
        engine::GameObject* leave = find("Canvas/GamePlay/LeavePanel");
        // The size is read from the panel's Box child, which is the part that grows; the panel
        // itself is only switched on and off.
        const auto scale = [](engine::GameObject* panel) {
            return panel->findPath("Box")->transform()->localScale().x();
        };
        screen()->OnClickBackBtn();
        QVERIFY(exit->activeSelf());
        QCOMPARE(scale(exit), 0.0f);
        // About half of the 0.25 s. The wide range accepts any smooth curve but not a box that
        // jumps to its full size.
        GameTime::stepSeconds(0.12);
        QVERIFY(scale(exit) > 0.2f && scale(exit) < 0.8f);
        GameTime::stepSeconds(0.2);
        QCOMPARE(scale(exit), 1.0f);

        // The two animations overlap: the confirmation is active at once, while the exit question
        // is still shrinking and stays active until it is done.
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
        // Long enough for one panel to close and the other to open.
        GameTime::stepSeconds(0.35);
        QVERIFY(!leave->activeSelf());
        QVERIFY(exit->activeSelf());
        QCOMPARE(scale(exit), 1.0f);

        // Opened again while it closes, it stays.
        screen()->ExitNoBtn();
        // Interrupts the closing before its 0.25 s are over. The wait after it goes beyond the
        // time at which the old closing would have hidden the panel, so a leftover hide would be
        // caught.
        GameTime::stepSeconds(0.1);
        screen()->OnClickBackBtn();
        GameTime::stepSeconds(0.35);
        QVERIFY(exit->activeSelf());
        QCOMPARE(scale(exit), 1.0f);
    }

    // The help is one scrolling column whose position would otherwise be kept from the last
    // reading.
    void helpOpensAtItsFirstPage() {
        open("100.50");
        find("Canvas/GamePlay")->setActive(true);
        engine::GameObject* pages = find("Canvas/GamePlay/HelpPanel/Box/Pages/Content");
        QVERIFY(pages->findPath("Page4"));
        // Stands for a player who had scrolled down; opening the help has to set it back to 0.
        pages->rectTransform()->setAnchoredPosition(QVector2D(0, 300));
        screen()->Help();
        QCOMPARE(pages->rectTransform()->anchoredPosition().y(), 0.0f);
        GameTime::stepSeconds(0.35);
        screen()->HelpCloseBtn();
        GameTime::stepSeconds(0.35);
        QVERIFY(!find("Canvas/GamePlay/HelpPanel")->activeSelf());
    }

    // The "DICE" tutorial's scripted steps: the dice lands on its face; a walk, a capture and a reach home
    // each wait for the token's tap, play out, and only then give the next button back.
    void theTutorialsScriptedSteps() {
        // Goes through the script in order, since each step starts from the state the one before
        // it left. Coins are checked only at the end.
        open("100.50");
        dashboard()->ClickOnGameModeButton("DICE");
        dashboard()->ClickOnPLayButton(10);
        FTUEManagerOffline* tutorial = find("Canvas/FTUEManager")->getComponent<FTUEManagerOffline>();
        const QString box = "Canvas/FTUE/Box/";
        // Half a second is enough for the dice to settle; the next button appears with it because
        // this step needs no tap.
        GameTime::stepSeconds(0.5);
        QCOMPARE(text(box + "Demo/Dice/Face"), QString("3"));
        QVERIFY(find(box + "Next")->activeSelf());

        // Walk: three steps, three points.
        tutorial->Next_FTUE();
        // While a step waits for the token, the next button is away, so the player cannot skip the
        // move; the ring marks what to tap.
        QVERIFY(!find(box + "Next")->activeSelf());
        QVERIFY(find(box + "Demo/Token/Ring")->activeSelf());
        tapToken();
        QCOMPARE(text(box + "Demo/Scores/Score"), QString("3"));
        QVERIFY(find(box + "Next")->activeSelf());
        QCOMPARE(tokenAt("Token"), cellAt(3));
        // A tap while nothing waits for it does nothing.
        tapToken();
        // The token has not moved on, so a stray tap cannot carry the script out of step.
        QCOMPARE(tokenAt("Token"), cellAt(3));

        // The clock, pointed at in place of the scores.
        tutorial->Next_FTUE();
        QVERIFY(find(box + "Next")->activeSelf());
        QVERIFY(find(box + "Demo/Clock/Highlight")->activeSelf());
        QVERIFY(!find(box + "Demo/MovesLeft")->activeSelf());
        QVERIFY(!find(box + "Demo/Scores")->activeSelf());
        // The capture step sets its own scores, 40 and 46, and puts the opponent's token on cell
        // 4, exactly a throw of 4 away from the start.
        tutorial->Next_FTUE();
        QVERIFY(!find(box + "Demo/Clock")->activeSelf());
        QVERIFY(!find(box + "Demo/Scores/ScoreHighlight")->activeSelf());
        QCOMPARE(text(box + "Demo/Scores/Score"), QString("40"));
        QCOMPARE(text(box + "Demo/Scores/OpponentScore"), QString("46"));
        QCOMPARE(tokenAt("OpponentToken"), cellAt(4));
        QCOMPARE(text(box + "Demo/Dice/Face"), QString("4"));
        tapToken();
        // The capture moves nine points each way: 40 + 9 = 49 for the player and 46 - 9 = 37 for
        // the opponent, whose token goes back to its yard.
        QCOMPARE(text(box + "Demo/Scores/Score"), QString("49"));
        QVERIFY(find(box + "Demo/Scores/ScoreHighlight")->activeSelf());
        QCOMPARE(text(box + "Demo/Scores/OpponentScore"), QString("37"));
        QCOMPARE(tokenAt("Token"), cellAt(4));
        QCOMPARE(tokenAt("OpponentToken"), tutorial->opponentYard);

        // Two steps on: the first needs no tap, and the second sets up the way home with a score
        // of 60.
        tutorial->Next_FTUE();
        tutorial->Next_FTUE();
        QCOMPARE(text(box + "Demo/Scores/Score"), QString("60"));
        QVERIFY(!find(box + "Demo/PlusPoints")->activeSelf());
        tapToken();
        // Reaching home takes the score from 60 to 116, and the bonus label shows only now.
        QCOMPARE(text(box + "Demo/Scores/Score"), QString("116"));
        QVERIFY(find(box + "Demo/PlusPoints")->activeSelf());
        QCOMPARE(tokenAt("Token"), cellAt(7));

        tutorial->Next_FTUE();
        QVERIFY(find(box + "Demo/Scores/Highlight")->activeSelf());
        // The tie-break: both scores level, a red and a yellow line drawn point by point, and the button
        // that starts the game half a second after the longer one ends.
        tutorial->Next_FTUE();
        QVERIFY(!find(box + "Demo/Scores/Highlight")->activeSelf());
        QCOMPARE(text(box + "Demo/Scores/Score"), QString("100"));
        QCOMPARE(text(box + "Demo/Scores/OpponentScore"), QString("100"));
        QVERIFY(find(box + "Demo/TieBreaker")->activeSelf());
        const auto* red = find(box + "Demo/TieBreaker/RedLine")->getComponent<engine::LineRenderer>();
        const auto* yellow = find(box + "Demo/TieBreaker/YellowLine")->getComponent<engine::LineRenderer>();
        QCOMPARE(red->startColor(), QColor::fromRgbF(1, 0, 0));
        QCOMPARE(yellow->startColor(), QColor::fromRgbF(1, 0.922f, 0.016f));
        // Neither button may show while the lines are being drawn, or the game could start in the
        // middle of them.
        QVERIFY(!find(box + "Next")->activeSelf() && !find(box + "LetsPlay")->activeSelf());
        GameTime::stepSeconds(0.5);
        // After 0.5 s both lines are complete: the red one has six points, for cells 0 to 5, and
        // the yellow one four. The button to start is still held back.
        QCOMPARE(red->positionCount(), 6);
        QCOMPARE(yellow->positionCount(), 4);
        QCOMPARE(red->positions().back().x(), cellAt(5).x());
        QVERIFY(!find(box + "LetsPlay")->activeSelf());
        GameTime::stepSeconds(0.4);
        QVERIFY(find(box + "LetsPlay")->activeSelf());
        // The fee is taken only now: 100 - 10 = 90.
        tutorial->EndTutorial();
        QVERIFY(find("Canvas/GamePlay")->activeSelf());
        QCOMPARE(engine::PreferenceStore::getString("Totalchips"), QString("90"));
    }

    // A seat's picture comes through the picture cache over its initial; one that cannot come leaves the
    // initial showing.
    void seatPicturesOverTheirInitials() {
        // Hands the screen a join answer with two pictures, one that exists and one that does not,
        // and checks both seats.
        open("100.50");
        // The directory is removed with this object, so it has to live as long as the peer serves
        // from it.
        QTemporaryDir pictures;
        QImage face(64, 64, QImage::Format_ARGB32);
        face.fill(Qt::red);
        QVERIFY(face.save(pictures.filePath("face.png")));
        m_peer.serveStatic("/pictures", pictures.path());
        JoinTableResponseData join;
        join.maxPlayerCount = 2;
        // gone.png is never written to the directory, so the second request cannot succeed.
        join.playerInfo = {{0, "0", "Asha Verma", m_peer.baseUrl() + "/pictures/face.png"},
                           {1, "1", "Ravi", m_peer.baseUrl() + "/pictures/gone.png"}};
        find("Canvas/GamePlay")->setActive(true);
        // Calls the screen directly with the answer, so no game needs to be started.
        screen()->joined(join);
        // Takes a position: with two players, seat 1 is found at position 2.
        const auto seat = [this](int position) {
            return find(QString("Canvas/GamePlay/Players/Player%1/Picture").arg(position))
                ->getComponent<engine::Image>();
        };
        QCOMPARE(text("Canvas/GamePlay/Players/Player2/Logo"), QString("R"));
        // The picture arrives over HTTP, so the wait is for the sprite to be set and not for a
        // stretch of game time.
        QVERIFY(GameTime::pumpUntil([&] { return !seat(0)->sprite().isNull(); }));
        QCOMPARE(seat(0)->color(), QColor(Qt::white));
        // Waits until the peer has seen the request. Without this, an empty sprite could simply
        // mean that nothing had been asked for yet.
        QVERIFY(GameTime::pumpUntil([this] { return gets("/pictures/gone.png") > 0; }));
        // Its refusal has had time to come: a slower one only makes this check weaker.
        GameTime::pumpUntil([] { return false; }, 300);
        QVERIFY(seat(2)->sprite().isNull());
        QVERIFY(find("Canvas/GamePlay/Players/Player2/Logo")->activeSelf());
    }

private:
    // Taps the token and steps time until the move has played out, which shows as a next or start
    // button. When no step was waiting for the tap, such a button is already there and the wait is
    // met. A move longer than 10 s fails the test.
    void tapToken() {
        find("Canvas/FTUE/Box/Demo/Token")->getComponent<engine::Button>()->onClick.invoke();
        QVERIFY(GameTime::stepUntil(
            [this] {
                return find("Canvas/FTUE/Box/Next")->activeSelf() ||
                       find("Canvas/FTUE/Box/LetsPlay")->activeSelf();
            },
            10.0));
    }
    // Tokens and cells are children of the same Demo object, so their anchored positions can be
    // compared directly.
    QVector2D tokenAt(const QString& name) {
        return find("Canvas/FTUE/Box/Demo/" + name)->rectTransform()->anchoredPosition();
    }
    // The expected place is read from the scene's own cell, so a changed layout does not break the
    // checks.
    QVector2D cellAt(int cell) {
        return find(QString("Canvas/FTUE/Box/Demo/Cell%1").arg(cell))->rectTransform()->anchoredPosition();
    }

    // Loads the scene for a given player and must be called before any other helper. The stored
    // values go in after setUp() and before the load, because the dashboard reads them as it
    // opens. An empty stamp or flag stores nothing, as on a first visit.
    void open(const QString& wallet, const QString& rewardStamp = {}, const QString& removeAds = {}) {
        setUp({{"name", "Asha Verma"}, {"wallet", wallet}});
        if (!rewardStamp.isEmpty())
            engine::PreferenceStore::setString("TimeAfterReward", rewardStamp);
        if (!removeAds.isEmpty())
            engine::PreferenceStore::setString("removeAds", removeAds);
        registerScenes(m_engine->scenes());
        m_engine->scenes().loadDownloadableSceneAsync(LudoOfflineScene::Key);
        // The load is asynchronous; the dashboard's appearance shows that it is done.
        QVERIFY(GameTime::stepUntil([this] { return dashboard() != nullptr; }, 2.0));
        GameTime::stepFrames(2);
    }

    engine::GameObject* find(const QString& path) { return m_engine->findPath(path); }
    // Runs the handler directly and reports a missing path by name.
    void tap(const QString& path) {
        engine::GameObject* object = find(path);
        QVERIFY2(object, qPrintable(path));
        object->getComponent<engine::Button>()->onClick.invoke();
    }
    // Gives 0 for text that is not a number.
    static int stored(const QString& key) { return engine::PreferenceStore::getString(key).toInt(); }
    // Empty until the first message, which lets a test wait for one; after that, the newest.
    QString lastToast() {
        const auto toasts = m_platform.callsNamed("showToast");
        return toasts.isEmpty() ? QString() : toasts.back().args.value(0).toString();
    }
    QString text(const QString& path) { return find(path)->getComponent<engine::Text>()->text(); }
    // The sprite's name tells generated initials from a loaded picture.
    QString profileSprite() {
        return find("Canvas/DashBoard/TopBar/Profile")->getComponent<engine::Image>()->sprite().name();
    }

    // Null until the scene is loaded, which open() waits on.
    DashBoardManagerOffline* dashboard() {
        engine::GameObject* object = find("Canvas/DashBoard");
        return object ? object->getComponent<DashBoardManagerOffline>() : nullptr;
    }

    LudoNumberGsNewOffline* screen() { return find("Canvas")->getComponent<LudoNumberGsNewOffline>(); }
};

// Needs no window system. The moc include below is required because the class with Q_OBJECT is
// defined in this .cpp file.
QTEST_GUILESS_MAIN(TestLudoShell)
#include "tst_LudoShell.moc"
