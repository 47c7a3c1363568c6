/*
 * Pins down the numbering of roulette bets from several sides: space name to code, code to name,
 * code to numbers covered, and winning value to colour and wheel pocket. Fixed rows hold chosen
 * codes in place, while loops over betMappings check that the table agrees with the functions
 * built around it. A code changed in one place therefore shows up as a disagreement in another.
 */
#include "roulette/BetCodes.h"

#include <QtTest>

#include <set>

using namespace roulette;

class TestBetCodes : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // 00 has the code -1 and is reached by two names. Straights use their own number, and the
    // named bets shown here run from 37, the first dozen, to 132, the last corner.
    void spaceNamesResolve_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("code");
        QTest::newRow("00 space") << "high00" << -1;
        QTest::newRow("00 by the table") << "00" << -1;
        QTest::newRow("zero") << "high0" << 0;
        QTest::newRow("thirty-six") << "high36" << 36;
        QTest::newRow("dozen") << "1st 12" << 37;
        QTest::newRow("column") << "2to1row3" << 48;
        QTest::newRow("first split") << "1and2" << 49;
        QTest::newRow("zero split") << "0and3" << 75;
        QTest::newRow("split across streets") << "33and36" << 108;
        QTest::newRow("trio") << "02and3" << 110;
        // A corner starting below 10 runs its first three numbers together and puts "n" before the
        // fourth: 7, 8, 10, n, 11.
        QTest::newRow("corner 7 8 10 11") << "7810n11" << 115;
        QTest::newRow("corner 8 9 11 12") << "8911n12" << 116;
        QTest::newRow("last corner") << "32to36" << 132;
    }
    void spaceNamesResolve() {
        QFETCH(QString, name);
        QFETCH(int, code);
        QCOMPARE(BetCodes::resolveSpace(name), std::optional<int>(code));
    }

    // A space that names no bet must not become a straight on 00 (-1).
    void namesOfNoBetResolveToNothing_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("beyond 36") << "high37";
        QTest::newRow("no digit") << "Cloth";
        // The whole rest of the name has to be a number; reading only the leading digits would
        // turn this into a straight on 1.
        QTest::newRow("digits then text") << "high1x";
        QTest::newRow("empty") << "";
    }
    void namesOfNoBetResolveToNothing() {
        QFETCH(QString, name);
        QCOMPARE(BetCodes::resolveSpace(name), std::nullopt);
    }

    void returnedBetsMapBackToTheirSpaces() {
        QCOMPARE(BetCodes::spaceNameOf(44), QString("red"));
        QCOMPARE(BetCodes::spaceNameOf(17), QString("high17"));
        QCOMPARE(BetCodes::spaceNameOf(0), QString("high0"));
        // The 00 space of the cloth is "high00"; a repeated 00 bet must find it.
        QCOMPARE(BetCodes::spaceNameOf(-1), QString("high00"));
        // Here each code goes to its name and back again. The -1 entry is left out of the loop;
        // the line above and the rows of spaceNamesResolve_data cover it.
        for (const BetCodes::NamedCode& entry : BetCodes::betMappings())
            if (entry.code != -1)
                QCOMPARE(BetCodes::resolveSpace(BetCodes::spaceNameOf(entry.code)),
                         std::optional<int>(entry.code));
    }

    void theTableHoldsEveryNamedCodeOnce() {
        QCOMPARE(BetCodes::betMappings().size(), std::size_t(97));
        std::set<int> codes;
        // insert reports false for a code already in the set, so a duplicate fails here. The set
        // is sorted, which makes its last element the highest code.
        for (const BetCodes::NamedCode& entry : BetCodes::betMappings())
            QVERIFY(codes.insert(entry.code).second);
        QCOMPARE(*codes.rbegin(), BetCodes::Last);
    }

    // Each name of the table covers the numbers it spells: "4and7", "124n5", "10to14".
    void namesAgreeWithTheNumbersCovered() {
        const auto spelled = [](const std::vector<int>& numbers) {
            QStringList parts;
            for (int n : numbers)
                parts << QString::number(n);
            return parts;
        };
        for (const BetCodes::NamedCode& entry : BetCodes::betMappings()) {
            // Codes below 49 have names such as "red" or "1st 12", which do not spell out their
            // numbers.
            if (entry.code < 49)
                continue;
            const std::vector<int> numbers = BetCodes::numbersCovered(entry.code);
            const QString name = QString::fromLatin1(entry.name);
            const QStringList parts = spelled(numbers);
            // The number of covered numbers selects the spelling, and their order matters. The
            // trio 0, 2, 3 becomes "02and3", with the leading 0 written as a literal. The corner
            // 32, 33, 35, 36 becomes "32to36", naming only its first and last numbers.
            if (numbers.size() == 2)
                QCOMPARE(name, parts.join("and"));
            else if (numbers.size() == 3)
                QCOMPARE(name, "0" + parts[1] + "and" + parts[2]);
            else if (numbers.front() < 10)
                QCOMPARE(name, parts[0] + parts[1] + parts[2] + "n" + parts[3]);
            else
                QCOMPARE(name, parts[0] + "to" + parts[3]);
        }
    }

    void outsideBetsCoverTheirNumbers() {
        QCOMPARE(BetCodes::numbersCovered(37).size(), std::size_t(12));
        QCOMPARE(BetCodes::numbersCovered(39).back(), 36);
        QCOMPARE(BetCodes::numbersCovered(44).size(), std::size_t(18));
        QCOMPARE(BetCodes::numbersCovered(45).front(), 2);
        QCOMPARE(BetCodes::numbersCovered(42).front(), 2);
        // A column advances in steps of three, here from 2 to 35, giving twelve numbers.
        QCOMPARE(BetCodes::numbersCovered(47),
                 (std::vector<int>{2, 5, 8, 11, 14, 17, 20, 23, 26, 29, 32, 35}));
        // 133 and -2 lie just outside the two ends of the code range and cover nothing.
        QVERIFY(BetCodes::numbersCovered(133).empty());
        QVERIFY(BetCodes::numbersCovered(-2).empty());
    }

    void winningValuesShowAndColour() {
        QCOMPARE(BetCodes::shownNumber("-1"), QString("00"));
        QCOMPARE(BetCodes::colorOf("00"), std::optional(NumberColor::Green));
        QCOMPARE(BetCodes::colorOf("0"), std::optional(NumberColor::Green));
        QCOMPARE(BetCodes::colorOf("19"), std::optional(NumberColor::Red));
        QCOMPARE(BetCodes::colorOf("10"), std::optional(NumberColor::Black));
        // colorOf expects the number exactly as shown: 37 is not on the wheel, and "07" is refused
        // although 7 is.
        QCOMPARE(BetCodes::colorOf("37"), std::nullopt);
        QCOMPARE(BetCodes::colorOf("07"), std::nullopt);
    }

    void pocketsOfTheWheel() {
        // Both "-1" and "37" lead to pocket 0, the 00. A winning value of 37 is thus not the bet
        // code 37, which is the first dozen.
        QCOMPARE(BetCodes::pocketIndexOf("-1"), std::optional(0));
        QCOMPARE(BetCodes::pocketIndexOf("37"), std::optional(0));
        QCOMPARE(BetCodes::pocketIndexOf("1"), std::optional(37));
        QCOMPARE(BetCodes::pocketIndexOf("0"), std::optional(19));
        QCOMPARE(BetCodes::pocketIndexOf("38"), std::nullopt);
        QCOMPARE(BetCodes::pocketIndexOf("x"), std::nullopt);
        // The set drops duplicates, so a size of 38 shows that the wheel holds 38 different
        // numbers.
        std::set<int> numbers(BetCodes::wheelPockets().begin(), BetCodes::wheelPockets().end());
        QCOMPARE(numbers.size(), std::size_t(38));
    }
};

QTEST_GUILESS_MAIN(TestBetCodes)
#include "tst_BetCodes.moc"
