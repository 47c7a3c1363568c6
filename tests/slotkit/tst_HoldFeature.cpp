/*
 * Presses five hold buttons and reads back which of them stay held, which is let go first and what
 * bet multiplier comes out. QtTest runs init() before every test function and data row, so each
 * starts with no button held. The buttons are registered in index order, and the held flags are
 * compared by that position.
 */
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "slotkit/HoldFeature.h"
#include "slotkit/SceneButton.h"
#include "support/FrameStep.h"

#include <QtTest>

#include <memory>

// Holding reels: at most maxHold buttons stay held (a further one releases the oldest) and the bet
// multiplier follows the number held.
class TestHoldFeature : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        m_engine = std::make_unique<engine::Engine>();
        engine::GameObject* root = engine::GameObject::create(QStringLiteral("Hold"));
        m_hold = root->addComponent<slotkit::HoldFeature>();
        // The test object outlives its single tests, so pointers into the previous scene must go
        // first; otherwise index 0 would still name an old button.
        m_buttons.clear();
        for (int i = 0; i < 5; ++i) {
            auto* button = engine::GameObject::create(QStringLiteral("Hold%1").arg(i), root)
                               ->addComponent<slotkit::SceneButton>();
            m_hold->holdButtons.emplace_back(button);
            m_buttons.push_back(button);
        }
        // All five buttons are registered before the first frame runs.
        step();
    }
    void cleanup() { m_engine.reset(); }

    void aThirdHeldReelReleasesTheFirst() {
        QList<int> multipliers;
        m_hold->ChangeBetMultiplierEvent.addListener([&](int multiplier) { multipliers << multiplier; });
        m_buttons[0]->press();
        m_buttons[1]->press();
        m_buttons[2]->press();
        QCOMPARE(m_hold->GetHoldReels(), (std::vector<bool>{false, true, true, false, false}));
        QVERIFY(!m_buttons[0]->Pressed());
        // Three presses give three events. The third lets one button go and adds one, so the count
        // stays at two and 4 is sent again; the release has no event of its own.
        QCOMPARE(multipliers, (QList<int>{2, 4, 4}));
        // Pressing a held button lets it go, which leaves one held and the multiplier back at 2.
        m_buttons[1]->press();
        QCOMPARE(m_hold->GetHoldReels(), (std::vector<bool>{false, false, true, false, false}));
        QCOMPARE(m_hold->multiplier(), 2);
    }

    void theMultiplierFollowsTheHeldCount_data() {
        QTest::addColumn<int>("held");
        QTest::addColumn<int>("firstMultiplier");
        QTest::addColumn<int>("multiplier");
        QTest::newRow("none") << 0 << 2 << 1;
        QTest::newRow("one") << 1 << 2 << 2;
        QTest::newRow("two") << 2 << 2 << 4;
        QTest::newRow("three") << 3 << 2 << 6;
        QTest::newRow("four") << 4 << 2 << 8;
        // The multiplier stops growing at four held: 2 * 4 = 8, and a fifth button adds nothing.
        QTest::newRow("five") << 5 << 2 << 8;
        QTest::newRow("a multiplier below 2 counts as 1") << 1 << 1 << 1;
    }
    void theMultiplierFollowsTheHeldCount() {
        QFETCH(int, held);
        QFETCH(int, firstMultiplier);
        QFETCH(int, multiplier);
        // With the limit at five no press releases an earlier button, so the held count equals the
        // number of presses.
        m_hold->maxHold = 5;
        m_hold->betMultiplier_1 = firstMultiplier;
        for (int i = 0; i < held; ++i)
            m_buttons[i]->press();
        QCOMPARE(m_hold->GetMultiplier(), multiplier);
    }

private:
    std::unique_ptr<engine::Engine> m_engine;
    slotkit::HoldFeature* m_hold = nullptr;
    std::vector<slotkit::SceneButton*> m_buttons;
};

QTEST_GUILESS_MAIN(TestHoldFeature)
#include "tst_HoldFeature.moc"
