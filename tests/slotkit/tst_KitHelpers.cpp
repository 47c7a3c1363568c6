/*
 * Checks three separate helpers without running a frame: an integer interpolation, the choice
 * between singular and plural for a coin amount, and the switch that turns a menu's buttons on and
 * off.
 */
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "slotkit/MathTv.h"
#include "slotkit/SlotMenuController.h"

#include <QtTest>

// The kit's small helpers: the whole-number lerp, the money name and the slot menu's switch.
class TestKitHelpers : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void lerpRoundsHalvesToEven_data() {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<float>("t");
        QTest::addColumn<int>("expected");
        // Halfway from 0 to 3 is 1.5, which goes up to 2; the next row's 2.5 goes down to 2, where
        // rounding halves up would give 3.
        QTest::newRow("1.5 to 2") << 0 << 3 << 0.5f << 2;
        QTest::newRow("2.5 to 2") << 0 << 5 << 0.5f << 2;
        QTest::newRow("below 0 is the start") << 4 << 9 << -1.0f << 4;
        QTest::newRow("above 1 is the end") << 4 << 9 << 2.0f << 9;
        // 10 - 10 * 0.25 = 7.5, and the even neighbour is 8.
        QTest::newRow("downwards") << 10 << 0 << 0.25f << 8;
    }
    void lerpRoundsHalvesToEven() {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(float, t);
        QFETCH(int, expected);
        QCOMPARE(slotkit::MathTv::Lerp(a, b, t), expected);
    }

    void moneyNames() {
        // Zero takes the singular here, as one does.
        QCOMPARE(slotkit::SlotMenuController::GetMoneyName(0), QString("coin"));
        QCOMPARE(slotkit::SlotMenuController::GetMoneyName(1), QString("coin"));
        QCOMPARE(slotkit::SlotMenuController::GetMoneyName(2), QString("coins"));
    }

    void theMenuButtonStaysInReach() {
        engine::Engine engine;
        engine::GameObject* menu = engine::GameObject::create(QStringLiteral("SlotMenu"));
        auto* controller = menu->addComponent<slotkit::SlotMenuController>();
        auto* open = engine::GameObject::create(QStringLiteral("Menu"), menu)->addComponent<engine::Button>();
        auto* info = engine::GameObject::create(QStringLiteral("Info"), menu)->addComponent<engine::Button>();
        // The two buttons are made alike but for their names. Switching off leaves "Menu" usable,
        // so the player can still open the menu, and takes effect within the call.
        controller->SetControlActivity(false);
        QVERIFY(open->interactable());
        QVERIFY(!info->interactable());
        controller->SetControlActivity(true);
        QVERIFY(info->interactable());
    }
};

QTEST_GUILESS_MAIN(TestKitHelpers)
#include "tst_KitHelpers.moc"
