/*
 * Drives the built client through one long session of text commands and compares what its scene
 * shows with fixed texts and coin counts. Qt Test runs the slots in the order they are declared
 * and they share the one session, so each begins on the screen, with the balance and the avatars,
 * that the one before left behind. Moving or removing a slot, or running one alone, therefore
 * upsets the numbers expected later. Small helpers turn an avatar's index into scene paths.
 */
#include "LudoRoadSession.h"

// From the home tile to the dashboard's own corners: the avatar store (a purchase the coins cover, one
// they do not, a free avatar, the choice kept across a reload), the name edit, rate us, the reward
// button's countdown, and back home.
class TestLudoShellRoad : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // A skip in initTestCase passes over every test slot, so a run with nothing to drive is
        // reported as skipped, not as failed.
        if (!m_road.start())
            QSKIP("the built client and the demo servers are there when run by CTest");
        m_road.openFromHome();
    }

    void cleanupTestCase() { m_road.quit(); }

    void theStoreShowsFreeAndPricedAvatars() {
        // The store sums below start from this figure: 1250 - 500 = 750 after one purchase, 250
        // after two.
        QCOMPARE(m_road.coins(), 1250);
        m_road.expectOk("tap Canvas/DashBoard/BottomBar/Store");
        m_road.expectOk("wait-active Canvas/DashBoard/StorePanel 5");
        QCOMPARE(price(0), QString("FREE"));
        QCOMPARE(price(2), QString("500"));
        QVERIFY(selected(0));
        m_road.screenshot("ludo-store");
    }

    // A tap on a priced avatar both buys and selects it, and its label then turns from the amount
    // to "PUR". The second purchase also prepares the next slot: 750 - 500 leaves 250, less than
    // another avatar costs.
    void coinsThatCoverThePriceBuy() {
        m_road.expectOk("tap " + avatar(2));
        QCOMPARE(m_road.coins(), 750);
        QCOMPARE(price(2), QString("PUR"));
        QVERIFY(selected(2));
        QVERIFY(!selected(0));
        m_road.expectOk("tap " + avatar(3));
        QCOMPARE(m_road.coins(), 250);
    }

    // With 250 coins against a price of 500 the tap must change nothing: the balance, the price
    // label and the earlier choice of avatar 3 all stay.
    void coinsShortOfThePriceTakeNothing() {
        m_road.expectOk("tap " + avatar(4));
        m_road.expectOk("wait-active Canvas/BalanceAlert 5");
        m_road.screenshot("ludo-store-refused");
        QCOMPARE(m_road.coins(), 250);
        QCOMPARE(price(4), QString("500"));
        QVERIFY(selected(3));
        m_road.expectOk("tap Canvas/BalanceAlert/Box/Ok");
        m_road.expectOk("wait-inactive Canvas/BalanceAlert 5");
        // Back in the store, not in a lobby.
        QVERIFY(m_road.active("Canvas/DashBoard/StorePanel"));
        QVERIFY(!m_road.active("Canvas/DashBoard/LobbySelect"));
    }

    // A balance of 250 could not pay for another avatar, and the one coin check after both taps
    // shows that neither was charged. The slot ends with avatar 2 chosen, which the reload slot
    // expects to find.
    void anOwnedOrFreeAvatarIsChosenForNothing() {
        m_road.expectOk("tap " + avatar(1));
        QVERIFY(selected(1));
        QCOMPARE(price(1), QString("PUR"));
        m_road.expectOk("tap " + avatar(2));
        QVERIFY(selected(2));
        QCOMPARE(m_road.coins(), 250);
        m_road.expectOk("tap Canvas/DashBoard/StorePanel/Box/Close");
        m_road.expectOk("wait-inactive Canvas/DashBoard/StorePanel 5");
    }

    void theNameIsEdited() {
        m_road.expectOk("tap Canvas/DashBoard/TopBar/EditName");
        m_road.expectOk("wait-active Canvas/DashBoard/TopBar/UserNameEdit 5");
        // Spaces stand before, between and after the words: the label must come back with the ends
        // trimmed and the inner run cut to one space.
        m_road.expectOk("type Canvas/DashBoard/TopBar/UserNameEdit \"  Ravi   Kumar \"");
        m_road.screenshot("ludo-name-edit");
        m_road.expectOk("key enter");
        m_road.expectOk("wait-inactive Canvas/DashBoard/TopBar/UserNameEdit 5");
        QCOMPARE(m_road.text("Canvas/DashBoard/TopBar/UserName"), QString("Ravi Kumar"));

        // An empty entry keeps the stored name.
        m_road.expectOk("tap Canvas/DashBoard/TopBar/EditName");
        m_road.expectOk("wait-active Canvas/DashBoard/TopBar/UserNameEdit 5");
        m_road.expectOk("key enter");
        m_road.expectOk("wait-inactive Canvas/DashBoard/TopBar/UserNameEdit 5");
        QCOMPARE(m_road.text("Canvas/DashBoard/TopBar/UserName"), QString("Ravi Kumar"));
    }

    void rateUsSaysWhenNoStoreOpens() {
        // A desktop has no app store for the "market:" address.
        m_road.expectOk("tap Canvas/DashBoard/BottomBar/RateUs");
        m_road.expectOk("wait-exists Toasts/Toast 10");
        QCOMPARE(m_road.text("Toasts/Toast/Text"),
                 QString("The app store could not be opened on this device."));
    }

    void theRewardButtonComesBackAfterItsTime() {
        QVERIFY(m_road.active("Canvas/DashBoard/BottomBar/Reward"));
        m_road.expectOk("tap Canvas/DashBoard/BottomBar/Reward");
        m_road.expectOk("wait-active Canvas/DashBoard/BottomBar/RewardTimer 5");
        QVERIFY(!m_road.active("Canvas/DashBoard/BottomBar/Reward"));
        // Read straight after the timer appears, while it still shows the full 30 seconds; a slow
        // step put before this line would find a smaller number.
        QCOMPARE(m_road.text("Canvas/DashBoard/BottomBar/RewardTimer"),
                 QString("Next ad show after 30 seconds"));
        m_road.screenshot("ludo-reward-timer");
        // The limit is four times the announced 30 seconds, which leaves room for a slow run.
        m_road.expectOk("wait-active Canvas/DashBoard/BottomBar/Reward 120");
        QVERIFY(!m_road.active("Canvas/DashBoard/BottomBar/RewardTimer"));
    }

    // No app store on the desktop: a pack or the special offer says so and leaves the coins.
    void theCoinStoreRefusesOnTheDesktop() {
        // Taken here instead of written as a number, so the checks ask only that the balance does
        // not move.
        const int before = m_road.coins();
        m_road.expectOk("tap Canvas/DashBoard/BottomBar/Coins");
        m_road.expectOk("wait-active Canvas/DashBoard/CoinStore 5");
        QCOMPARE(m_road.text("Canvas/DashBoard/CoinStore/Box/Packs/Pack0/Buy/Text"), QString("₹10.00"));
        m_road.screenshot("ludo-coin-store");
        m_road.expectOk("tap Canvas/DashBoard/CoinStore/Box/Packs/Pack0/Buy");
        m_road.expectOk("wait-exists Toasts/Toast 10");
        QCOMPARE(m_road.text("Toasts/Toast/Text"),
                 QString("Coins can only be bought in the mobile app. Nothing was charged."));
        m_road.screenshot("ludo-coin-store-refused");
        QCOMPARE(m_road.coins(), before);
        m_road.expectOk("tap Canvas/DashBoard/CoinStore/Box/Close");
        m_road.expectOk("wait-inactive Canvas/DashBoard/CoinStore 5");
        m_road.expectOk("tap Canvas/DashBoard/BottomBar/SpecialOffer");
        // The offer is judged by its effects: half a second later the coins are the same and the
        // button can be tapped again.
        m_road.expectOk("advance 0.5");
        QCOMPARE(m_road.coins(), before);
        QVERIFY(m_road.field("Canvas/DashBoard/BottomBar/SpecialOffer", "Button", "interactable").toBool());
    }

    void theGamesHelpAndDialogsThenTheChoicesOutliveAReload() {
        // A pass-and-play game, its help and its exit question; leaving it reloads the scene.
        m_road.expectOk("tap Canvas/DashBoard/SelectGameMode/CLASSIC/Play");
        m_road.expectOk("tap Canvas/DashBoard/LobbySelect/PassNPlay");
        m_road.playTheTutorial();
        m_road.expectOk("wait-active Canvas/GamePlay 5");
        m_road.waitForDialogs();
        m_road.openDialog("Canvas/GamePlay/TopBar/HelpButton", "Canvas/GamePlay/HelpPanel");
        QCOMPARE(m_road.text("Canvas/GamePlay/HelpPanel/Box/Pages/Content/Page0/Title"),
                 QString("Your turn"));
        m_road.screenshot("ludo-help");
        m_road.expectOk("tap Canvas/GamePlay/HelpPanel/Box/Close");
        m_road.expectOk("wait-inactive Canvas/GamePlay/HelpPanel 10");
        // No, then yes, on the exit question.
        m_road.openDialog("Canvas/GamePlay/TopBar/BackButton", "Canvas/GamePlay/ExitPanel");
        m_road.screenshot("ludo-exit-question");
        m_road.expectOk("tap Canvas/GamePlay/ExitPanel/Box/No");
        m_road.expectOk("wait-inactive Canvas/GamePlay/ExitPanel 10");
        m_road.leaveTheGame();
        QCOMPARE(m_road.text("Canvas/DashBoard/TopBar/UserName"), QString("Ravi Kumar"));
        // The coins are read from the wallet again; what was bought stays bought.
        QCOMPARE(m_road.coins(), 1250);
        QCOMPARE(price(2), QString("PUR"));
        QCOMPARE(price(3), QString("PUR"));
        QCOMPARE(price(4), QString("500"));
        // Avatar 2 was the last one chosen but not the last one bought, so this tells a kept
        // choice from a mere last purchase.
        QVERIFY(selected(2));
        m_road.screenshot("ludo-dashboard-after");
    }

    // Leaves the dashboard, so it has to stay behind the slots that work there.
    void homeButtonLeadsHome() {
        m_road.expectOk("tap Canvas/DashBoard/TopBar/BackButton");
        m_road.expectOk("wait-active Canvas/HomePage 30");
    }

private:
    // Root of the paths for one avatar: avatar(2) ends in Avatars/Avatar2, and price() and
    // selected() append a child's name to it.
    static QString avatar(int no) {
        return QString("Canvas/DashBoard/StorePanel/Box/Avatars/Avatar%1").arg(no);
    }
    // Compared as text, not as a number, since the label can read "FREE" or "PUR" as well as an
    // amount.
    QString price(int no) { return m_road.text(avatar(no) + "/Price"); }
    bool selected(int no) { return m_road.active(avatar(no) + "/Selected"); }

    LudoRoadSession m_road;
};

QTEST_GUILESS_MAIN(TestLudoShellRoad)
#include "tst_LudoShellRoad.moc"
