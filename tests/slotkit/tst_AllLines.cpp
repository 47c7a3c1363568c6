#include "MachineFixture.h"

#include <QtTest>

using Combos = std::vector<std::vector<int>>;

// Every possible line: one line through each combination of one marker per reel, replacing the lines
// the scene had, numbered in counter order; the win search runs over all of them.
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
};

QTEST_GUILESS_MAIN(TestAllLines)
#include "tst_AllLines.moc"
