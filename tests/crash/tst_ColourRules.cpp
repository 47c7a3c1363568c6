/*
 * Checks the colour game's plain functions with no scene or server: finding a period, turning bet
 * codes into board options and back, naming a digit's colours and size, printing balances, reading
 * a typed multiplier and classing a result. Apart from the first and the unknown-code tests, a
 * slot ending in _data fills a table and Qt Test runs the slot of the same name once per row, so a
 * new case is a new row. The tests share no state and can run in any order.
 */
#include "crash/colour/ColourBetCodes.h"
#include "crash/colour/ColourFormats.h"
#include "crash/colour/ColourPeriods.h"
#include "crash/colour/ColourRecords.h"

#include <QtTest>

using namespace crash;

// The colour prediction game's codes, names, number forms and result rules.
class TestColourRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The argument of colourPeriod is a key and not a position in the list: 3 finds a period,
    // while 2 gives null although there are four entries.
    void periodsNameTheirEventsAndPaths() {
        QCOMPARE(int(colourPeriods().size()), 4);
        // A failing QVERIFY leaves the slot, so the lines below never dereference a null period.
        const ColourPeriod* threeMinutes = colourPeriod(3);
        QVERIFY(threeMinutes);
        QCOMPARE(QString::fromLatin1(threeMinutes->nsp), QStringLiteral("/color_prediction_3min"));
        QCOMPARE(threeMinutes->timerEvent(), QStringLiteral("color_prediction_3min_timer"));
        QCOMPARE(threeMinutes->statusEvent(), QStringLiteral("color_prediction_3min_status"));
        // The caller passes the endpoint with its leading slash; the period puts its own API
        // prefix in front.
        QCOMPARE(threeMinutes->path("/get_bet_details"),
                 QStringLiteral("/api/ColorPrediction3Min/get_bet_details"));
        // Key 0 is a real period, the one whose paths carry no length, so 0 must not be read as
        // "none".
        QCOMPARE(colourPeriod(0)->path("/place_bet"), QStringLiteral("/api/ColorPrediction/place_bet"));
        QVERIFY(!colourPeriod(10));
        QVERIFY(!colourPeriod(2));
    }

    // For digits and colours the wire code equals the option index, but big and small are sent as
    // 15 and 16 and sit at options 13 and 14. A code converted to a number is therefore not an
    // array index.
    void codesNameTheirOptions_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("sizeTag");
        QTest::newRow("digit 0") << "0" << 0 << "Join 0"
                                 << "SMALL";
        QTest::newRow("digit 4") << "4" << 4 << "Join 4"
                                 << "SMALL";
        QTest::newRow("digit 7") << "7" << 7 << "Join 7"
                                 << "BIG";
        QTest::newRow("green") << "10" << 10 << "Join Green"
                               << "BIG";
        QTest::newRow("violet") << "11" << 11 << "Join Violet"
                                << "BIG";
        QTest::newRow("red") << "12" << 12 << "Join Red"
                             << "BIG";
        QTest::newRow("big") << "15" << 13 << "Join Big"
                             << "BIG";
        // The tag for code 16 is "Small" in mixed case, while a low digit gives "SMALL". The
        // comparison is case sensitive, so both spellings have to stay.
        QTest::newRow("small") << "16" << 14 << "Join Small"
                               << "Small";
    }
    void codesNameTheirOptions() {
        QFETCH(QString, code);
        QFETCH(int, option);
        QFETCH(QString, caption);
        QFETCH(QString, sizeTag);
        // Comparing with a filled optional makes a missing option fail, even in the row for option
        // 0.
        QCOMPARE(ColourBetCodes::optionIndex(code), std::optional<int>(option));
        // The way back must give the same text: option 13 returns "15", not "13".
        QCOMPARE(ColourBetCodes::codeOfOption(option), code);
        QCOMPARE(ColourBetCodes::caption(code), caption);
        QCOMPARE(ColourBetCodes::sizeTag(code), sizeTag);
    }

    // 13 and 14 are option indexes, not codes. "07" would pass a plain number conversion as 7, so
    // codes have to match as text.
    void unknownCodesHaveNoOption() {
        for (const char* code : {"13", "14", "17", "-1", "", "07", "big"})
            QVERIFY2(!ColourBetCodes::optionIndex(QString::fromLatin1(code)), code);
    }

    // The pop-ups and the history marks read one mapping: 0 and 5 carry violet beside red and green.
    void digitsHaveOneColourMapping_data() {
        // The colour column holds the main colour and violet is a separate flag, so 0 is Red with
        // the flag set and 5 is Green with it set.
        QTest::addColumn<int>("digit");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<bool>("violet");
        QTest::addColumn<QString>("size");
        QTest::newRow("0") << 0 << "Red Violet" << ColourBetCodes::Red << true << "Small";
        QTest::newRow("1") << 1 << "Green" << ColourBetCodes::Green << false << "Small";
        QTest::newRow("2") << 2 << "Red" << ColourBetCodes::Red << false << "Small";
        QTest::newRow("4") << 4 << "Red" << ColourBetCodes::Red << false << "Small";
        // 5 is the first big digit; 4 above is the last small one.
        QTest::newRow("5") << 5 << "Green Violet" << ColourBetCodes::Green << true << "Big";
        QTest::newRow("6") << 6 << "Red" << ColourBetCodes::Red << false << "Big";
        QTest::newRow("9") << 9 << "Green" << ColourBetCodes::Green << false << "Big";
    }
    void digitsHaveOneColourMapping() {
        QFETCH(int, digit);
        QFETCH(QString, word);
        QFETCH(QColor, colour);
        QFETCH(bool, violet);
        QFETCH(QString, size);
        QCOMPARE(ColourBetCodes::colourWord(digit), word);
        QCOMPARE(ColourBetCodes::digitColours(digit).colour, colour);
        QCOMPARE(ColourBetCodes::digitColours(digit).violet, violet);
        QCOMPARE(ColourBetCodes::sizeWord(digit), size);
    }

    // Three forms are covered: two decimals below 1000, one decimal with k from 1000, and no
    // decimal for whole thousands at 12000, where 2000 still shows "2.0k".
    void balanceShortForm_data() {
        QTest::addColumn<QString>("balance");
        QTest::addColumn<QString>("shown");
        QTest::newRow("below a thousand") << "950"
                                          << "₹950.00";
        QTest::newRow("decimals below a thousand") << "999.99"
                                                   << "₹999.99";
        QTest::newRow("a thousand") << "1000"
                                    << "₹1.0k";
        QTest::newRow("two thousand") << "2000"
                                      << "₹2.0k";
        // 9949 / 1000 = 9.949, which rounds down to 9.9 and so keeps clear of the change of form
        // near ten thousand.
        QTest::newRow("just below ten thousand") << "9949.00"
                                                 << "₹9.9k";
        // The thousands round to the tenth, an exact half away from zero.
        QTest::newRow("half a hundred up") << "1250.00"
                                           << "₹1.3k";
        QTest::newRow("twelve thousand") << "12000"
                                         << "₹12k";
        QTest::newRow("twelve and a half thousand") << "12500"
                                                    << "₹12.5k";
        // 123456789.99 / 1000 = 123456.78999, shown as 123456.8; k stays the unit however large
        // the balance is.
        QTest::newRow("beyond a float's digits") << "123456789.99"
                                                 << "₹123456.8k";
    }
    void balanceShortForm() {
        QFETCH(QString, balance);
        QFETCH(QString, shown);
        // The parsed value is dereferenced without a check, so every balance in the table has to
        // be valid money text.
        QCOMPARE(ColourFormats::shortBalance(*engine::Money::parse(balance)), shown);
    }

    // A stake is a whole number of units: no multiplier below 1 reaches the wire.
    void multiplierIsAWholeNumberOfOneOrMore_data() {
        // A multiplier of 0 in this table stands for refused text, matching the value_or(0) in the
        // test.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("multiplier");
        QTest::newRow("one") << "1" << 1;
        QTest::newRow("many") << "25" << 25;
        QTest::newRow("spaces") << " 3 " << 3;
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("negative") << "-3" << 0;
        QTest::newRow("fraction") << "2.5" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("text") << "x" << 0;
    }
    void multiplierIsAWholeNumberOfOneOrMore() {
        QFETCH(QString, typed);
        QFETCH(int, multiplier);
        QCOMPARE(ColourFormats::multiplier(typed).value_or(0), multiplier);
    }

    // Code 103 covers both outcomes, so the amount decides there. Code 406 with an amount of 30
    // shows that an amount alone makes neither a settled result nor a win.
    void resultCodesTellWinsFromLosses_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("win");
        QTest::addColumn<bool>("settled");
        QTest::addColumn<bool>("won");
        QTest::newRow("won") << 102 << 20 << true << true;
        QTest::newRow("103 with a win") << 103 << 15 << true << true;
        QTest::newRow("103 without") << 103 << 0 << true << false;
        QTest::newRow("not ready") << 101 << 0 << false << false;
        QTest::newRow("other") << 406 << 30 << false << false;
    }
    void resultCodesTellWinsFromLosses() {
        QFETCH(int, code);
        QFETCH(int, win);
        QFETCH(bool, settled);
        QFETCH(bool, won);
        VCPBetResult result;
        result.code = code;
        result.win_amount = engine::Money::fromWhole(win);
        QCOMPARE(result.settled(), settled);
        QCOMPARE(result.won(), won);
    }
};

// QColor is a plain value type, so these tests need no GUI application.
QTEST_GUILESS_MAIN(TestColourRules)
#include "tst_ColourRules.moc"
