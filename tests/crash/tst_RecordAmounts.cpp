/*
 * Gathers the amount misfits of the crash and colour games' records into one list of
 * "Record.field" names and compares it with the few that are expected. A record is covered only if
 * it is named in that chain, so a new one has to be added by hand.
 */
#include "crash/aviator/AviatorRecords.h"
#include "crash/colour/ColourRecords.h"
#include "crash/colour30/ColourRecords.h"
#include "support/RecordAmounts.h"

#include <QTest>

// Every amount of the crash and colour games' pushes and replies (stakes, bet totals, wins, cash-outs,
// balances, histories) is an engine::Money.
class CrashRecordAmountsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void crashRecordsKeepAmountsAsMoney() {
        using namespace crash;
        QStringList found;
        // Each macro result is appended in the order written, and QCOMPARE on string lists is
        // sensitive to order. AviatorGameData comes first and supplies all three expected names,
        // in the order time, game_id, sec; every other record must add nothing. A misfit elsewhere
        // makes the list longer and fails the test, with its name in the list.
        found << RECORD_AMOUNT_MISFITS(AviatorGameData) << RECORD_AMOUNT_MISFITS(ResultData)
              << RECORD_AMOUNT_MISFITS(BetResponse) << RECORD_AMOUNT_MISFITS(AviatorRedeemData)
              << RECORD_AMOUNT_MISFITS(AviatorCancelBet) << RECORD_AMOUNT_MISFITS(AviatorRedeemUserData)
              << RECORD_AMOUNT_MISFITS(AviatorBlastGameData) << RECORD_AMOUNT_MISFITS(AviatorBlastRoot)
              << RECORD_AMOUNT_MISFITS(AviatorgamehistorGameData)
              << RECORD_AMOUNT_MISFITS(AvaitorGameHistoryDataList) << RECORD_AMOUNT_MISFITS(CPVBotUser)
              << RECORD_AMOUNT_MISFITS(CPVGameData) << RECORD_AMOUNT_MISFITS(CPVGameCard)
              << RECORD_AMOUNT_MISFITS(CPGameHistoryWinningEntry) << RECORD_AMOUNT_MISFITS(CPVJSONResponse)
              << RECORD_AMOUNT_MISFITS(CPTPutBetResponse) << RECORD_AMOUNT_MISFITS(VCPBetResult)
              << RECORD_AMOUNT_MISFITS(historyGameData) << RECORD_AMOUNT_MISFITS(historyGameDataList)
              << RECORD_AMOUNT_MISFITS(CPGameHistoryWinningData) << RECORD_AMOUNT_MISFITS(BetIdDetails)
              << RECORD_AMOUNT_MISFITS(BetRootObject) << RECORD_AMOUNT_MISFITS(CPBotUser)
              << RECORD_AMOUNT_MISFITS(CPGameData) << RECORD_AMOUNT_MISFITS(CPLastWinning)
              << RECORD_AMOUNT_MISFITS(CPRoot);
        // The take-off push holds the crash multiplier, the round id and the flight's seconds: no amount.
        QCOMPARE(found,
                 (QStringList{"AviatorGameData.time", "AviatorGameData.game_id", "AviatorGameData.sec"}));
    }
};

QTEST_GUILESS_MAIN(CrashRecordAmountsTest)
#include "tst_RecordAmounts.moc"
