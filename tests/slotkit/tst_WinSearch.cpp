/*
 * Checks which wins the machine finds on a fixed board. Each test gives a MachineFixture its
 * board, lines and pay settings, calls start(), runs the search and reads the results from
 * machine.wins. The settings have to be in place before start(), which also expands the pay table
 * with its wild variants. Boards are three strings, one for each row, with a digit for each reel.
 * Line and scatter wins are read after SearchWinSymbols(), whereas jackpots come from
 * GetJackPotWin() alone.
 */
#include "MachineFixture.h"

#include <QtTest>

namespace {

// Pay rows as text: "positions=pay/freeSpins/payMult" joined by ";", positions by ","; -1 any symbol.
std::vector<slotkit::PayLine> rowsOf(const QString& text) {
    // Example: "1,1,-1=5/1/2" becomes positions 1, 1, -1 with pay 5, 1 free spin and multiplier 2.
    // Empty entries are skipped, but any other needs its "=", because parts[1] is read without a
    // check.
    std::vector<slotkit::PayLine> rows;
    for (const QString& entry : text.split(';', Qt::SkipEmptyParts)) {
        const QStringList parts = entry.split('=');
        const QStringList values = parts[1].split('/');
        std::vector<int> positions;
        for (const QString& position : parts[0].split(','))
            positions.push_back(position.toInt());
        // values.value(1) yields an empty string when the part is left out, and toInt() turns that
        // into 0 free spins.
        slotkit::PayLine row(positions, values[0].toInt(), values.value(1).toInt());
        // A missing multiplier must count as 1, hence the default text "1" instead of the 0 an
        // empty string would give.
        row.payMult = values.value(2, "1").toInt();
        rows.push_back(row);
    }
    return rows;
}

} // namespace

// The win search on boards of three reels and three rows, with a line through each row: the best row of the
// pay table on each line, scatter pays on their exact count, jackpots on the most frequent symbol, and the
// wild variants of the rows.
class TestWinSearch : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void boards_data() {
        QTest::addColumn<QStringList>("board");
        QTest::addColumn<QString>("rows");
        // Winning lines by number (1 the top row), the coins of lines and scatter, and the pay multiplier.
        QTest::addColumn<QList<int>>("winningLines");
        QTest::addColumn<int>("coins");
        QTest::addColumn<int>("multiplier");

        QTest::newRow("three in a row")
            << QStringList{"234", "111", "432"} << "1,1,1=10/0" << QList<int>{2} << 10 << 1;
        QTest::newRow("nothing") << QStringList{"234", "121", "432"} << "1,1,1=10/0" << QList<int>{} << 0
                                 << 1;
        QTest::newRow("any symbol in the middle")
            << QStringList{"234", "151", "432"} << "1,-1,1=5/0" << QList<int>{2} << 5 << 1;
        // The lower pay stands first in the table, so a search that stopped at the first matching
        // row would find 5 instead of 10.
        QTest::newRow("the higher pay of two rows")
            << QStringList{"234", "111", "432"} << "1,1,-1=5/0;1,1,1=10/0" << QList<int>{2} << 10 << 1;
        // Both rows match and pay 5, so the 2 free spins decide. The multipliers differ to show
        // which row was taken: 3 means the second.
        QTest::newRow("equal pay, more free spins")
            << QStringList{"234", "111", "432"} << "1,1,-1=5/1/2;1,-1,-1=5/2/3" << QList<int>{2} << 5 << 3;
        // Pay and free spins are equal here and only the multiplier differs. It doesn't break the
        // tie, so the first row's 2 is expected although 3 is higher.
        QTest::newRow("a full tie keeps the earlier row")
            << QStringList{"234", "111", "432"} << "1,1,-1=5/1/2;1,-1,-1=5/1/3" << QList<int>{2} << 5 << 2;
        // The lines pay 20, 10 and 4, which makes 34 coins. Only the third row brings a multiplier
        // of its own, and the expected total is that 2.
        QTest::newRow("each line its own best row")
            << QStringList{"222", "111", "433"} << "1,1,1=10/0;2,2,2=20/0;-1,3,3=4/0/2" << QList<int>{1, 2, 3}
            << 34 << 2;
    }
    void boards() {
        QFETCH(QStringList, board);
        QFETCH(QString, rows);
        QFETCH(QList<int>, winningLines);
        QFETCH(int, coins);
        QFETCH(int, multiplier);
        MachineFixture machine;
        machine.reelsShowing(board);
        for (int r = 0; r < 3; ++r)
            machine.line(r + 1, {r, r, r});
        machine.slot->payTable = rowsOf(rows);
        machine.start();
        // Makes sure that the reels really show the requested board before the search is judged by
        // it.
        QCOMPARE(machine.window(), board);
        machine.wins->SearchWinSymbols();
        QList<int> found;
        for (slotkit::LineBehavior* line : machine.wins->winningLines())
            found << line->number;
        // The order counts too: winning lines are expected by ascending number.
        QCOMPARE(found, winningLines);
        QCOMPARE(machine.wins->GetWinCoins(), coins);
        QCOMPARE(machine.wins->GetPayMultiplier(), multiplier);
    }

    void aRowWithAnySymbolHoldsOnlyItsMatchedTiles() {
        MachineFixture machine;
        machine.reelsShowing({"234", "151", "432"});
        machine.line(1, {1, 1, 1});
        machine.slot->payTable = rowsOf("1,-1,1=5/0");
        machine.start();
        machine.wins->SearchWinSymbols();
        const auto winning = machine.wins->winningLines();
        QCOMPARE(winning.size(), std::size_t(1));
        // The middle tile, a 5, was matched by -1 and so isn't among the winning symbols; only the
        // two 1s are.
        QCOMPARE(winning[0]->win->symbols.size(), std::size_t(2));
    }

    void scattersPayOnTheirExactCount_data() {
        QTest::addColumn<QStringList>("board");
        QTest::addColumn<int>("pay");
        QTest::addColumn<int>("freeSpins");
        // The 7s are counted over the whole window, wherever they lie: one in each row here, and
        // two in the first row of the next case.
        QTest::newRow("three") << QStringList{"712", "171", "734"} << 30 << 2;
        QTest::newRow("four") << QStringList{"717", "171", "734"} << 40 << 3;
        // Five 7s are more than either row asks for, yet they pay nothing: a row needs its own
        // count and not at least that many.
        QTest::newRow("five: no row") << QStringList{"717", "177", "734"} << 0 << 0;
        QTest::newRow("two") << QStringList{"712", "171", "234"} << 0 << 0;
    }
    void scattersPayOnTheirExactCount() {
        QFETCH(QStringList, board);
        QFETCH(int, pay);
        QFETCH(int, freeSpins);
        MachineFixture machine;
        machine.reelsShowing(board);
        machine.slot->useScatter = true;
        machine.slot->scatter_id = 7;
        // Each row starts with the count, the pay and the free spins: 3 scatters give 30 coins and
        // 2 spins, 4 give 40 and 3. No lines or pay rows are set, so the coins can only come from
        // here.
        machine.slot->scatterPayTable = {{3, 30, 2, 1, 1, {}}, {4, 40, 3, 1, 1, {}}};
        machine.start();
        machine.wins->SearchWinSymbols();
        QCOMPARE(machine.wins->HasScatterWin(), pay > 0);
        QCOMPARE(machine.wins->GetWinCoins(), pay);
        QCOMPARE(machine.wins->GetWinSpins(), freeSpins);
        QCOMPARE(machine.wins->scatterWinSymbols.empty(), pay == 0);
    }

    void jackpots_data() {
        QTest::addColumn<QStringList>("board");
        QTest::addColumn<int>("symbol");
        QTest::addColumn<int>("mini");
        QTest::addColumn<int>("maxi");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("tiles");
        // A symbol of -1 lets the search choose: 2 appears four times, which meets the mini count
        // of 4 but not the maxi count of 6.
        QTest::newRow("the most frequent symbol, mini")
            << QStringList{"222", "213", "456"} << -1 << 4 << 6 << int(slotkit::JackPotType::Mini) << 4;
        QTest::newRow("maxi before mini")
            << QStringList{"222", "222", "456"} << -1 << 4 << 6 << int(slotkit::JackPotType::Maxi) << 6;
        // 1, 2 and 3 appear twice each. Only one of them may be held, so 2 tiles are expected; all
        // six together would have reached the maxi count.
        QTest::newRow("a tie goes to the symbol met first")
            << QStringList{"123", "123", "456"} << -1 << 2 << 6 << int(slotkit::JackPotType::Mini) << 2;
        // With symbol 3 given, its single tile meets the mini count of 1, and the four 2s are not
        // considered.
        QTest::newRow("a given symbol")
            << QStringList{"222", "213", "456"} << 3 << 1 << 6 << int(slotkit::JackPotType::Mini) << 1;
        // Nine equal symbols would satisfy any count, so None can only come from the zeros
        // switching both tiers off.
        QTest::newRow("a tier of count 0 is off")
            << QStringList{"222", "222", "222"} << -1 << 0 << 0 << int(slotkit::JackPotType::None) << 0;
        QTest::newRow("too few") << QStringList{"223", "213", "456"} << -1 << 4 << 6
                                 << int(slotkit::JackPotType::None) << 0;
    }
    void jackpots() {
        QFETCH(QStringList, board);
        QFETCH(int, symbol);
        QFETCH(int, mini);
        QFETCH(int, maxi);
        QFETCH(int, expected);
        QFETCH(int, tiles);
        MachineFixture machine;
        machine.reelsShowing(board);
        machine.slot->useMiniJacPot = true;
        machine.slot->useMaxiJacPot = true;
        machine.slot->miniJackPotCount = mini;
        machine.slot->maxiJackPotCount = maxi;
        machine.slot->jp_symbol_id = symbol;
        machine.start();
        // This call does the jackpot search, so it has to come before jackPotWinSymbols is read.
        QCOMPARE(int(machine.wins->GetJackPotWin()), expected);
        QCOMPARE(int(machine.wins->jackPotWinSymbols.size()), tiles);
    }

    void wildsStandInWhereTheSymbolAllowsIt_data() {
        QTest::addColumn<QStringList>("board");
        QTest::addColumn<bool>("wildFirst");
        QTest::addColumn<bool>("wins");
        QTest::newRow("one wild") << QStringList{"234", "181", "432"} << false << true;
        QTest::newRow("two wilds") << QStringList{"234", "188", "432"} << false << true;
        // The middle row reads wild, 1, 1. Variants normally keep the first symbol, so no row of
        // the table matches it.
        QTest::newRow("a wild first is not a variant") << QStringList{"234", "811", "432"} << false << false;
        // The same board wins once useWildInFirstPosition allows the variant that starts with 8.
        QTest::newRow("a wild first with its setting") << QStringList{"234", "811", "432"} << true << true;
        QTest::newRow("a symbol without substitution") << QStringList{"234", "626", "432"} << false << false;
    }
    void wildsStandInWhereTheSymbolAllowsIt() {
        QFETCH(QStringList, board);
        QFETCH(bool, wildFirst);
        QFETCH(bool, wins);
        MachineFixture machine;
        machine.reelsShowing(board);
        machine.line(1, {1, 1, 1});
        machine.slot->useWild = true;
        machine.slot->wild_id = 8;
        machine.slot->useWildInFirstPosition = wildFirst;
        machine.slot->slotIcons[6].useWildSubstitute = false;
        machine.slot->payTable = rowsOf("1,1,1=10/0;6,6,6=10/0");
        machine.start();
        machine.wins->SearchWinSymbols();
        QCOMPARE(machine.wins->GetWinLinesCount(), wins ? 1 : 0);
    }

    void theFullTableHoldsEachVariantOnce() {
        MachineFixture machine;
        machine.reelsShowing({"234", "111", "432"});
        machine.slot->useWild = true;
        machine.slot->wild_id = 8;
        machine.slot->payTable = rowsOf("1,1,1=10/0;1,1,-1=5/0");
        machine.start();
        // 1,1,1 then 1,8,1 1,1,8 1,8,8; 1,1,-1 then 1,8,-1; positions beyond the three reels are -1.
        QCOMPARE(machine.slot->payTableFull.size(), std::size_t(6));
        for (const slotkit::PayLine& row : machine.slot->payTableFull) {
            // Rows are given with three positions and come out padded to maxLength, so code
            // walking a row can rely on that length.
            QCOMPARE(row.line.size(), std::size_t(slotkit::PayLine::maxLength));
            QCOMPARE(row.line[3], -1);
            QCOMPARE(row.line[4], -1);
            // The first-position setting isn't switched on here, so no variant may start with the
            // wild.
            QCOMPARE(row.line[0], 1);
        }
    }
};

QTEST_GUILESS_MAIN(TestWinSearch)
#include "tst_WinSearch.moc"
