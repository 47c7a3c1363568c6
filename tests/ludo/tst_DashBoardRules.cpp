/*
 * Checks the rules behind the dashboard: choosing and paying for avatars, the wait between
 * rewards, and tidying an edited player name. The avatar tests share state through a
 * MemoryPreferences, where choose() changes coins, ownership and selection and the later calls
 * read them back. The reward and name tests call plain functions with their input passed in, the
 * current time included, so they do not depend on the clock of the machine.
 */
#include "MemoryPreferences.h"
#include "ludo/shell/AvatarShelf.h"
#include "ludo/shell/PlayerName.h"
#include "ludo/shell/RewardClock.h"

#include <QTest>

using namespace ludo;

namespace {

// Two free avatars, then three of 500 coins and one of 800.
AvatarShelf shelf() {
    // The position in this list is the avatar's number, so the tests below depend on the order: 0
    // and 1 are free, 2 to 4 cost 500 and 5 costs 800.
    return AvatarShelf({{true, 0}, {true, 0}, {false, 500}, {false, 500}, {false, 500}, {false, 800}});
}

// Gives the owned numbers in rising order, such as "2,4", so one string column can check the whole
// shelf.
QString ownedList(const AvatarShelf& avatars, const MemoryPreferences& preferences) {
    QStringList owned;
    for (int no = 0; no < avatars.count(); ++no)
        if (avatars.owned(preferences, no))
            owned << QString::number(no);
    return owned.join(',');
}

} // namespace

// Lets the enum travel through a test data column.
Q_DECLARE_METATYPE(AvatarShelf::Choice)

class DashBoardRulesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void avatarChoice_data() {
        QTest::addColumn<QString>("details");
        QTest::addColumn<int>("coins");
        QTest::addColumn<int>("no");
        QTest::addColumn<AvatarShelf::Choice>("choice");
        QTest::addColumn<int>("coinsAfter");
        QTest::addColumn<QString>("ownedAfter");
        QTest::addColumn<int>("selectedAfter");

        // An empty text leaves AvatarDetails unset, as on a first start.
        const QString none;
        // Marks only avatar 2 as owned. The list has three entries for a shelf of six, so the rows
        // using it also check that avatars past its end count as not owned.
        const QString third = R"({"players":[{"isActive":false},{"isActive":false},{"isActive":true}]})";
        // A free avatar is not owned until it is chosen: afterwards 1 is owned, but the equally
        // free 0 is not.
        QTest::newRow("free for no coins, then owned")
            << none << 0 << 1 << AvatarShelf::Choice::Selected << 0 << "1" << 1;
        QTest::newRow("bought with coins to spare")
            << none << 1250 << 2 << AvatarShelf::Choice::Bought << 750 << "2" << 2;
        QTest::newRow("exactly the price leaves 0")
            << none << 500 << 3 << AvatarShelf::Choice::Bought << 0 << "3" << 3;
        // A refused purchase changes nothing: the 499 coins stay, nothing becomes owned and the
        // selection is still 0.
        QTest::newRow("one coin short takes nothing")
            << none << 499 << 2 << AvatarShelf::Choice::NotEnoughCoins << 499 << "" << 0;
        // 700 coins would pay for a 500 avatar but not for number 5, which costs 800.
        QTest::newRow("its own price, not another's")
            << none << 700 << 5 << AvatarShelf::Choice::NotEnoughCoins << 700 << "" << 0;
        QTest::newRow("owned is selected for nothing")
            << third << 100 << 2 << AvatarShelf::Choice::Selected << 100 << "2" << 2;
        QTest::newRow("buying keeps what was owned")
            << third << 600 << 4 << AvatarShelf::Choice::Bought << 100 << "2,4" << 4;
        // Broken JSON is treated like no details, so avatar 2 is paid for: 600 - 500 leaves 100.
        QTest::newRow("unreadable details: nothing owned")
            << "{not json" << 600 << 2 << AvatarShelf::Choice::Bought << 100 << "2" << 2;
        // Six avatars have the numbers 0 to 5, so 6 is the first one past the end.
        QTest::newRow("no such avatar")
            << none << 5000 << 6 << AvatarShelf::Choice::NoSuchAvatar << 5000 << "" << 0;
        QTest::newRow("negative number")
            << none << 5000 << -1 << AvatarShelf::Choice::NoSuchAvatar << 5000 << "" << 0;
    }

    void avatarChoice() {
        QFETCH(QString, details);
        QFETCH(int, coins);
        QFETCH(int, no);
        MemoryPreferences preferences;
        if (!details.isEmpty())
            preferences.setValue("AvatarDetails", details);
        preferences.setIntValue(LudoPreferences::totalChips, coins);
        const AvatarShelf avatars = shelf();

        // choose() has to run first, as the three checks after it read what it left in the
        // preferences.
        QTEST(avatars.choose(preferences, no), "choice");
        QTEST(preferences.intValue(LudoPreferences::totalChips), "coinsAfter");
        QTEST(ownedList(avatars, preferences), "ownedAfter");
        QTEST(avatars.selected(preferences), "selectedAfter");
    }

    // Only the first choice of avatar 2 costs anything: 1000 - 500 leaves 500, and coming back to
    // it after avatar 0 reports Selected, not Bought.
    void aBoughtAvatarIsNotPaidForTwice() {
        MemoryPreferences preferences;
        preferences.setIntValue(LudoPreferences::totalChips, 1000);
        const AvatarShelf avatars = shelf();
        QCOMPARE(avatars.choose(preferences, 2), AvatarShelf::Choice::Bought);
        QCOMPARE(avatars.choose(preferences, 0), AvatarShelf::Choice::Selected);
        QCOMPARE(avatars.choose(preferences, 2), AvatarShelf::Choice::Selected);
        QCOMPARE(preferences.intValue(LudoPreferences::totalChips), 500);
        QCOMPARE(preferences.value("avtarNo"), QString("2"));
    }

    void aStoredChoiceOutOfRangeFallsBackToTheFirst() {
        MemoryPreferences preferences;
        preferences.setValue("avtarNo", "42");
        QCOMPARE(shelf().selected(preferences), 0);
    }

    // The wait is 30 seconds, so a stamp 12 seconds old leaves 18. At exactly 30 the reward is
    // free again, with no result of 0 seconds in between.
    void rewardSecondsLeft_data() {
        QTest::addColumn<QString>("stamp");
        QTest::addColumn<int>("secondsAgo");
        QTest::addColumn<int>("left"); // -1: a reward may be taken now

        QTest::newRow("never rewarded") << QString() << 0 << -1;
        QTest::newRow("just now") << "stamp" << 0 << 30;
        QTest::newRow("12 seconds ago") << "stamp" << 12 << 18;
        QTest::newRow("one second before the time") << "stamp" << 29 << 1;
        QTest::newRow("exactly the time") << "stamp" << 30 << -1;
        QTest::newRow("long ago") << "stamp" << 86400 << -1;
        // The stamp lies an hour ahead of now; the wait is held at the full 30 seconds instead of
        // growing to 3630.
        QTest::newRow("clock set back") << "stamp" << -3600 << 30;
        QTest::newRow("unreadable") << "yesterday" << 0 << -1;
    }

    void rewardSecondsLeft() {
        QFETCH(QString, stamp);
        QFETCH(int, secondsAgo);
        QFETCH(int, left);
        const QDateTime now(QDate(2026, 12, 28), QTime(8, 0, 0), Qt::UTC);
        // The word "stamp" in a row is replaced by a real stamp secondsAgo before now; other texts
        // go to the function as they are.
        if (stamp == "stamp")
            stamp = rewardStamp(now.addSecs(-secondsAgo));
        const std::optional<int> seconds = ludo::rewardSecondsLeft(stamp, now);
        QCOMPARE(seconds.value_or(-1), left);
    }

    // The stamp is written at an offset of five and a half hours, yet 10 seconds have passed and
    // 20 remain. Ignoring the offset would shift the moment by 19800 seconds.
    void aStampFromAnotherZoneReadsTheSameMoment() {
        const QDateTime now(QDate(2026, 12, 28), QTime(8, 0, 0), Qt::UTC);
        const QDateTime given = now.addSecs(-10).toOffsetFromUtc(5 * 3600 + 1800);
        QCOMPARE(ludo::rewardSecondsLeft(rewardStamp(given), now).value_or(-1), 20);
    }

    void editedName_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("name");

        QTest::newRow("plain") << "Ravi"
                               << "Ravi";
        QTest::newRow("outer spaces") << "  Ravi Kumar "
                                      << "Ravi Kumar";
        QTest::newRow("inner runs") << "Ravi    Kumar"
                                    << "Ravi Kumar";
        QTest::newRow("empty restores") << ""
                                        << "Asha Verma";
        QTest::newRow("only spaces restore") << "   "
                                             << "Asha Verma";
        // The tab between letters becomes a space, while the control characters at the end vanish.
        QTest::newRow("control characters") << "Ra\tvi\n\x01"
                                            << "Ra vi";
        QTest::newRow("only control characters restore") << "\n\r\t"
                                                         << "Asha Verma";
        // The limit is 16 characters, here the letters up to p.
        QTest::newRow("cut to the limit") << "Abcdefghijklmnopqrstuvwxyz"
                                          << "Abcdefghijklmnop";
        // The first 16 characters end in the space, so trimming has to happen after the cut as
        // well, leaving 15.
        QTest::newRow("cut leaves no trailing space") << "Abcdefghijklmno pq"
                                                      << "Abcdefghijklmno";
        // Fifteen letters and the emoji make 16 characters but 17 UTF-16 units, so a cut by
        // QString length would split the emoji's surrogate pair.
        QTest::newRow("an emoji counts as one character") << QString::fromUcs4(U"Abcdefghijklmno\U0001F600xy")
                                                          << QString::fromUcs4(U"Abcdefghijklmno\U0001F600");
        QTest::newRow("emoji inside")
            << QString::fromUcs4(U"Ravi \U0001F600") << QString::fromUcs4(U"Ravi \U0001F600");
    }

    void editedName() {
        QFETCH(QString, entry);
        QTEST(ludo::editedName(entry, "Asha Verma"), "name");
    }
};

QTEST_GUILESS_MAIN(DashBoardRulesTest)
#include "tst_DashBoardRules.moc"
