/*
 * Checks a rummy hand kept as at most six groups: how cards are sorted, moved and regrouped, which
 * label and points each group gets, and what JSON the hand yields. The longest test replays one
 * game from a shared list of steps, in which each step builds on the hand the steps before it
 * left. The other tests deal a small hand of their own and try one rule. Moves work on card ids,
 * so a code is first looked up in the hand, and groups are compared as one line of text with bars
 * between them.
 */
#include "HandText.h"

#include "rummy/RummyHand.h"

#include <QTest>

#include <functional>
#include <vector>

namespace {
// Skipping empty parts makes "" an empty list. Otherwise it would yield one empty code, which a
// deal refuses.
QStringList codes(const char* text) {
    return QString(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Keeps the order and the repeats of the text, because the grouping tests depend on both: "bl8
// rp2" must stay in that order, and "bl7 bl7" must pass the same id twice.
QList<int> idsOf(const rummy::RummyHand& hand, const char* text) {
    QList<int> ids;
    for (const QString& code : codes(text))
        ids.append(idOf(hand, code));
    return ids;
}

// The hand's counters in one line: P, S and T are the pure-sequence, sequence and score ticks.
QString countersOf(const rummy::RummyHand& hand) {
    const rummy::HandCheck& c = hand.check();
    // A dash holds the place of a missing tick, so "-S-" still shows which of the three is set.
    const QString ticks = QString(c.pureSequenceTick() ? "P" : "-") + (c.sequenceTick() ? "S" : "-") +
                          (c.scoreTick() ? "T" : "-");
    // Each arg call fills the lowest numbered marker left, so the calls must follow the numbering.
    // %10 is read as marker ten and is not touched when %1 is filled.
    return QStringLiteral(
               "list=%1 match=%2 cards=%3 pure=%4 impure=%5 seq=%6 set=%7 valid=%8 ticks=%9 declare=%10")
        .arg(c.numoflist)
        .arg(c.numofmatch)
        .arg(c.numOfMatchCards)
        .arg(c.numberofpuresequence)
        .arg(c.numberofimpuresequence)
        .arg(c.seqcheck)
        .arg(c.setcheck)
        .arg(int(c.isValid))
        .arg(ticks)
        .arg(int(c.isValidDeclaration()));
}

// One game of moves: each step's change and the hand it leaves. An empty json is not checked.
struct Step {
    // Also used as the name of the test row, so it has to tell the steps apart.
    const char* move;
    std::function<rummy::HandChange(rummy::RummyHand&)> change;
    const char* groups;
    const char* labels;
    const char* counters;
    // The error is compared at each step, so the empty default means that the move must succeed.
    const char* refusal = "";
    // In the expected JSON a card_group of 5 marks a sequence, pure or impure, 6 a set and 0 the
    // rest. While the hand shows valid=0, its sequence and its set are sent as 0 too.
    const char* json = "";
};

// The points in brackets add up what the cards of a group cost. In the deal, rpa rp2 rp3 rpk gives
// 10+2+3+10 = 25, and bp9 bpk gives 19 until the nines turn wild and leave 10. Matched groups hide
// their points while valid=1. Once bl7 leaves its run, valid drops to 0 and they return: rs3 rs4
// jkr1 rs5 costs 3+4+0+5 = 12, and bp9 rpk bpk costs 0+10+10 = 20.
const std::vector<Step>& game() {
    // In these steps S appears with an impure sequence and T only when no card is left outside a
    // match. After the joker joins the run, 13 of 14 cards are matched: declare is already 1 with
    // rp4 left over, but T is still missing. With all 13 cards of the final hand matched, T is set
    // too. The last step makes twos wild, and rpa rp2 rp3 remains pure because the two stands in
    // its natural place, while bp9 is natural again and spoils the set of kings.
    static const std::vector<Step> steps{
        {"deal",
         [](rummy::RummyHand& h) {
             // spawnCards returns the codes it refused and not a HandChange, so an empty change
             // stands for success here. Later steps name cards of this deal; altering a card or
             // inserting a step changes the expectations of the steps after it.
             h.spawnCards(codes("rs3 rpk rp2 bl7 jkr1 rpa rs4 bl8 bp9 rs5 bl6 rp3 bpk"));
             return rummy::HandChange{};
         },
         "rpa rp2 rp3 rpk | bl6 bl7 bl8 | rs3 rs4 rs5 | bp9 bpk | jkr1",
         "Invalid (25) | Pure Sequence | Pure Sequence | Invalid (19) | Invalid (0)",
         "list=5 match=2 cards=6 pure=2 impure=0 seq=2 set=0 valid=1 ticks=P-- declare=0"},
        {"wild card turns the nines into jokers", [](rummy::RummyHand& h) { return h.setWildCard("BP9"); },
         "rpa rp2 rp3 rpk | bl6 bl7 bl8 | rs3 rs4 rs5 | bp9 bpk | jkr1",
         "Invalid (25) | Pure Sequence | Pure Sequence | Invalid (10) | Invalid (0)",
         "list=5 match=2 cards=6 pure=2 impure=0 seq=2 set=0 valid=1 ticks=P-- declare=0"},
        {"king moves onto the other king",
         [](rummy::RummyHand& h) { return h.moveCard(idOf(h, "rpk"), idOf(h, "bpk")); },
         "rpa rp2 rp3 | bl6 bl7 bl8 | rs3 rs4 rs5 | bp9 rpk bpk | jkr1",
         "Pure Sequence | Pure Sequence | Pure Sequence | Set | Invalid (0)",
         "list=5 match=4 cards=12 pure=3 impure=0 seq=3 set=1 valid=1 ticks=P-- declare=0"},
        {"drawn card joins the fifth group", [](rummy::RummyHand& h) { return h.addDrawnCard("RP4"); },
         "rpa rp2 rp3 | bl6 bl7 bl8 | rs3 rs4 rs5 | bp9 rpk bpk | jkr1 rp4",
         "Pure Sequence | Pure Sequence | Pure Sequence | Set | Invalid (4)",
         "list=5 match=4 cards=12 pure=3 impure=0 seq=3 set=1 valid=1 ticks=P-- declare=0"},
        {"joker joins a run", [](rummy::RummyHand& h) { return h.moveCard(idOf(h, "jkr1"), idOf(h, "rs5")); },
         "rpa rp2 rp3 | bl6 bl7 bl8 | rs3 rs4 jkr1 rs5 | bp9 rpk bpk | rp4",
         "Pure Sequence | Pure Sequence | Impure Sequence | Set | Invalid (4)",
         "list=5 match=4 cards=13 pure=2 impure=1 seq=3 set=1 valid=1 ticks=PS- declare=1"},
        {"a two forms a sixth group", [](rummy::RummyHand& h) { return h.groupCards(idsOf(h, "rp2")); },
         "rpa rp3 | bl6 bl7 bl8 | rs3 rs4 jkr1 rs5 | bp9 rpk bpk | rp4 | rp2",
         "Invalid (13) | Pure Sequence | Impure Sequence | Set | Invalid (4) | Invalid (2)",
         "list=6 match=3 cards=10 pure=1 impure=1 seq=2 set=1 valid=1 ticks=PS- declare=0"},
        {"a seventh group is refused", [](rummy::RummyHand& h) { return h.groupCards(idsOf(h, "rpa")); },
         "rpa rp3 | bl6 bl7 bl8 | rs3 rs4 jkr1 rs5 | bp9 rpk bpk | rp4 | rp2",
         "Invalid (13) | Pure Sequence | Impure Sequence | Set | Invalid (4) | Invalid (2)",
         "list=6 match=3 cards=10 pure=1 impure=1 seq=2 set=1 valid=1 ticks=PS- declare=0",
         "You already have 6 groups"},
        {"discard closes up the groups", [](rummy::RummyHand& h) { return h.removeCard(idOf(h, "rp4")); },
         "rpa rp3 | bl6 bl7 bl8 | rs3 rs4 jkr1 rs5 | bp9 rpk bpk | rp2",
         "Invalid (13) | Pure Sequence | Impure Sequence | Set | Invalid (2)",
         "list=5 match=3 cards=10 pure=1 impure=1 seq=2 set=1 valid=1 ticks=PS- declare=0"},
        {"breaking the last pure sequence brings the points back",
         [](rummy::RummyHand& h) { return h.groupCards(idsOf(h, "bl7")); },
         "rpa rp3 | bl6 bl8 | rs3 rs4 jkr1 rs5 | bp9 rpk bpk | rp2 | bl7",
         "Invalid (13) | Invalid (14) | Impure Sequence(12) | Set(20) | Invalid (2) | Invalid (7)",
         "list=6 match=2 cards=7 pure=0 impure=1 seq=1 set=1 valid=0 ticks=-S- declare=0", "",
         R"([{"card_group":"0","cards":["RPA","RP3"]},{"card_group":"0","cards":["BL6","BL8"]},)"
         R"({"card_group":"0","cards":["RS3","RS4","JKR1","RS5"]},{"card_group":"0","cards":["BP9","RPK","BPK"]},)"
         R"({"card_group":"0","cards":["RP2"]},{"card_group":"0","cards":["BL7"]}])"},
        {"the two goes back between ace and three",
         [](rummy::RummyHand& h) { return h.moveCard(idOf(h, "rp2"), idOf(h, "rp3")); },
         "rpa rp2 rp3 | bl6 bl8 | rs3 rs4 jkr1 rs5 | bp9 rpk bpk | bl7",
         "Pure Sequence | Invalid (14) | Impure Sequence | Set | Invalid (7)",
         "list=5 match=3 cards=10 pure=1 impure=1 seq=2 set=1 valid=1 ticks=PS- declare=0", "",
         R"([{"card_group":"5","cards":["RPA","RP2","RP3"]},{"card_group":"0","cards":["BL6","BL8"]},)"
         R"({"card_group":"5","cards":["RS3","RS4","JKR1","RS5"]},{"card_group":"6","cards":["BP9","RPK","BPK"]},)"
         R"({"card_group":"0","cards":["BL7"]}])"},
        {"every card grouped", [](rummy::RummyHand& h) { return h.moveCard(idOf(h, "bl7"), idOf(h, "bl8")); },
         "rpa rp2 rp3 | bl6 bl7 bl8 | rs3 rs4 jkr1 rs5 | bp9 rpk bpk",
         "Pure Sequence | Pure Sequence | Impure Sequence | Set",
         "list=4 match=4 cards=13 pure=2 impure=1 seq=3 set=1 valid=1 ticks=PST declare=1", "",
         R"([{"card_group":"5","cards":["RPA","RP2","RP3"]},{"card_group":"5","cards":["BL6","BL7","BL8"]},)"
         R"({"card_group":"5","cards":["RS3","RS4","JKR1","RS5"]},{"card_group":"6","cards":["BP9","RPK","BPK"]}])"},
        {"another wild card judges the hand again", [](rummy::RummyHand& h) { return h.setWildCard("rs2"); },
         "rpa rp2 rp3 | bl6 bl7 bl8 | rs3 rs4 jkr1 rs5 | bp9 rpk bpk",
         "Pure Sequence | Pure Sequence | Impure Sequence | Invalid (29)",
         "list=4 match=3 cards=10 pure=2 impure=1 seq=3 set=0 valid=1 ticks=PS- declare=0"},
    };
    return steps;
}
} // namespace

// Qt Test calls the _data slot before the test it belongs to. Each test builds its own RummyHand,
// so no test depends on another having run.
class RummyHandTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void showsLabelsAndCountersAfterEveryMove_data();
    void showsLabelsAndCountersAfterEveryMove();
    void sortsAndGroupsTheDeal_data();
    void sortsAndGroupsTheDeal();
    void placesTheDrawnCard_data();
    void placesTheDrawnCard();
    void movesACardOntoAnother_data();
    void movesACardOntoAnother();
    void formsNewGroups_data();
    void formsNewGroups();
    void namesJokers();
    void sendsAnEmptyHandAsAnEmptyArray();
    void leavesUnknownCodesOutOfTheDeal();
    void refusesBadChanges();
    void clearsForTheNextGame();
};

void RummyHandTest::showsLabelsAndCountersAfterEveryMove_data() {
    QTest::addColumn<int>("step");
    // A row carries only the index of its step, and the test fetches the step itself from game().
    for (int i = 0; i < int(game().size()); ++i)
        QTest::newRow(game()[i].move) << i;
}

void RummyHandTest::showsLabelsAndCountersAfterEveryMove() {
    QFETCH(int, step);
    rummy::RummyHand hand;
    rummy::HandChange change;
    // Replays the game from the deal on a new hand, so a single row can be run alone: row 2 makes
    // three changes. Each change overwrites the one before, so only the result of the last step is
    // checked.
    for (int i = 0; i <= step; ++i)
        change = game()[i].change(hand);

    const Step& expected = game()[step];
    QCOMPARE(change.error, QString(expected.refusal));
    // For a refused step this text equals the one of the step before, which proves that the
    // refusal moved nothing.
    QCOMPARE(textOf(hand.groups()), QString(expected.groups));
    QCOMPARE(labelsOf(hand), QString(expected.labels));
    QCOMPARE(countersOf(hand), QString(expected.counters));
    // Tests the first character, which is the terminator when no JSON is given.
    if (*expected.json)
        QCOMPARE(hand.cardsWithMe(), QString(expected.json));
}

void RummyHandTest::sortsAndGroupsTheDeal_data() {
    QTest::addColumn<QString>("wildCard");
    QTest::addColumn<QString>("dealt");
    QTest::addColumn<QString>("groups");

    // Suits come in the order rp, bl, rs, bp with the ace lowest. Two equal cards both stay, as
    // with rs3, and printed jokers keep the order in which they were dealt, here jkr2 before jkr1.
    QTest::newRow("by suit, ace first, jokers last")
        << ""
        << "bpk rs3 jkr2 rpa bl10 rp10 jkr1 rs2 blj bp2 rpq rs3 bla"
        << "rpa rp10 rpq | bla bl10 blj | rs2 rs3 rs3 | bp2 bpk | jkr2 jkr1";
    // A suit without cards leaves no gap, so bp moves up into the second group.
    QTest::newRow("missing suits close up") << ""
                                            << "bp5 rp2 bp3 rp9"
                                            << "rp2 rp9 | bp3 bp5";
    QTest::newRow("codes in upper case") << ""
                                         << "RPK RPA BL2"
                                         << "rpa rpk | bl2";
    // Fives are wild here, but sorting goes by the printed rank and suit and does not put them
    // with the jokers.
    QTest::newRow("wild card at its printed place") << "rs5"
                                                    << "rp6 rp5 bl5 rpa"
                                                    << "rpa rp5 rp6 | bl5";
    QTest::newRow("printed jokers only") << ""
                                         << "jkr1 jkr2"
                                         << "jkr1 jkr2";
    QTest::newRow("nothing dealt") << ""
                                   << ""
                                   << "";
}

void RummyHandTest::sortsAndGroupsTheDeal() {
    QFETCH(QString, wildCard);
    QFETCH(QString, dealt);
    QFETCH(QString, groups);

    rummy::RummyHand hand;
    // A first deal of other cards shows that the next deal replaces the hand: none of these sevens
    // is in an expected result.
    hand.spawnCards(codes("rp7 bl7 rs7"));
    // An empty text is accepted and means no wild card, unlike an unknown code, which is refused.
    QVERIFY(hand.setWildCard(wildCard).ok());
    // The result lists the refused codes, so an empty list means that the whole deal was taken.
    QCOMPARE(hand.spawnCards(dealt.split(QLatin1Char(' '), Qt::SkipEmptyParts)), QStringList());
    QCOMPARE(textOf(hand.groups()), groups);
    // Four suits and the jokers fill at most five groups, so a deal leaves the sixth one free for
    // the player.
    QVERIFY(hand.groups()[5].empty());
}

void RummyHandTest::placesTheDrawnCard_data() {
    QTest::addColumn<QString>("dealt");
    QTest::addColumn<QString>("grouped");
    QTest::addColumn<QString>("groups");

    QTest::newRow("empty hand") << ""
                                << ""
                                << "rpk";
    // A drawn card opens a group of its own while one of the first five is free.
    QTest::newRow("free position among the first five") << "rp2 bl3 rs4"
                                                        << ""
                                                        << "rp2 | bl3 | rs4 | rpk";
    QTest::newRow("five groups in use") << "rp2 bl3 rs4 bp5 jkr1"
                                        << ""
                                        << "rp2 | bl3 | rs4 | bp5 | jkr1 rpk";
    // The card joins the fifth group and not the last one, so a sixth group the player has formed
    // is left alone.
    QTest::newRow("six groups in use") << "rp2 rp3 bl3 rs4 bp5 jkr1"
                                       << "rp3"
                                       << "rp2 | bl3 | rs4 | bp5 | jkr1 rpk | rp3";
}

void RummyHandTest::placesTheDrawnCard() {
    QFETCH(QString, dealt);
    QFETCH(QString, grouped);
    QFETCH(QString, groups);

    rummy::RummyHand hand;
    hand.spawnCards(dealt.split(QLatin1Char(' '), Qt::SkipEmptyParts));
    // Grouping an empty selection is an error, so rows without one skip the call.
    if (!grouped.isEmpty())
        QVERIFY(hand.groupCards(idsOf(hand, qPrintable(grouped))).ok());
    const rummy::HandChange drawn = hand.addDrawnCard("rpk");
    QVERIFY(drawn.ok());
    QCOMPARE(textOf(hand.groups()), groups);
    // The change reports the id given to the drawn card. The lookup is checked first because the
    // next line dereferences it.
    QVERIFY(hand.card(drawn.cardId));
    QCOMPARE(hand.card(drawn.cardId)->card.name(), QStringLiteral("rpk"));
}

// A moved card takes the position its target had before the move. In rp2 rp3 rp4 rp5, rp4 is
// third, so rp2 becomes third and ends up behind it. Moving rp5 onto rp3 makes it second, in front
// of its target. Coming from another group, the card also lands in front of the target.
void RummyHandTest::movesACardOntoAnother_data() {
    QTest::addColumn<QString>("card");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("groups");

    QTest::newRow("onto a later card of its group") << "rp2"
                                                    << "rp4"
                                                    << "rp3 rp4 rp2 rp5 | bl7";
    QTest::newRow("onto an earlier card of its group") << "rp5"
                                                       << "rp3"
                                                       << "rp2 rp5 rp3 rp4 | bl7";
    // The group that loses its last card disappears, and only one is left.
    QTest::newRow("out of a group it empties") << "bl7"
                                               << "rp3"
                                               << "rp2 bl7 rp3 rp4 rp5";
    QTest::newRow("into another group") << "rp5"
                                        << "bl7"
                                        << "rp2 rp3 rp4 | rp5 bl7";
    // This is no error: the move succeeds and changes nothing.
    QTest::newRow("onto itself") << "rp3"
                                 << "rp3"
                                 << "rp2 rp3 rp4 rp5 | bl7";
}

void RummyHandTest::movesACardOntoAnother() {
    QFETCH(QString, card);
    QFETCH(QString, target);
    QFETCH(QString, groups);

    rummy::RummyHand hand;
    hand.spawnCards(codes("rp2 rp3 rp4 rp5 bl7"));
    QVERIFY(hand.moveCard(idOf(hand, card), idOf(hand, target)).ok());
    QCOMPARE(textOf(hand.groups()), groups);
    // A move takes a card out and puts it back in, so the count catches one that is lost or
    // doubled.
    QCOMPARE(hand.cardCount(), 5);
}

void RummyHandTest::formsNewGroups_data() {
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("groups");

    QTest::newRow("one card") << "rp4"
                              << "rp2 rp3 | bl7 bl8 | rp4";
    // The new group goes to the end and keeps the order of selection; it is not sorted by suit or
    // rank.
    QTest::newRow("cards of two groups in the order chosen") << "bl8 rp2"
                                                             << "rp3 rp4 | bl7 | bl8 rp2";
    // Taking all the cards of a group would empty it, but the result stays in the first place and
    // does not move behind bl7 bl8.
    QTest::newRow("a whole group takes its own place") << "rp2 rp3 rp4"
                                                       << "rp2 rp3 rp4 | bl7 bl8";
    // The repeated id is counted once, so bl7 is neither doubled nor reported as missing.
    QTest::newRow("a card chosen twice") << "bl7 bl7"
                                         << "rp2 rp3 rp4 | bl8 | bl7";
}

void RummyHandTest::formsNewGroups() {
    QFETCH(QString, selected);
    QFETCH(QString, groups);

    rummy::RummyHand hand;
    hand.spawnCards(codes("rp2 rp3 rp4 bl7 bl8"));
    QVERIFY(hand.groupCards(idsOf(hand, qPrintable(selected))).ok());
    QCOMPARE(textOf(hand.groups()), groups);
    QCOMPARE(hand.cardCount(), 5);
}

void RummyHandTest::namesJokers() {
    rummy::RummyHand hand;
    hand.spawnCards(codes("rp5 bl5 jkr2 rp7 bp3"));
    // The cut card itself is not in the hand. Its rank alone decides, so the fives of other suits
    // become jokers, and its code is kept in lower case.
    QVERIFY(hand.setWildCard("RS5").ok());
    QCOMPARE(hand.wildcardName(), QStringLiteral("rs5"));
    QCOMPARE(hand.wildcardRank(), 5);
    for (const char* joker : {"rp5", "bl5", "jkr2"})
        QVERIFY2(hand.isJoker(idOf(hand, joker)), joker);
    for (const char* natural : {"rp7", "bp3"})
        QVERIFY2(!hand.isJoker(idOf(hand, natural)), natural);

    // A printed joker as the cut card leaves only printed jokers as jokers.
    QVERIFY(hand.setWildCard("jkr1").ok());
    // A printed joker has rank 0, the value that also means no wild rank, so rp5 loses its place
    // among the jokers while jkr2 keeps its own.
    QCOMPARE(hand.wildcardRank(), 0);
    QVERIFY(!hand.isJoker(idOf(hand, "rp5")));
    QVERIFY(hand.isJoker(idOf(hand, "jkr2")));
}

void RummyHandTest::sendsAnEmptyHandAsAnEmptyArray() {
    rummy::RummyHand hand;
    QCOMPARE(hand.cardsWithMe(), QStringLiteral("[]"));
}

void RummyHandTest::leavesUnknownCodesOutOfTheDeal() {
    rummy::RummyHand hand;
    // One unknown code does not stop the deal. The good cards are placed, and the others come back
    // as written and in their order, the empty one included.
    const QStringList refused = hand.spawnCards({"rp5", "xx9", "rp14", "jkr3", "", "RP 5", "bl7"});
    QCOMPARE(refused, QStringList({"xx9", "rp14", "jkr3", "", "RP 5"}));
    QCOMPARE(textOf(hand.groups()), QStringLiteral("rp5 | bl7"));
    // Counts the groups in use: a refused code opens none.
    QCOMPARE(hand.check().numoflist, 2);
}

void RummyHandTest::refusesBadChanges() {
    rummy::RummyHand hand;
    hand.spawnCards(codes("rp5 rp6 rp7 bl9"));
    // Nines are wild from here on, so the labels saved below already treat bl9 as a joker that
    // costs nothing.
    QVERIFY(hand.setWildCard("bp9").ok());
    const QString before = textOf(hand.groups());
    const QString labelsBefore = labelsOf(hand);
    // The id must belong to none of the four cards dealt; it also appears in the expected
    // messages.
    const int missing = 999;

    QCOMPARE(hand.addDrawnCard("zz1").error, QStringLiteral("Unknown card code: \"zz1\""));
    QCOMPARE(hand.groupCards({}).error, QStringLiteral("No cards selected"));
    // One id is good and the other is not. The ids have to be checked before anything moves, or
    // rp5 would already be in a new group when the error is returned.
    QCOMPARE(hand.groupCards({idOf(hand, "rp5"), missing}).error, QStringLiteral("No card 999 in the hand"));
    QCOMPARE(hand.moveCard(missing, idOf(hand, "rp5")).error, QStringLiteral("No card 999 in the hand"));
    QCOMPARE(hand.moveCard(idOf(hand, "rp5"), missing).error, QStringLiteral("No card 999 in the hand"));
    QCOMPARE(hand.removeCard(missing).error, QStringLiteral("No card 999 in the hand"));
    QVERIFY(!hand.card(missing));
    QVERIFY(!hand.isJoker(missing));
    // Compared once after all the refusals, so a single one that changed the groups, the labels or
    // the wild rank fails the test.
    QCOMPARE(textOf(hand.groups()), before);
    QCOMPARE(labelsOf(hand), labelsBefore);
    QCOMPARE(hand.wildcardRank(), 9);

    // A cut card that is no card leaves the table without a wild card.
    QCOMPARE(hand.setWildCard("rp0").error, QStringLiteral("Unknown card code: \"rp0\""));
    QCOMPARE(hand.wildcardName(), QString());
    QCOMPARE(hand.wildcardRank(), 0);
    // Losing the wild card has the hand judged again: bl9 costs 9 once more. The run costs 5+6+7 =
    // 18 and shows it although it is pure, as there is no second sequence beside it.
    QCOMPARE(labelsOf(hand), QStringLiteral("Pure Sequence(18) | Invalid (9)"));
}

void RummyHandTest::clearsForTheNextGame() {
    rummy::RummyHand hand;
    hand.spawnCards(codes("rp5 rp6 rp7 bl9"));
    QVERIFY(hand.setWildCard("bp9").ok());
    // Clearing drops the wild card along with the cards and brings the counters up to date at
    // once. Otherwise the next game would start with nines still wild.
    hand.clear();
    QCOMPARE(hand.cardCount(), 0);
    QCOMPARE(hand.wildcardName(), QString());
    QCOMPARE(hand.wildcardRank(), 0);
    QCOMPARE(hand.check().numoflist, 0);
    QCOMPARE(hand.cardsWithMe(), QStringLiteral("[]"));
}

// RummyHand is tested without an application object, as these tests use no event loop.
QTEST_APPLESS_MAIN(RummyHandTest)
#include "tst_rummyhand.moc"
