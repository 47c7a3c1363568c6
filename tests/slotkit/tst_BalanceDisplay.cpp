/*
 * Checks the text of the balance display against the purse at chosen moments. Before each test a
 * fresh engine, purse and label are built over a wallet of 1250.50; the test then changes the
 * purse and steps frames to see how the text follows.
 */
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "slotkit/BalanceGUIController.h"
#include "slotkit/SlotPlayer.h"
#include "support/FrameStep.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The purse's balance display: it counts up to a higher balance over 1 to 3 s and shows a lower one at
// once, always with the balance's two decimals.
class TestBalanceDisplay : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(engine::PreferenceStore::open(m_folder.filePath("prefs.ini"))); }
    void init() {
        // The wallet is reset before the purse exists, so coins added by an earlier test cannot
        // change the starting balance.
        engine::PreferenceStore::deleteAll();
        engine::PreferenceStore::setString("wallet", "1250.50");
        m_engine = std::make_unique<engine::Engine>();
        engine::GameObject* root = engine::GameObject::create("Purse");
        m_purse = root->addComponent<slotkit::SlotPlayer>();
        m_text = engine::GameObject::create("Balance", root)->addComponent<engine::Text>();
        root->addComponent<slotkit::BalanceGUIController>()->balanceAmountText = m_text;
        step(2);
    }
    // Ends the old engine before init() builds the next; assigning over it would create the new
    // one while the old was still alive.
    void cleanup() { m_engine.reset(); }

    void showsTheStoredBalance() { QCOMPARE(m_text->text(), QString("1,250.50")); }

    void countsUpToAWin() {
        m_purse->AddCoins(engine::Money::fromWhole(50));
        // Half a second, less than the shortest count of 1 s, so the text must be strictly between
        // both balances.
        step(4);
        const QString halfway = m_text->text();
        QVERIFY2(halfway != "1,250.50" && halfway != "1,300.50", qPrintable(halfway));
        step(int(1.0f / Dt));
        QCOMPARE(m_text->text(), QString("1,300.50"));
    }

    void aLongCountEndsWithinThreeSeconds() {
        m_purse->AddCoins(engine::Money::fromWhole(5000));
        step(int(2.5f / Dt));
        QVERIFY(m_text->text() != "6,250.50");
        // The total is now 3.25 s, just past the longest count.
        step(int(0.75f / Dt));
        QCOMPARE(m_text->text(), QString("6,250.50"));
    }

    void aLowerBalanceShowsAtOnce() {
        // No frame is stepped before the check: the text has to change within this call.
        m_purse->SetCoinsCount(engine::Money::parse(u"99.25").value());
        QCOMPARE(m_text->text(), QString("99.25"));
    }

private:
    QTemporaryDir m_folder;
    std::unique_ptr<engine::Engine> m_engine;
    slotkit::SlotPlayer* m_purse = nullptr;
    engine::Text* m_text = nullptr;
};

QTEST_GUILESS_MAIN(TestBalanceDisplay)
#include "tst_BalanceDisplay.moc"
