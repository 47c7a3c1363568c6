/*
 * Checks at run time that the amount members of the listed round records have the money type, by
 * gathering the misfits that a macro reports for each record and expecting none.
 */
#include "roundtables/AndarBaharPlusRecords.h"
#include "roundtables/AndarBaharRecords.h"
#include "roundtables/BaccaratRecords.h"
#include "roundtables/DragonTigerRecords.h"
#include "roundtables/JackpotTeenPattiRecords.h"
#include "roundtables/RedBlackRecords.h"
#include "roundtables/RoundRecords.h"
#include "roundtables/SevenUpDownRecords.h"
#include "support/RecordAmounts.h"

#include <QTest>

// Every amount of the round tables' pushes and replies (stakes, bet totals, wins, balances) is an
// engine::Money.
class RoundRecordAmountsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A record is covered only if it is named here, so a new one holding amounts has to be added
    // to the list.
    void roundRecordsKeepAmountsAsMoney() {
        using namespace roundtables;
        QStringList found;
        // The misfits of all the records are collected before anything is compared, so one bad
        // record does not keep the later ones from being looked at.
        found << RECORD_AMOUNT_MISFITS(JsonResponse) << RECORD_AMOUNT_MISFITS(RoundBetResult)
              << RECORD_AMOUNT_MISFITS(BotUser) << RECORD_AMOUNT_MISFITS(ABGameData)
              << RECORD_AMOUNT_MISFITS(GameCard) << RECORD_AMOUNT_MISFITS(LastWinning)
              << RECORD_AMOUNT_MISFITS(LastBet) << RECORD_AMOUNT_MISFITS(RootObject)
              << RECORD_AMOUNT_MISFITS(AndarBaharBetResult) << RECORD_AMOUNT_MISFITS(Root)
              << RECORD_AMOUNT_MISFITS(GameData) << RECORD_AMOUNT_MISFITS(ABPLastWinning)
              << RECORD_AMOUNT_MISFITS(DTSocketResponse) << RECORD_AMOUNT_MISFITS(sevenupdownRootObject)
              << RECORD_AMOUNT_MISFITS(BacRoot) << RECORD_AMOUNT_MISFITS(BacLastWinning)
              << RECORD_AMOUNT_MISFITS(RBRootObject) << RECORD_AMOUNT_MISFITS(RBLastWinning)
              << RECORD_AMOUNT_MISFITS(jktRoot) << RECORD_AMOUNT_MISFITS(jktLastWinning)
              << RECORD_AMOUNT_MISFITS(JTPBigWinner);
        // An empty list is the only pass.
        QCOMPARE(found, QStringList());
    }
};

QTEST_GUILESS_MAIN(RoundRecordAmountsTest)
#include "tst_RecordAmounts.moc"
