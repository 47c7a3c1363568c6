/*
 * Checks the built-in board layouts and the built-in pay table against values written out here,
 * and checks that both JSON readers refuse malformed documents with the expected message. The
 * layout and malformed-input tests are data driven: a function ending in _data fills a table, and
 * its namesake then runs once for each row, fetching the columns by name. Malformed layout
 * documents mostly come from one helper that varies a single entry, so a row fails for the reason
 * it is named after.
 */
#include "slots/InstantSlotPayTable.h"
#include "slots/SlotLayoutTable.h"

#include <QtTest>

class tst_SlotLayoutTable : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test finds these by name: a slot ending in _data is not run as a test but called to fill
    // the table of the slot without the suffix, so the two have to be renamed together.
    void builtInLayouts_data();
    void builtInLayouts();
    void malformedLayouts_data();
    void malformedLayouts();
    void builtInPayTable();
    void malformedPayTables_data();
    void malformedPayTables();
};

namespace {
// Writes each line as one digit per column, so rows 0, 1, 2, 1 become "0121", and puts a space
// between lines. A layout without lines gives an empty string, which compares equal to the
// QString() in the expected data. The digits stay unambiguous because row indices here are below
// 10.
QString linesText(const slots::SlotLayout& layout) {
    QStringList lines;
    for (const auto& line : layout.lines) {
        QString text;
        for (int row : line)
            text += QString::number(row);
        lines << text;
    }
    return lines.join(QLatin1Char(' '));
}

// The key is spelled "coloumn" on purpose: malformedLayouts() also requires a document built here
// to be accepted with that spelling.
QByteArray withLayout(const QByteArray& last) {
    // Seven well-formed layouts, then the eighth entry given (none when empty).
    QByteArrayList entries = {
        R"({"layout": "Layout3x3", "row": 3, "coloumn": 3, "Lines": []})",
        R"({"layout": "Layout3x4", "row": 3, "coloumn": 4, "Lines": ["0000"]})",
        R"({"layout": "Layout3x5", "row": 3, "coloumn": 5, "Lines": ["00000"]})",
        R"({"layout": "Layout4x4", "row": 4, "coloumn": 4, "Lines": []})",
        R"({"layout": "Layout4x5", "row": 4, "coloumn": 5, "Lines": []})",
        R"({"layout": "Layout5x5", "row": 5, "coloumn": 5, "Lines": []})",
        R"({"layout": "Layout6x5", "row": 6, "coloumn": 5, "Lines": []})",
    };
    // Leaving the entry out, rather than adding an empty one, keeps the document valid JSON that
    // lacks just Layout6x6.
    if (!last.isEmpty())
        entries << last;
    return "{\"layouts\": [" + entries.join(", ") + "]}";
}
} // namespace

void tst_SlotLayoutTable::builtInLayouts_data() {
    QTest::addColumn<slots::BoardLayout>("layout");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<QString>("lines");

    QTest::newRow("3x3") << slots::BoardLayout::Layout3x3 << 3 << 3 << 0 << QString();
    // Each group is one line and each digit the row it crosses in that column: "0121" goes through
    // rows 0, 1, 2 and 1 of a board four columns wide. The count before it has to match the number
    // of groups.
    QTest::newRow("3x4") << slots::BoardLayout::Layout3x4 << 3 << 4 << 9
                         << QStringLiteral("0000 1111 2222 0121 2101 0101 2121 1012 1210");
    QTest::newRow("3x5") << slots::BoardLayout::Layout3x5 << 3 << 5 << 9
                         << QStringLiteral("00000 01010 01210 11111 10121 12101 22222 21212 21012");
    QTest::newRow("4x4") << slots::BoardLayout::Layout4x4 << 4 << 4 << 10
                         << QStringLiteral("0000 1111 2222 3333 0123 3210 0101 3232 1212 2121");
    QTest::newRow("4x5") << slots::BoardLayout::Layout4x5 << 4 << 5 << 12
                         << QStringLiteral(
                                "00000 11111 22222 33333 01233 32100 01010 32323 12321 21012 01110 32223");
    // The two literals are joined by the compiler, so the space closing the first one is what
    // separates 32123 from 02420.
    QTest::newRow("5x5") << slots::BoardLayout::Layout5x5 << 5 << 5 << 14
                         << QStringLiteral(
                                "00000 11111 22222 33333 44444 01234 43210 01010 43434 12321 32123 "
                                "02420 42024 21232");
    QTest::newRow("6x5") << slots::BoardLayout::Layout6x5 << 6 << 5 << 0 << QString();
    QTest::newRow("6x6") << slots::BoardLayout::Layout6x6 << 6 << 6 << 0 << QString();
}

void tst_SlotLayoutTable::builtInLayouts() {
    QFETCH(slots::BoardLayout, layout);
    // The lookup is by enum value, so comparing the entry's own layout first shows whether the
    // right entry came back before its size and lines are judged.
    const slots::SlotLayout& shape = slots::SlotLayoutTable::builtIn().layout(layout);
    QCOMPARE(shape.layout, layout);
    QTEST(shape.row, "rows");
    QTEST(shape.column, "columns");
    QTEST(shape.linesCount(), "lineCount");
    QTEST(linesText(shape), "lines");
    // The name has to lead back to the same layout, which catches two layouts sharing a name or a
    // name the reader does not know.
    QCOMPARE(slots::boardLayoutFromName(slots::boardLayoutName(layout)), layout);
}

void tst_SlotLayoutTable::malformedLayouts_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("error");

    QTest::newRow("not json") << QByteArray("{") << QStringLiteral("not JSON");
    QTest::newRow("not an object") << QByteArray("[]") << QStringLiteral("not a JSON object");
    QTest::newRow("missing layout") << withLayout(QByteArray())
                                    << QStringLiteral("layout Layout6x6 is missing");
    // Layout6x6 is absent here too, as it is in the unknown layout row below, so the expected text
    // also fixes that the bad entry is reported ahead of the missing one.
    QTest::newRow("repeated layout") << withLayout(R"({"layout": "Layout3x5", "row": 3, "coloumn": 5})")
                                     << QStringLiteral("layout Layout3x5 appears twice");
    QTest::newRow("unknown layout") << withLayout(R"({"layout": "Layout7x7", "row": 7, "coloumn": 7})")
                                    << QStringLiteral("unknown layout \"Layout7x7\"");
    QTest::newRow("no size") << withLayout(R"({"layout": "Layout6x6", "row": 0, "coloumn": 6})")
                             << QStringLiteral("layout Layout6x6 has no usable size");
    // Five digits for six columns: the length is wrong though every digit is a valid row.
    QTest::newRow("short line")
        << withLayout(R"({"layout": "Layout6x6", "row": 6, "coloumn": 6, "Lines": ["00000"]})")
        << QStringLiteral("layout Layout6x6 has a bad line \"00000\"");
    // Six rows are numbered 0 to 5, so the closing 6 is the first value off the board; the length
    // is right.
    QTest::newRow("row off the board")
        << withLayout(R"({"layout": "Layout6x6", "row": 6, "coloumn": 6, "Lines": ["000006"]})")
        << QStringLiteral("layout Layout6x6 has a bad line \"000006\"");
    QTest::newRow("not a digit")
        << withLayout(R"({"layout": "Layout6x6", "row": 6, "coloumn": 6, "Lines": ["00x000"]})")
        << QStringLiteral("layout Layout6x6 has a bad line \"00x000\"");
}

void tst_SlotLayoutTable::malformedLayouts() {
    QFETCH(QByteArray, json);
    QFETCH(QString, error);
    QString message;
    QVERIFY(!slots::SlotLayoutTable::fromJson(json, &message));
    // Only the start is compared, so the reader may add detail after the expected text.
    QVERIFY2(message.startsWith(error), qPrintable(message));
    // The same seven entries with a sound eighth are accepted, so the refusals above come from the
    // eighth entry. It has no "Lines" key, which shows that the key may be left out.
    QVERIFY(slots::SlotLayoutTable::fromJson(withLayout(R"({"layout": "Layout6x6", "row": 6, "coloumn": 6})"),
                                             &message));
}

void tst_SlotLayoutTable::builtInPayTable() {
    const slots::InstantSlotPayTable& table = slots::InstantSlotPayTable::builtIn();
    QCOMPARE(table.symbolCount, 10);
    QCOMPARE(table.maxLines, 9);
    QCOMPARE(table.symbols.size(), std::size_t(30));
    // The extra parentheses keep the commas inside the braces from being read as separators
    // between macro arguments.
    QCOMPARE(table.symbols.front(), (slots::SlotCombinationCalculation::Symbol{0, 3, 5}));
    QCOMPARE(table.symbols.back(), (slots::SlotCombinationCalculation::Symbol{9, 5, 1000}));
}

void tst_SlotLayoutTable::malformedPayTables_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("error");

    QTest::newRow("no pictures") << QByteArray(R"({"symbolCount": 0, "symbols": []})")
                                 << QStringLiteral("no symbol pictures");
    QTest::newRow("negative maxLines") << QByteArray(R"({"symbolCount": 4, "maxLines": -1, "symbols": []})")
                                       << QStringLiteral("maxLines below 0");
    // With four pictures the valid indices are 0 to 3, so 4 is the first one outside.
    QTest::newRow("image outside") << QByteArray(R"({"symbolCount": 4, "symbols": [
        {"ImageIndex": 4, "Combination": 3, "Multiplier": 5}]})")
                                   << QStringLiteral("symbol row 0 names no symbol picture");
    // The first row is sound and the second is not, so the "row 1" in the message shows that rows
    // are counted from 0.
    QTest::newRow("short run") << QByteArray(R"({"symbolCount": 4, "symbols": [
        {"ImageIndex": 0, "Combination": 3, "Multiplier": 5}, {"ImageIndex": 1, "Combination": 2, "Multiplier": 5}]})")
                               << QStringLiteral("symbol row 1 has a run shorter than 3");
    // Together with the next case this brackets the allowed range: 0 and 1000001 lie one step
    // outside 1 .. 1000000.
    QTest::newRow("zero multiplier") << QByteArray(R"({"symbolCount": 4, "symbols": [
        {"ImageIndex": 0, "Combination": 3, "Multiplier": 0}]})")
                                     << QStringLiteral("symbol row 0 has a multiplier outside 1 .. 1000000");
    QTest::newRow("huge multiplier") << QByteArray(R"({"symbolCount": 4, "symbols": [
        {"ImageIndex": 0, "Combination": 3, "Multiplier": 1000001}]})")
                                     << QStringLiteral("symbol row 0 has a multiplier outside 1 .. 1000000");
}

void tst_SlotLayoutTable::malformedPayTables() {
    QFETCH(QByteArray, json);
    QFETCH(QString, error);
    QString message;
    QVERIFY(!slots::InstantSlotPayTable::fromJson(json, &message));
    // Unlike the layout messages, these are compared whole, so a change of wording in the reader
    // has to be made here as well.
    QCOMPARE(message, error);
}

QTEST_GUILESS_MAIN(tst_SlotLayoutTable)
#include "tst_SlotLayoutTable.moc"
