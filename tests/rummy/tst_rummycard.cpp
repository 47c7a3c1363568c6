/*
 * Checks how card codes such as rpa or bl10 are read, and how many points a card costs. Two routes
 * are covered: parse is strict and gives no card for a malformed code, while the static lookups
 * split and rate even malformed text, answering rank 0 or suit order 4 for what they do not
 * recognise. Each test is driven by rows from the _data function of the same name, and its QFETCH
 * types and names must match the columns declared there.
 */
#include "rummy/RummyCard.h"

#include <QTest>

class RummyCardTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsCodes_data();
    void readsCodes();
    void refusesWhatIsNoCard_data();
    void refusesWhatIsNoCard();
    void looksUpTexts_data();
    void looksUpTexts();
    void countsJokersAndPoints_data();
    void countsJokersAndPoints();
};

// The suits rp, bl, rs and bp count 0 to 3, and printed jokers have suit 4. Ranks run from 1 for
// the ace to 13 for the king, with 0 for a printed joker.
void RummyCardTest::readsCodes_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("rank");
    QTest::addColumn<int>("suit");
    QTest::addColumn<bool>("printedJoker");
    QTest::addColumn<QString>("serverCode");

    QTest::newRow("ace of rp") << "rpa"
                               << "rpa" << 1 << 0 << false << "RPA";
    QTest::newRow("ten of bl") << "bl10"
                               << "bl10" << 10 << 1 << false << "BL10";
    // The name is lower case and the server code upper case, whichever way the code was written.
    QTest::newRow("upper case") << "RSK"
                                << "rsk" << 13 << 2 << false << "RSK";
    QTest::newRow("queen of bp") << "bpq"
                                 << "bpq" << 12 << 3 << false << "BPQ";
    // An underscore before the rank is skipped when the rank is read, but stays in the name and in
    // the server code.
    QTest::newRow("underscore in the rank") << "rp_10"
                                            << "rp_10" << 10 << 0 << false << "RP_10";
    QTest::newRow("printed joker") << "jkr1"
                                   << "jkr1" << 0 << 4 << true << "JKR1";
    QTest::newRow("printed joker, upper case") << "JKR2"
                                               << "jkr2" << 0 << 4 << true << "JKR2";
}

void RummyCardTest::readsCodes() {
    QFETCH(QString, code);
    QFETCH(QString, name);
    QFETCH(int, rank);
    QFETCH(int, suit);
    QFETCH(bool, printedJoker);
    QFETCH(QString, serverCode);

    const auto card = rummy::RummyCard::parse(code);
    // parse returns an optional-like result; QVERIFY leaves the test here when it is empty, before
    // the dereferences below.
    QVERIFY(card);
    QCOMPARE(card->name(), name);
    QCOMPARE(card->rank(), rank);
    QCOMPARE(card->suit(), suit);
    QCOMPARE(card->isPrintedJoker(), printedJoker);
    QCOMPARE(card->serverCode(), serverCode);
}

// Ranks have one spelling: the ace is a and not 1, the jack is j and not 11, and 01 has no place.
// Printed jokers end at jkr2, an underscore may not split the suit, and spaces around a code are
// not trimmed.
void RummyCardTest::refusesWhatIsNoCard_data() {
    QTest::addColumn<QString>("code");
    // The empty code gets a row name of its own, as a blank name could not be told apart in the
    // output.
    for (const char* code :
         {"", "rp", "rp1", "rp11", "rp01", "rpaa", "xx5", "r_p5", "jkr3", "joker", " rp5", "rp5 "})
        QTest::newRow(code[0] ? code : "empty") << QString(code);
}

void RummyCardTest::refusesWhatIsNoCard() {
    QFETCH(QString, code);
    QVERIFY(!rummy::RummyCard::parse(code));
}

void RummyCardTest::looksUpTexts_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("suitPart");
    QTest::addColumn<QString>("rankPart");
    QTest::addColumn<int>("rank");
    QTest::addColumn<int>("suitOrder");

    QTest::newRow("ace") << "rpa"
                         << "rp"
                         << "a" << 1 << 0;
    QTest::newRow("ten") << "bl10"
                         << "bl"
                         << "10" << 10 << 1;
    QTest::newRow("jack") << "rsj"
                          << "rs"
                          << "j" << 11 << 2;
    QTest::newRow("king, upper case") << "BPK"
                                      << "BP"
                                      << "K" << 13 << 3;
    // The split is by position, two characters and then the rest, so the underscore stays in the
    // second part. Only the rank lookup drops it and finds 7.
    QTest::newRow("underscores removed before lookup") << "rp_7"
                                                       << "rp"
                                                       << "_7" << 7 << 0;
    QTest::newRow("printed joker") << "jkr1"
                                   << "jk"
                                   << "r1" << 0 << 4;
    // parse refuses this text, yet the lookups give it rank 0 and suit order 4, the same as a
    // printed joker.
    QTest::newRow("renamed joker") << "joker"
                                   << "jo"
                                   << "ker" << 0 << 4;
    // The two lookups are independent: the rank is unknown, but the suit rp is still found.
    QTest::newRow("rank 1 is no rank") << "rp1"
                                       << "rp"
                                       << "1" << 0 << 0;
    QTest::newRow("underscore in the suit") << "r_5"
                                            << "r_"
                                            << "5" << 5 << 4;
    QTest::newRow("one character") << "a"
                                   << "a"
                                   << "" << 0 << 4;
    QTest::newRow("empty") << ""
                           << ""
                           << "" << 0 << 4;
}

void RummyCardTest::looksUpTexts() {
    QFETCH(QString, code);
    QFETCH(QString, suitPart);
    QFETCH(QString, rankPart);
    QFETCH(int, rank);
    QFETCH(int, suitOrder);

    // The split keeps the case it was given, "BP" and "K", while both lookups ignore it.
    QCOMPARE(rummy::RummyCard::splitString(code), std::make_pair(suitPart, rankPart));
    QCOMPARE(rummy::RummyCard::getCardRank(code), rank);
    QCOMPARE(rummy::RummyCard::getSuitOrder(code), suitOrder);
}

// A wild rank of 0 means no wild card. A joker costs nothing, the ace and the king cost 10, and
// number cards cost their rank.
void RummyCardTest::countsJokersAndPoints_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("wildRank");
    QTest::addColumn<bool>("joker");
    QTest::addColumn<int>("points");

    QTest::newRow("ace counts 10") << "rpa" << 9 << false << 10;
    QTest::newRow("two") << "bl2" << 9 << false << 2;
    QTest::newRow("nine") << "rs9" << 5 << false << 9;
    QTest::newRow("ten") << "bp10" << 5 << false << 10;
    QTest::newRow("king") << "rpk" << 5 << false << 10;
    QTest::newRow("card of the wild rank") << "rp5" << 5 << true << 0;
    QTest::newRow("wild ace") << "bla" << 1 << true << 0;
    QTest::newRow("no wild card") << "rp5" << 0 << false << 5;
    // The printed joker also has rank 0, but is a joker because it is printed and not because the
    // ranks match; rp5 in the row above stays natural.
    QTest::newRow("printed joker without wild card") << "jkr1" << 0 << true << 0;
    QTest::newRow("printed joker") << "jkr2" << 7 << true << 0;
}

void RummyCardTest::countsJokersAndPoints() {
    QFETCH(QString, code);
    QFETCH(int, wildRank);
    QFETCH(bool, joker);
    QFETCH(int, points);

    const auto card = rummy::RummyCard::parse(code);
    QVERIFY(card);
    QCOMPARE(card->isJoker(wildRank), joker);
    QCOMPARE(card->points(wildRank), points);
}

// Parsing needs no event loop, so the test runs without an application object.
QTEST_APPLESS_MAIN(RummyCardTest)
#include "tst_rummycard.moc"
