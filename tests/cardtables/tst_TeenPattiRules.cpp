/*
 * Checks the teen patti rule functions with hand-made rows: no table, peer or window takes part.
 * Small builders turn short text such as "3p" into the row types the rules take, so a test can
 * state a whole table as a list of seats. Qt Test calls a slot whose name ends in _data first and
 * then runs the slot of the same name once per row, handing the columns over through QFETCH. The
 * tests share no state, so each can run alone. In the seat tests the user is always id "1".
 */
#include "cardtables/teenpatti/TeenPattiRules.h"

#include <QtTest>

#include <limits>

using namespace cardtables;
namespace Rules = cardtables::TeenPattiRules;

namespace {

// Sets only the id and the packed flag; flags are text here, "1" for packed and "0" for still in.
TPGameUser player(const char* id, const char* packed = "0") {
    TPGameUser row;
    row.user_id = QString::fromLatin1(id);
    row.packed = QString::fromLatin1(packed);
    return row;
}

// List order is seat order and is kept, since the side show and show panel tests depend on it. An
// id must not itself end in "p", as that letter is cut off and read as the flag.
std::vector<TPGameUser> players(const QStringList& seats) {
    std::vector<TPGameUser> rows;
    // "7" plays, "7p" packed.
    for (const QString& entry : seats) {
        const bool packed = entry.endsWith('p');
        // The pointer from qPrintable lives only until the end of this statement, which is enough
        // because player() copies the text into a QString.
        rows.push_back(player(qPrintable(entry.left(entry.size() - (packed ? 1 : 0))), packed ? "1" : "0"));
    }
    return rows;
}

SlideShowItem request(const char* id, const char* status) {
    SlideShowItem row;
    row.id = QString::fromLatin1(id);
    row.status = QString::fromLatin1(status);
    return row;
}

} // namespace

class TestTeenPattiRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The ace closes a run above the king or opens one below the two, but a run does not wrap
    // through it. So K A 2 is only a high card, or a colour when all three share a suit.
    void handLabels_data() {
        QTest::addColumn<QStringList>("cards");
        QTest::addColumn<QString>("label");
        QTest::newRow("set") << QStringList{"rp7", "bl7", "rs7"} << "SET";
        QTest::newRow("q k a suited") << QStringList{"bpq", "bpk", "bpa"} << "PURE SEQUENCE";
        QTest::newRow("a 2 3 mixed") << QStringList{"rpa", "bl2", "rs3"} << "SEQUENCE";
        QTest::newRow("k a 2 mixed") << QStringList{"rpk", "bla", "rs2"} << "HIGH CARD";
        QTest::newRow("k a 2 suited") << QStringList{"rpk", "rpa", "rp2"} << "COLOR";
        QTest::newRow("pair") << QStringList{"rp10", "bl10", "rs4"} << "PAIR";
        QTest::newRow("upper case and underscores") << QStringList{"RP_J", "BL_Q", "RS_K"} << "SEQUENCE";
    }
    void handLabels() {
        QFETCH(QStringList, cards);
        QFETCH(QString, label);
        const auto hand = Rules::evaluateHand(cards[0], cards[1], cards[2]);
        // The result is empty for an invalid card, so it has to be checked before the label is
        // read.
        QVERIFY(hand);
        QCOMPARE(hand->label, label);
    }

    void aCardOfNoRankHasNoLabel() {
        // The expected warning must be announced before the call that prints it, and the test
        // fails if it never comes. The warning quotes what follows the two suit letters, so "rp1"
        // gives "1" and an empty card gives nothing after the colon.
        QTest::ignoreMessage(QtWarningMsg, "Invalid card rank: 1");
        QVERIFY(!Rules::evaluateHand("rp1", "bl2", "rs3"));
        QTest::ignoreMessage(QtWarningMsg, "Invalid card rank: ");
        QVERIFY(!Rules::evaluateHand("", "bl2", "rs3"));
    }

    void aTableIdNeedsASuccessWithASeat_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("withRow");
        QTest::addColumn<QString>("table");
        QTest::newRow("success") << 200 << true << "21";
        QTest::newRow("success without a seat") << 200 << false << "";
        // A seat row alone is not enough: with code 205 the id "21" is present and still ignored.
        QTest::newRow("another code with a seat") << 205 << true << "";
        QTest::newRow("refused") << 406 << false << "";
    }
    void aTableIdNeedsASuccessWithASeat() {
        QFETCH(int, code);
        QFETCH(bool, withRow);
        QFETCH(QString, table);
        ApiResponse reply;
        reply.code = code;
        if (withRow) {
            TPUserData row;
            row.table_id = QStringLiteral("21");
            reply.table_data.push_back(row);
        }
        QCOMPARE(Rules::tableIdOf(reply), table);
    }

    // The search steps backwards from the user and wraps from the first seat to the last. With 1,
    // 2, 3p, 4p it passes 4 and 3, both packed, and stops at 2. The answer is empty when nobody
    // else is in or the user is not in the list.
    void theSideShowAsksTheNearestPlayerStillIn_data() {
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<QString>("asked");
        QTest::newRow("first asks the last") << QStringList{"1", "2", "3"} << "3";
        QTest::newRow("middle asks the one before") << QStringList{"2", "1", "3"} << "2";
        QTest::newRow("a packed player is passed over") << QStringList{"2", "3p", "1"} << "2";
        QTest::newRow("wrapping past packed players") << QStringList{"1", "2", "3p", "4p"} << "2";
        QTest::newRow("nobody else left") << QStringList{"1", "2p"} << "";
        QTest::newRow("not playing") << QStringList{"2", "3"} << "";
        QTest::newRow("no players") << QStringList{} << "";
    }
    void theSideShowAsksTheNearestPlayerStillIn() {
        QFETCH(QStringList, order);
        QFETCH(QString, asked);
        QCOMPARE(Rules::previousPlayer(players(order), "1"), asked);
    }

    // Status "0" is the pending one. Requests 4 and 6 both have it and 6 is expected, which is
    // both the later row and the higher id, so this data does not show which of the two decides.
    void theOpenSideShowIsTheNewestPending() {
        const std::vector<SlideShowItem> requests{request("4", "0"), request("5", "2"), request("6", "0"),
                                                  request("7", "1")};
        const SlideShowItem* open = Rules::pendingSideShow(requests);
        QVERIFY(open);
        QCOMPARE(open->id, QStringLiteral("6"));
        QVERIFY(!Rules::pendingSideShow({request("5", "2"), request("7", "1")}));
        QVERIFY(!Rules::pendingSideShow({}));
    }

    // The user is always on the left, wherever listed and even when packed. The right side is the
    // last other row not packed: in 2, 1, 3, 4p that is 3.
    void theShowPanelHoldsTheUserAndTheLastOtherPlayer_data() {
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::newRow("two left, the user listed second") << QStringList{"2", "3p", "1"} << "1"
                                                          << "2";
        QTest::newRow("three still in: the last other") << QStringList{"1", "2", "3"} << "1"
                                                        << "3";
        QTest::newRow("the last other row packed") << QStringList{"2", "1", "3", "4p"} << "1"
                                                   << "3";
        QTest::newRow("the user packed, two others in") << QStringList{"1p", "2", "3"} << "1"
                                                        << "3";
        QTest::newRow("one left") << QStringList{"1", "2p"} << ""
                                  << "";
        QTest::newRow("the user watched") << QStringList{"2", "3"} << ""
                                          << "";
    }
    void theShowPanelHoldsTheUserAndTheLastOtherPlayer() {
        QFETCH(QStringList, order);
        QFETCH(QString, left);
        QFETCH(QString, right);
        const auto pair = Rules::showPair(players(order), "1");
        // An empty left column stands for no pair at all.
        QCOMPARE(bool(pair), !left.isEmpty());
        if (pair) {
            QCOMPARE(pair->first.user_id, left);
            QCOMPARE(pair->second.user_id, right);
        }
    }

    // Only players still in count, so three rows with one packed are too few.
    void theSideShowNeedsThreeStillIn() {
        QVERIFY(Rules::offersSideShow(players({"1", "2", "3"})));
        QVERIFY(!Rules::offersSideShow(players({"1", "2p", "3"})));
        QVERIFY(!Rules::offersSideShow(players({"1", "2"})));
    }

    void theUserSitsFirst() {
        std::vector<TPUserData> rows(4);
        const char* ids[] = {"0", "7", "1", "9"};
        for (size_t i = 0; i < rows.size(); ++i)
            rows[i].user_id = QString::fromLatin1(ids[i]);
        QStringList order;
        for (const TPUserData& row : Rules::ownFirst(rows, "1"))
            order << row.user_id;
        // The user's row moves to the front and the others keep their order; swapping it with the
        // first row would give 1, 7, 0, 9 instead.
        QCOMPARE(order, QStringList({"1", "0", "7", "9"}));
    }

    void aBootIsAWholeNumberUpToTheWallet_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("boot");
        QTest::newRow("one") << "1" << 1;
        QTest::newRow("the whole wallet") << "1250" << 1250;
        QTest::newRow("spaces around") << " 25 " << 25;
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("negative") << "-5" << 0;
        QTest::newRow("over the wallet") << "1251" << 0;
        QTest::newRow("no digits") << "abc" << 0;
        QTest::newRow("digits and letters") << "12a" << 0;
        QTest::newRow("a fraction") << "2.5" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("too long for a number") << "99999999999999999999" << 0;
    }
    // A refused entry is written as 0 in the data, because value_or(0) turns an empty result into
    // 0. A returned boot of 0 would therefore pass as well.
    void aBootIsAWholeNumberUpToTheWallet() {
        QFETCH(QString, typed);
        QFETCH(int, boot);
        // The wallet holds 1250.50, so 1250 still fits and 1251 does not.
        const std::optional<int> chosen = Rules::bootWithin(typed, engine::Money::fromCents(125050));
        QCOMPARE(chosen.value_or(0), boot);
    }

    // The boot slider runs in whole boots up to the wallet's whole part, never below one.
    void theBootSliderEndsAtTheWalletsWholePart() {
        QCOMPARE(Rules::bootCeiling(engine::Money::fromCents(125050)), 1250);
        // Half a unit has a whole part of 0, which is raised to 1, as is an empty wallet.
        QCOMPARE(Rules::bootCeiling(engine::Money::fromCents(50)), 1);
        QCOMPARE(Rules::bootCeiling(engine::Money()), 1);
        // Five thousand million does not fit a 32-bit int, so the ceiling stops at the largest int
        // instead of wrapping.
        QCOMPARE(Rules::bootCeiling(engine::Money::fromWhole(5000000000LL)), std::numeric_limits<int>::max());
    }

    // The seen flag picks Blind or Chaal and the plus flag adds "2x". One move is reused for all
    // four cases, so both flags are set anew each time.
    void moveBadges() {
        TPGameLog move;
        const char* cases[][3] = {
            {"0", "0", "Blind"}, {"1", "0", "Blind 2x"}, {"0", "1", "Chaal"}, {"1", "1", "Chaal 2x"}};
        for (const auto& c : cases) {
            move.plus = c[0];
            move.seen = c[1];
            QCOMPARE(Rules::moveBadge(move), QString::fromLatin1(c[2]));
        }
    }
};

QTEST_GUILESS_MAIN(TestTeenPattiRules)
#include "tst_TeenPattiRules.moc"
