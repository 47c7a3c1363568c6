#include "MachineFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "slotkit/LineButtonBehavior.h"

#include <QtTest>

using Combos = std::vector<std::vector<int>>;

// Every possible line: one line through each combination of one marker per reel, replacing the lines
// the scene had, numbered in counter order; the win search runs over all of them. And the lines' own
// buttons, which select the lines up to theirs and show which are selected.
class TestAllLines : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void combosCountWithTheLastReelFastest_data() {
        QTest::addColumn<std::vector<int>>("counts");
        QTest::addColumn<Combos>("combos");
        QTest::newRow("two reels") << std::vector<int>{2, 3}
                                   << Combos{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}};
        QTest::newRow("one reel") << std::vector<int>{2} << Combos{{0}, {1}};
        QTest::newRow("a reel without markers") << std::vector<int>{3, 0, 3} << Combos{};
        QTest::newRow("no reels") << std::vector<int>{} << Combos{};
    }
    void combosCountWithTheLastReelFastest() {
        QFETCH(std::vector<int>, counts);
        QFETCH(Combos, combos);
        QCOMPARE(slotkit::LinesController::CreateRCCombos(counts), combos);
    }

    void everyLineIsSearched() {
        MachineFixture machine;
        // Ones on the top row of the first three reels only.
        machine.reelsShowing({"11123", "23456", "45623"});
        machine.line(1, {1, 1, 1, 1, 1});
        machine.lines->createAllPossibleLines = true;
        machine.slot->payTable = {{{1, 1, 1, -1, -1}, 10, 0}};
        machine.slot->mainRotateTime = 1.0f;
        machine.start();
        QCOMPARE(machine.lines->LinesCount(), 243);
        QCOMPARE(machine.lines->gameObject()->getComponentsInChildren<slotkit::LineBehavior>(true).size(),
                 std::size_t(243));
        // Line 1 runs along the first marker of every reel, line 2 differs on the last reel only.
        const auto& lines = machine.lines->Lines;
        for (int k = 0; k < 5; ++k)
            QCOMPARE(lines[0]->rayCasters[std::size_t(k)].get(), machine.built.markers[std::size_t(k)][0]);
        QCOMPARE(lines[1]->rayCasters[4].get(), machine.built.markers[4][1]);
        QCOMPARE(lines[1]->rayCasters[3].get(), machine.built.markers[3][0]);
        QCOMPARE(lines[242]->number, 243);
        machine.lines->SelectAllLines(false);
        QCOMPARE(machine.lines->selectedCount(), 243);
        // Selecting all again changes nothing once lines are selected.
        machine.lines->SelectFirstLine(false);
        machine.lines->SelectAllLines(false);
        QCOMPARE(machine.lines->selectedCount(), 1);
        machine.controls->SetSelectedLinesCount(243, false);

        machine.controls->Spin_Click();
        QVERIFY(GameTime::stepUntil([&] { return !machine.slot->slotsRunned(); }, 30.0, Dt));
        // The top row of the first three reels with any of the 3 x 3 rows after: 9 lines of 10.
        const int winning =
            int(std::count_if(lines.begin(), lines.end(), [](const auto& l) { return l->IsWinningLine(); }));
        QCOMPARE(winning, 9);
    }

    void lineButtonsSelectUpToTheirLine() {
        MachineFixture machine;
        machine.reelsShowing({"23456", "34562", "45623"});
        const engine::Sprite normal = engine::ProceduralArt::circle(20, Qt::gray);
        const engine::Sprite pressed = engine::ProceduralArt::circle(20, Qt::yellow);
        std::vector<slotkit::LineButtonBehavior*> buttons;
        for (int r = 0; r < 3; ++r) {
            slotkit::LineBehavior* line = machine.line(r + 1, {r, r, r, r, r});
            engine::GameObject* object = engine::GameObject::create(
                QStringLiteral("LineButton"), machine.root, engine::GameObject::TransformKind::Rect);
            object->addComponent<engine::Button>();
            auto* button = object->addComponent<slotkit::LineButtonBehavior>();
            button->spriteRenderer = object->addComponent<engine::Image>();
            button->SetSprites(normal, pressed);
            line->LineButton = button;
            buttons.push_back(button);
        }
        machine.start();
        const auto tap = [&](int n) {
            buttons[std::size_t(n)]->gameObject()->getComponent<engine::Button>()->onClick.invoke();
        };
        const auto shown = [&] {
            QList<bool> selected;
            for (slotkit::LineButtonBehavior* button : buttons)
                selected << (button->spriteRenderer->sprite() == pressed && button->Selected());
            return selected;
        };
        // The machine starts with every line selected.
        QCOMPARE(shown(), (QList<bool>{true, true, true}));
        // The last selected line's button takes its line off.
        tap(2);
        QCOMPARE(machine.controls->SelectedLinesCount(), 2);
        QCOMPARE(shown(), (QList<bool>{true, true, false}));
        tap(0);
        QCOMPARE(shown(), (QList<bool>{true, false, false}));
        tap(2);
        QCOMPARE(machine.controls->SelectedLinesCount(), 3);
        QCOMPARE(shown(), (QList<bool>{true, true, true}));
        // Not while the controls are off.
        machine.lines->SetControlActivity(false);
        QVERIFY(!buttons[2]->interactable);
        tap(0);
        QCOMPARE(machine.controls->SelectedLinesCount(), 3);
    }
};

QTEST_GUILESS_MAIN(TestAllLines)
#include "tst_AllLines.moc"
