/*
 * Judges rummy hands written as text, where bars separate the groups and a card is a suit prefix
 * and a rank. groupsFromText turns the text into groups, HandCheck::checkAfterEveryMove judges
 * them against the wild rank, and the labels, codes and counters are compared with the expected
 * ones. An ace, king, queen or jack counts 10, a number card its number and a joker 0. Whether the
 * hand as a whole meets the sequence requirement changes how its groups are labelled, so one group
 * can read differently in two hands.
 */
#include "HandText.h"

#include "rummy/HandCheck.h"

#include <QTest>

// Whole hands against the rules, with the wild rank as an input. Labels keep their points until the hand
// meets the sequence requirement (two pure sequences, or one pure and one impure).
class HandCheckTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void judgesHands_data();
    void judgesHands();
    void positionsOutsideTheHandReadAsEmpty();
    void zeroPointLabels_data();
    void zeroPointLabels();
};

// The groups column counts positions that hold cards, validGroups those that form a sequence or a
// set, and matchedCards the cards in them. isValid reports the sequence requirement alone;
// declaration also needs at least 13 matched cards.
void HandCheckTest::judgesHands_data() {
    QTest::addColumn<int>("wildRank");
    QTest::addColumn<QString>("hand");
    QTest::addColumn<QString>("labels");
    QTest::addColumn<int>("pure");
    QTest::addColumn<int>("impure");
    QTest::addColumn<int>("groups");
    QTest::addColumn<int>("validGroups");
    QTest::addColumn<int>("matchedCards");
    QTest::addColumn<bool>("isValid");
    QTest::addColumn<bool>("declaration");
    // A pure sequence has code 5 in any hand. Once the sequence requirement is met an impure
    // sequence gets 5 too and a set gets 6; before that both read 0, as an invalid group does.
    QTest::addColumn<QString>("codes");

    auto row = [](const char* name, int wildRank, const char* hand, const char* labels, int pure, int impure,
                  int groups, int validGroups, int matchedCards, bool isValid, bool declaration,
                  const char* codes) {
        // Values are streamed in the order of the addColumn calls. Six of them are ints, so two
        // swapped numbers would compile and run and show up only as a failed comparison.
        QTest::newRow(name) << wildRank << QString(hand) << QString(labels) << pure << impure << groups
                            << validGroups << matchedCards << isValid << declaration << QString(codes);
    };

    // Pure sequences.
    row("ace low", 9, "rpa rp2 rp3", "Pure Sequence(15)", 1, 0, 1, 1, 3, false, false, "5");
    row("ace high", 5, "blq blk bla", "Pure Sequence(30)", 1, 0, 1, 1, 3, false, false, "5");
    // The ace counts 10 and two to seven add 27, which gives 37. The ace stands below the two here
    // and above the king in the next row.
    row("ace low up to 7", 9, "rsa rs2 rs3 rs4 rs5 rs6 rs7", "Pure Sequence(37)", 1, 0, 1, 1, 7, false, false,
        "5");
    row("ace high down to 8", 2, "bp8 bp9 bp10 bpj bpq bpk bpa", "Pure Sequence(67)", 1, 0, 1, 1, 7, false,
        false, "5");
    row("cards in any order", 9, "rp5 rp3 rp4", "Pure Sequence(12)", 1, 0, 1, 1, 3, false, false, "5");
    // Thirteen cards would come to 94, but the five is wild and counts 0, which leaves 89. The
    // sequence stays pure because the wild card stands at its own rank in its own suit.
    row("ace to king with the wild card inside", 5, "rpa rp2 rp3 rp4 rp5 rp6 rp7 rp8 rp9 rp10 rpj rpq rpk",
        "Pure Sequence(89)", 1, 0, 1, 1, 13, false, false, "5");
    row("wild card at its own place", 5, "rp4 rp5 rp6", "Pure Sequence(10)", 1, 0, 1, 1, 3, false, false,
        "5");
    row("aces wild, wild ace at its own place", 1, "rpq rpk rpa", "Pure Sequence(20)", 1, 0, 1, 1, 3, false,
        false, "5");

    // Impure sequences: the jokers fill the gaps. A sequence without a pure one in the hand goes as "0".
    row("wild card of another suit in a gap", 5, "rp4 bl5 rp6", "Impure Sequence(10)", 0, 1, 1, 1, 3, false,
        false, "0");
    row("printed joker in a gap", 3, "bl7 jkr1 bl9", "Impure Sequence(16)", 0, 1, 1, 1, 3, false, false, "0");
    row("joker extends a run", 3, "rs10 rsj jkr2", "Impure Sequence(20)", 0, 1, 1, 1, 3, false, false, "0");
    // The joker stands for the king, so the ace is high here; in the next row it is low, beside
    // the two.
    row("queen, ace and a joker", 3, "rpq rpa jkr1", "Impure Sequence(20)", 0, 1, 1, 1, 3, false, false, "0");
    row("ace and two with a joker", 9, "bpa bp2 jkr1", "Impure Sequence(12)", 0, 1, 1, 1, 3, false, false,
        "0");
    // Jack, queen and king are missing between ten and ace. Two printed jokers and the wild five
    // of another suit fill the three places, and only the ten and the ace count: 20.
    row("ten and ace with three jokers", 5, "bp10 bpa jkr1 jkr2 rs5", "Impure Sequence(20)", 0, 1, 1, 1, 5,
        false, false, "0");
    row("aces wild, wild ace of another suit", 1, "rpq rpk bla", "Impure Sequence(20)", 0, 1, 1, 1, 3, false,
        false, "0");
    // One natural card is enough when jokers supply the rest. The "jokers only" row further down
    // has none and is invalid.
    row("two printed jokers and a 7", 3, "rs7 jkr1 jkr2", "Impure Sequence(7)", 0, 1, 1, 1, 3, false, false,
        "0");
    row("wild card, printed joker and a 7", 4, "rs7 bl4 jkr2", "Impure Sequence(7)", 0, 1, 1, 1, 3, false,
        false, "0");
    // Rank 0 makes no card wild, but a printed joker does not depend on the wild rank.
    row("no wild card, printed joker still a joker", 0, "rp5 jkr1 rp7", "Impure Sequence(12)", 0, 1, 1, 1, 3,
        false, false, "0");

    // Invalid groups show their points.
    row("king, ace, two do not wrap", 9, "rpk rpa rp2", "Invalid (22)", 0, 0, 1, 0, 0, false, false, "0");
    // The ace may be low or high but not both in one run, so the joker does not rescue the group.
    // The points are 10 + 10 + 2.
    row("king, ace, two with a joker do not wrap", 9, "rpk rpa rp2 jkr1", "Invalid (22)", 0, 0, 1, 0, 0,
        false, false, "0");
    row("ace, 5, king with a joker", 3, "rpa rp5 rpk jkr1", "Invalid (25)", 0, 0, 1, 0, 0, false, false, "0");
    // Three ranks lie between four and eight, and one joker fills only one of them.
    row("gap wider than the jokers", 3, "rp4 rp8 jkr1", "Invalid (12)", 0, 0, 1, 0, 0, false, false, "0");
    row("run of mixed suits", 9, "rp4 bl5 rp6", "Invalid (15)", 0, 0, 1, 0, 0, false, false, "0");
    // The four, five and six are all present, yet the second five spoils the run. Both fives
    // count: 4 + 5 + 5 + 6 = 20.
    row("same card twice in a run", 9, "rp4 rp5 rp5 rp6", "Invalid (20)", 0, 0, 1, 0, 0, false, false, "0");
    row("two cards", 9, "rp4 rp5", "Invalid (9)", 0, 0, 1, 0, 0, false, false, "0");
    row("ace, king and queen of three suits", 9, "rpa blk rsq", "Invalid (30)", 0, 0, 1, 0, 0, false, false,
        "0");
    row("jokers only", 5, "jkr1 jkr2 rs5", "Invalid (0)", 0, 0, 1, 0, 0, false, false, "0");
    // One rank in three suits would be a set, but with fives wild each card is a joker. No natural
    // card is left, so the group is invalid and worth 0.
    row("three wild cards of three suits", 5, "rp5 bl5 rs5", "Invalid (0)", 0, 0, 1, 0, 0, false, false, "0");

    // Sets.
    row("set of three", 9, "rp8 bl8 rs8", "Set(24)", 0, 0, 1, 1, 3, false, false, "0");
    row("set of four", 9, "rp8 bl8 rs8 bp8", "Set(32)", 0, 0, 1, 1, 4, false, false, "0");
    row("set with a printed joker", 9, "rpk blk jkr1", "Set(20)", 0, 0, 1, 1, 3, false, false, "0");
    row("set with a wild card", 2, "rpk blk rs2", "Set(20)", 0, 0, 1, 1, 3, false, false, "0");
    row("set of three suits and a joker", 9, "rpk blk rsk jkr1", "Set(30)", 0, 0, 1, 1, 4, false, false, "0");
    // All four suits and a joker make five matched cards. The next row shows the limit: a second
    // joker turns the set invalid, even with one suit still absent.
    row("set of four suits and a joker", 9, "rpk blk rsk bpk jkr1", "Set(40)", 0, 0, 1, 1, 5, false, false,
        "0");
    row("set with two jokers", 9, "rpk blk rsk jkr1 jkr2", "Invalid (30)", 0, 0, 1, 0, 0, false, false, "0");
    row("set with a repeated suit", 9, "rpk blk rpk", "Invalid (30)", 0, 0, 1, 0, 0, false, false, "0");
    row("set of mixed ranks", 9, "rpk blq rsk", "Invalid (30)", 0, 0, 1, 0, 0, false, false, "0");

    // Declarations.
    row("two pure sequences and sets", 9, "rpa rp2 rp3 | bl5 bl6 bl7 bl8 | rsk bpk blk | bp4 rs4 rp4",
        "Pure Sequence | Pure Sequence | Set | Set", 2, 0, 4, 4, 13, true, true, "5 5 6 6");
    row("one pure and one impure sequence", 9, "rpa rp2 rp3 | bl5 bl6 jkr1 bl8 | rsk bpk blk | bp4 rs4 rp4",
        "Pure Sequence | Impure Sequence | Set | Set", 1, 1, 4, 4, 13, true, true, "5 5 6 6");
    // Sixes are wild. rp6 stands at its own place, so its run is pure, while rs6 fills the gap
    // between bl10 and blq and makes that run impure.
    row("pure sequence with the wild card in place", 6,
        "rp4 rp5 rp6 | bl9 bl10 rs6 blq | rsk bpk blk | bp4 rs4 bl4",
        "Pure Sequence | Impure Sequence | Set | Set", 1, 1, 4, 4, 13, true, true, "5 5 6 6");
    row("only impure sequences and sets", 9, "rpa jkr1 rp3 | bl5 bl6 jkr2 bl8 | rsk bpk blk | bp4 rs4 rp4",
        "Impure Sequence(13) | Impure Sequence(19) | Set(30) | Set(12)", 0, 2, 4, 4, 13, false, false,
        "0 0 0 0");
    row("only sets", 9, "rpk blk rsk | rpq blq rsq bpq | rp2 bl2 rs2 | rp3 bl3 rs3",
        "Set(30) | Set(40) | Set(6) | Set(9)", 0, 0, 4, 4, 13, false, false, "0 0 0 0");
    // A single pure sequence does not meet the requirement: the labels keep their points and the
    // valid sets still have code 0. The matched cards are 3 + 3 + 3 = 9.
    row("one pure sequence only", 9, "rpa rp2 rp3 | bl5 bl6 bl8 | rsk bpk blk | bp4 rs4 rp4",
        "Pure Sequence(15) | Invalid (19) | Set(30) | Set(12)", 1, 0, 4, 3, 9, false, false, "5 0 0 0");
    // Two pure sequences meet the requirement, so the valid groups lose their points while the
    // invalid one keeps 4 + 4 + 10 = 18. Ten matched cards are too few to declare.
    row("sequences met, one group not", 9, "rpa rp2 rp3 | bl5 bl6 bl7 bl8 | rsk bpk blk | bp4 rs4 rpq",
        "Pure Sequence | Pure Sequence | Set | Invalid (18)", 2, 0, 4, 3, 10, true, false, "5 5 6 0");
    row("14 cards in valid groups", 9, "rpa rp2 rp3 rp4 | bl5 bl6 bl7 bl8 | rsk bpk blk | bp4 rs4 bl4",
        "Pure Sequence | Pure Sequence | Set | Set", 2, 0, 4, 4, 14, true, true, "5 5 6 6");
    // A leftover card does not block the declaration: 13 matched cards are enough, although one of
    // the five groups is invalid.
    row("14 cards, 13 of them in valid groups", 9,
        "rpa rp2 rp3 | bl5 bl6 bl7 bl8 | rsk bpk blk | bp4 rs4 bl4 | rp10",
        "Pure Sequence | Pure Sequence | Set | Set | Invalid (10)", 2, 0, 5, 4, 13, true, true, "5 5 6 6 0");
    // Every group is valid, yet 12 matched cards are one short.
    row("12 cards in valid groups", 9, "rpa rp2 rp3 | bl5 bl6 bl7 | rsk bpk blk | bp4 rs4 bl4",
        "Pure Sequence | Pure Sequence | Set | Set", 2, 0, 4, 4, 12, true, false, "5 5 6 6");
    row("six groups", 3, "rpa rp2 rp3 | bl5 bl6 bl7 | rsk bpk blk | bp4 rs4 | bl9 | jkr1",
        "Pure Sequence | Pure Sequence | Set | Invalid (8) | Invalid (9) | Invalid (0)", 2, 0, 6, 3, 9, true,
        false, "5 5 6 0 0 0");
    // The empty position keeps its label and code, so the groups after it keep their index, but
    // the count of groups stays at 2.
    row("empty position between groups", 9, "rpa rp2 rp3 | | bl5 bl6 bl7",
        "Pure Sequence | Invalid (0) | Pure Sequence", 2, 0, 2, 2, 6, true, false, "5 0 5");
    row("no groups", 9, "", "", 0, 0, 0, 0, 0, false, false, "");
}

void HandCheckTest::judgesHands() {
    QFETCH(int, wildRank);
    QFETCH(QString, hand);
    QFETCH(QString, labels);
    QFETCH(int, pure);
    QFETCH(int, impure);
    QFETCH(int, groups);
    QFETCH(int, validGroups);
    QFETCH(int, matchedCards);
    QFETCH(bool, isValid);
    QFETCH(bool, declaration);
    QFETCH(QString, codes);

    // Two bars mean three positions, empty ones included. An empty text has no bar either and
    // would count as one position, so it gets its own case.
    const int positions = hand.isEmpty() ? 0 : int(hand.count(QLatin1Char('|'))) + 1;
    const rummy::HandCheck check = rummy::HandCheck::checkAfterEveryMove(groupsFromText(hand), wildRank);

    QCOMPARE(labelsOf(check, positions), labels);
    QCOMPARE(check.numberofpuresequence, pure);
    QCOMPARE(check.numberofimpuresequence, impure);
    QCOMPARE(check.numoflist, groups);
    QCOMPARE(check.numofmatch, validGroups);
    QCOMPARE(check.numOfMatchCards, matchedCards);
    QCOMPARE(check.isValid, isValid);
    QCOMPARE(check.isvaliddeclare(), isValid);
    QCOMPARE(check.isValidDeclaration(), declaration);
    QCOMPARE(groupCodesOf(check, positions), codes);
}

// A negative position and one past the hand's single group both answer like an empty group.
void HandCheckTest::positionsOutsideTheHandReadAsEmpty() {
    const rummy::HandCheck check = rummy::HandCheck::checkAfterEveryMove(groupsFromText("rpa rp2 rp3"), 9);
    QCOMPARE(check.label(-1), QStringLiteral("Invalid (0)"));
    QCOMPARE(check.label(6), QStringLiteral("Invalid (0)"));
    QCOMPARE(check.groupCode(6), QStringLiteral("0"));
}

// The tournament's labels: valid groups carry "(0)" whether or not the hand meets the sequence
// requirement; a set with a joker is impure; invalid groups keep their points.
void HandCheckTest::zeroPointLabels_data() {
    QTest::addColumn<QString>("hand");
    // The flag comes from the caller and chooses between "Pure Set" and "Impure Set". It is false
    // in the impure sequence's row although that group holds a joker, because there the label
    // follows from the kind of sequence.
    QTest::addColumn<bool>("setHoldsJoker");
    QTest::addColumn<QString>("label");
    QTest::newRow("pure sequence") << "rpa rp2 rp3" << false << "Pure Sequence (0)";
    QTest::newRow("impure sequence") << "bl7 jkr1 bl9" << false << "Impure Sequence (0)";
    QTest::newRow("set without a joker") << "rp7 bl7 rs7" << false << "Pure Set (0)";
    QTest::newRow("set with a joker") << "rp7 bl7 jkr2" << true << "Impure Set (0)";
    QTest::newRow("invalid keeps its points") << "rp2 bl9" << false << "Invalid (11)";
    // Two pure sequences meet the requirement, and judgesHands expects the bare "Pure Sequence" in
    // such a hand. This form adds "(0)" all the same.
    QTest::newRow("requirement met, still (0)")
        << "rpa rp2 rp3 | bl4 bl5 bl6" << false << "Pure Sequence (0)";
}

void HandCheckTest::zeroPointLabels() {
    QFETCH(QString, hand);
    QFETCH(bool, setHoldsJoker);
    QFETCH(QString, label);
    // Threes are wild in every row. The rp3 of the pure sequence stands at its own place, so the
    // sequence remains pure.
    const rummy::HandCheck check = rummy::HandCheck::checkAfterEveryMove(groupsFromText(hand), 3);
    QCOMPARE(check.zeroPointLabel(0, setHoldsJoker), label);
}

// Judging a hand needs no event loop, so the test runs without an application object.
QTEST_APPLESS_MAIN(HandCheckTest)
#include "tst_handcheck.moc"
