/*
 * Runs the purse component against a preference file in a temporary folder. A test writes the
 * stored balance first, then make() creates the purse and steps one frame, and the checks compare
 * the purse's getters, its events and the text written back. The file is opened once for the whole
 * run, while its contents and the engine are renewed for each test.
 */
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "slotkit/SlotPlayer.h"
#include "support/FrameStep.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The kit's purse over the app's stored balance "wallet": read and written at the server's precision, never
// rounded and never written over when the purse starts.
class TestSlotPlayer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(engine::PreferenceStore::open(m_folder.filePath("prefs.ini"))); }
    void init() {
        // Clears what earlier tests saved, so that neither a balance nor a level carries over into
        // a new purse.
        engine::PreferenceStore::deleteAll();
        m_engine = std::make_unique<engine::Engine>();
    }
    void cleanup() { m_engine.reset(); }

    void theStoredBalanceIsReadAsItIs_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("coins");
        QTest::newRow("two decimals") << "1250.50"
                                      << "1250.50";
        QTest::newRow("a half") << "12.5"
                                << "12.50";
        // Rounding applies to the shown text only: the purse shows 13.51 while the store must
        // still hold 13.505.
        QTest::newRow("three decimals") << "13.505"
                                        << "13.51";
        QTest::newRow("not a number") << "abc"
                                      << "0.00";
        QTest::newRow("nothing stored") << ""
                                        << "0.00";
    }
    void theStoredBalanceIsReadAsItIs() {
        QFETCH(QString, stored);
        QFETCH(QString, coins);
        engine::PreferenceStore::setString("wallet", stored);
        slotkit::SlotPlayer* purse = make();
        QCOMPARE(purse->Coins().twoDecimals(), coins);
        // Starting the purse leaves the stored balance alone.
        QCOMPARE(engine::PreferenceStore::getString("wallet"), stored);
    }

    void coinsAddAtThePenny_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("added");
        QTest::addColumn<QString>("written");
        QTest::newRow("a win") << "1250.50" << 5 << "1255.50";
        // Written text has at least two decimals but keeps a third when there is one, so 10.125 +
        // 2 is stored as 12.125 and 100 + 20 as 120.00.
        QTest::newRow("exact decimals kept") << "10.125" << 2 << "12.125";
        QTest::newRow("whole") << "100" << 20 << "120.00";
        // 3.25 - 10 would be -6.75; the balance stops at zero, and this still counts as one
        // change.
        QTest::newRow("not below zero") << "3.25" << -10 << "0.00";
    }
    void coinsAddAtThePenny() {
        QFETCH(QString, stored);
        QFETCH(int, added);
        QFETCH(QString, written);
        engine::PreferenceStore::setString("wallet", stored);
        slotkit::SlotPlayer* purse = make();
        QList<QString> changes;
        purse->ChangeCoinsEvent.addListener([&](engine::Money coins) { changes << coins.toText(); });
        purse->AddCoins(engine::Money::fromWhole(added));
        QCOMPARE(engine::PreferenceStore::getString("wallet"), written);
        QCOMPARE(changes.size(), 1);
    }

    void theWinIsTakenIntoTheBalance() {
        engine::PreferenceStore::setString("wallet", "40.75");
        slotkit::SlotPlayer* purse = make();
        purse->SetWinCoinsCount(25);
        purse->TakeWin();
        QCOMPARE(engine::PreferenceStore::getString("wallet"), QString("65.75"));
        // The pending win is cleared once it is paid, so it cannot be added to the balance twice.
        QCOMPARE(purse->WinCoins(), 0);
    }

    void levelProgressRaisesWholeLevels() {
        slotkit::SlotPlayer* purse = make();
        QList<int> levels;
        QList<qint64> rewards;
        purse->ChangeLevelEvent.addListener([&](int level, qint64 reward, bool) {
            levels << level;
            rewards << reward;
        });
        purse->AddLevelProgress(250.0f);
        QCOMPARE(purse->Level(), 2);
        QCOMPARE(purse->LevelProgress(), 0.0f);
        // The listener hears of one level change, to level 2, and the progress is back at 0 as
        // soon as the call returns.
        QCOMPARE(levels, QList<int>{2});
        QCOMPARE(rewards, QList<qint64>{6000});
        purse->AddLevelProgress(40.0f);
        QCOMPARE(purse->LevelProgress(), 40.0f);
    }

    void aSecondPurseGoesAway() {
        slotkit::SlotPlayer* first = make();
        // A Ref turns false when its object is destroyed, which a raw pointer could not show. The
        // check below therefore covers the whole second object and not just its component.
        const engine::Ref<engine::GameObject> other(engine::GameObject::create("Other"));
        other->addComponent<slotkit::SlotPlayer>();
        step(2);
        QCOMPARE(slotkit::SlotPlayer::Instance(), first);
        QVERIFY(!other);
    }

private:
    // Creates a purse and runs one frame so that it has started. The wallet text must be stored
    // before this call, because the purse takes its balance from it while starting.
    slotkit::SlotPlayer* make() {
        auto* purse = engine::GameObject::create("Purse")->addComponent<slotkit::SlotPlayer>();
        step();
        return purse;
    }

    // Holds the preference file for the whole run and deletes the folder when the test object is
    // destroyed.
    QTemporaryDir m_folder;
    std::unique_ptr<engine::Engine> m_engine;
};

QTEST_GUILESS_MAIN(TestSlotPlayer)
#include "tst_SlotPlayer.moc"
