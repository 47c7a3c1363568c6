/*
 * Translates between bet codes, space names, covered numbers, colours and wheel positions. Codes
 * form consecutive blocks: buildMappings hands them out by position in its name lists, and
 * numbersCovered works back from a code to its numbers by arithmetic on the same block limits.
 * Inserting or reordering a name therefore shifts the codes after it and breaks the match with
 * those limits. Numbers 0 to 36 are their own codes and need no table entry.
 */
#include "roulette/BetCodes.h"

#include <algorithm>

namespace roulette::BetCodes {

namespace {

// From 1 to 36, a number missing here is black.
constexpr std::array<int, 18> RedNumbers{1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};

std::vector<NamedCode> buildMappings() {
    std::vector<NamedCode> table{{"00", DoubleZero}};
    static const char* const outside[] = {"1st 12", "2nd 12", "3rd 12", "1to18",    "19to36",   "even",
                                          "odd",    "red",    "black",  "2to1row1", "2to1row2", "2to1row3"};
    // Counting starts right after the straight bets 0 to 36, so the twelve outside bets take 37 to
    // 48.
    int code = 37;
    for (const char* name : outside)
        table.push_back({name, code++});
    // Numbering goes on at 49: street splits 49 to 72, zero splits 73 to 75, cross splits 76 to
    // 108, trios 109 and 110, corners 111 to 132, the last being Last.
    static const char* const named[] = {
        // splits in one street
        "1and2", "2and3", "4and5", "5and6", "7and8", "8and9", "10and11", "11and12", "13and14", "14and15",
        "16and17", "17and18", "19and20", "20and21", "22and23", "23and24", "25and26", "26and27", "28and29",
        "29and30", "31and32", "32and33", "34and35", "35and36",
        // zero splits
        "0and1", "0and2", "0and3",
        // splits across streets
        "1and4", "2and5", "3and6", "4and7", "5and8", "6and9", "7and10", "8and11", "9and12", "10and13",
        "11and14", "12and15", "13and16", "14and17", "15and18", "16and19", "17and20", "18and21", "19and22",
        "20and23", "21and24", "22and25", "23and26", "24and27", "25and28", "26and29", "27and30", "28and31",
        "29and32", "30and33", "31and34", "32and35", "33and36",
        // trios
        "01and2", "02and3",
        // corners
        "124n5", "235n6", "457n8", "568n9", "7810n11", "8911n12", "10to14", "11to15", "13to17", "14to18",
        "16to20", "17to21", "19to23", "20to24", "22to26", "23to27", "25to29", "26to30", "28to32", "29to33",
        "31to35", "32to36"};
    for (const char* name : named)
        table.push_back({name, code++});
    return table;
}

// Both ends are included when the step lands on them.
std::vector<int> range(int from, int to, int step = 1) {
    std::vector<int> numbers;
    for (int n = from; n <= to; n += step)
        numbers.push_back(n);
    return numbers;
}

// The a of the n-th (from 0) a in 1..limit with a not divisible by 3.
int nthOffColumn(int n) {
    // Each pair of n moves one street on: 0, 1, 2, 3 give 1, 2, 4, 5. Multiples of 3 are left out
    // because they end a street and have no higher neighbour in it.
    return n / 2 * 3 + n % 2 + 1;
}

} // namespace

// Built on the first call and kept for the whole run, so the reference stays valid.
const std::vector<NamedCode>& betMappings() {
    static const std::vector<NamedCode> table = buildMappings();
    return table;
}

std::optional<int> resolveSpace(const QString& name) {
    // This has to come before the digit scan, which would read the "00" as plain 0.
    if (name == QLatin1String("high00"))
        return DoubleZero;
    // The table goes before the digit scan too, since names such as "1st 12" contain digits of
    // their own.
    for (const NamedCode& entry : betMappings())
        if (name == QLatin1String(entry.name))
            return entry.code;
    const auto digit = std::find_if(name.begin(), name.end(), [](QChar c) { return c.isDigit(); });
    if (digit == name.end())
        return std::nullopt;
    bool isNumber = false;
    // Everything from the first digit on must be one number: "high17" gives 17, "high37" gives
    // nothing.
    const int number = name.mid(digit - name.begin()).toInt(&isNumber);
    if (!isNumber || number < 0 || number > 36)
        return std::nullopt;
    return number;
}

QString spaceNameOf(int code) {
    // The table's own name for 00 names no space: the 00 space is "high00".
    if (code == DoubleZero)
        return QStringLiteral("high00");
    for (const NamedCode& entry : betMappings())
        if (entry.code == code)
            return QString::fromLatin1(entry.name);
    // A straight bet makes the round trip: 17 gives "high17", which resolveSpace turns back into
    // 17.
    return QStringLiteral("high") + QString::number(code);
}

std::vector<int> numbersCovered(int code) {
    if (code == DoubleZero)
        return {DoubleZero};
    if (code >= 0 && code <= 36)
        return {code};
    // Dozens: 38 gives 13 to 24.
    if (code >= 37 && code <= 39)
        return range((code - 37) * 12 + 1, (code - 36) * 12);
    // Halves: 41 gives 19 to 36.
    if (code == 40 || code == 41)
        return range((code - 40) * 18 + 1, (code - 39) * 18);
    // Even starts at 2 and odd at 1, so 0 belongs to neither.
    if (code == 42 || code == 43)
        return range(code == 42 ? 2 : 1, 36, 2);
    // 44 keeps the reds and 45 the rest; the loop starts at 1, so "not red" can only mean black.
    if (code == 44 || code == 45) {
        std::vector<int> numbers;
        for (int n = 1; n <= 36; ++n)
            if ((code == 44) == (colorOf(QString::number(n)) == NumberColor::Red))
                numbers.push_back(n);
        return numbers;
    }
    // Columns: 47 gives 2, 5, 8 and so on up to 35.
    if (code >= 46 && code <= 48)
        return range(code - 45, 36, 3);
    // Street splits: 52 is n = 3, so a = 5 and the pair is 5 and 6.
    if (code >= 49 && code <= 72) {
        const int a = nthOffColumn(code - 49);
        return {a, a + 1};
    }
    if (code >= 73 && code <= 75)
        return {0, code - 72};
    // Cross splits: 76 gives 1 and 4, 108 gives 33 and 36.
    if (code >= 76 && code <= 108) {
        const int a = code - 75;
        return {a, a + 3};
    }
    // Trios: 109 covers 0, 1, 2 and 110 covers 0, 2, 3.
    if (code == 109 || code == 110)
        return {0, code - 108, code - 107};
    // Corners: 113 is n = 2, so a = 4 and the square is 4, 5, 7, 8.
    if (code >= 111 && code <= Last) {
        const int a = nthOffColumn(code - 111);
        return {a, a + 1, a + 3, a + 4};
    }
    return {};
}

QString shownNumber(const QString& winning) {
    return winning == QLatin1String("-1") ? QStringLiteral("00") : winning;
}

std::optional<NumberColor> colorOf(const QString& number) {
    if (number == QLatin1String("0") || number == QLatin1String("00"))
        return NumberColor::Green;
    bool isNumber = false;
    const int n = number.toInt(&isNumber);
    // Comparing with the number printed again rejects other spellings of it, such as "07" or "+7".
    if (!isNumber || n < 1 || n > 36 || QString::number(n) != number)
        return std::nullopt;
    return std::find(RedNumbers.begin(), RedNumbers.end(), n) != RedNumbers.end() ? NumberColor::Red
                                                                                  : NumberColor::Black;
}

const std::array<int, 38>& wheelPockets() {
    static constexpr std::array<int, 38> pockets{37, 27, 10, 25, 29, 12, 8,  19, 31, 18, 6,  21, 33,
                                                 16, 4,  23, 35, 14, 2,  0,  28, 9,  26, 30, 11, 7,
                                                 20, 32, 17, 5,  22, 34, 15, 3,  24, 36, 13, 1};
    return pockets;
}

// Expects the raw winning value, not the shown text: "00" would parse as 0 and find that pocket
// instead.
std::optional<int> pocketIndexOf(const QString& winning) {
    bool isNumber = false;
    int number = winning.trimmed().toInt(&isNumber);
    if (!isNumber)
        return std::nullopt;
    // The wheel stores 00 as 37, so "-1" finds index 0, while "0" finds index 19.
    if (number == DoubleZero)
        number = 37;
    const auto& pockets = wheelPockets();
    const auto at = std::find(pockets.begin(), pockets.end(), number);
    if (at == pockets.end())
        return std::nullopt;
    return int(at - pockets.begin());
}

QColor labelColor(NumberColor color) {
    switch (color) {
    case NumberColor::Red:
        return QColor::fromRgbF(1, 0, 0, 1);
    case NumberColor::Green:
        return QColor::fromRgbF(0, 1, 0, 1);
    case NumberColor::Black:
        break;
    }
    return QColor::fromRgbF(1, 1, 1, 1);
}

QColor paintColor(NumberColor color) {
    switch (color) {
    case NumberColor::Red:
        return QColor(0xC0, 0x1F, 0x1F);
    case NumberColor::Black:
        return QColor(0x1A, 0x1A, 0x1A);
    case NumberColor::Green:
        break;
    }
    return QColor(0x15, 0x7F, 0x32);
}

} // namespace roulette::BetCodes
