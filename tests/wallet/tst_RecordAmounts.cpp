/*
 * Applies RECORD_AMOUNT_MISFITS to the record types of the wallet's replies, gathers what it
 * yields in one list of strings and expects that list to stay empty. The types are named by hand,
 * so a new record is covered only once it has been added to the chain.
 */
#include "support/RecordAmounts.h"
#include "wallet/GameHistoryRecords.h"
#include "wallet/WalletRecords.h"

#include <QTest>

// Every amount of the wallet's replies (plans, orders, deposits, redeem options, withdrawals, statement
// rows and game histories) is an engine::Money.
class WalletRecordAmountsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The result is compared once, after the whole chain, so a single run takes in the misfits of
    // all the named types instead of stopping at the first.
    void walletRecordsKeepAmountsAsMoney() {
        using namespace wallet;
        QStringList found;
        // Both the entries and the replies that wrap them are named, such as PurchaseHistoryEntry
        // and PurchaseHistoryData, so that amounts standing beside a list are looked at as well as
        // those inside it.
        found << RECORD_AMOUNT_MISFITS(PlanDetailchip) << RECORD_AMOUNT_MISFITS(PlanDetailsWrapper)
              << RECORD_AMOUNT_MISFITS(OrderDetails) << RECORD_AMOUNT_MISFITS(GetQRApiResponse)
              << RECORD_AMOUNT_MISFITS(UPISuccessResponse) << RECORD_AMOUNT_MISFITS(PurchaseHistoryEntry)
              << RECORD_AMOUNT_MISFITS(PurchaseHistoryData) << RECORD_AMOUNT_MISFITS(wallet::List)
              << RECORD_AMOUNT_MISFITS(Redeem_Outputs) << RECORD_AMOUNT_MISFITS(Datum)
              << RECORD_AMOUNT_MISFITS(WithDrawalLogsOutputs) << RECORD_AMOUNT_MISFITS(Statement)
              << RECORD_AMOUNT_MISFITS(StatementOutputs) << RECORD_AMOUNT_MISFITS(AviatorgamehistorGameData)
              << RECORD_AMOUNT_MISFITS(ColorPredictionGameLogEntry)
              << RECORD_AMOUNT_MISFITS(BaccaratGameLogEntry)
              << RECORD_AMOUNT_MISFITS(AnimalRouletteGameLogEntry) << RECORD_AMOUNT_MISFITS(RouletteGameLog)
              << RECORD_AMOUNT_MISFITS(DNTGameLogEntry) << RECORD_AMOUNT_MISFITS(JhandiMundaLogEntry)
              << RECORD_AMOUNT_MISFITS(ABGameLogEntry) << RECORD_AMOUNT_MISFITS(sevenGameLogEntry)
              << RECORD_AMOUNT_MISFITS(GameLogHeadAndtail) << RECORD_AMOUNT_MISFITS(PokerLogEntry)
              << RECORD_AMOUNT_MISFITS(PointRummyGameLogEntry) << RECORD_AMOUNT_MISFITS(PoolGameLogEntry)
              << RECORD_AMOUNT_MISFITS(TeenPattiGameLog) << RECORD_AMOUNT_MISFITS(AvaitorGameHistoryDataList)
              << RECORD_AMOUNT_MISFITS(ColorPredictionGameLogResponse)
              << RECORD_AMOUNT_MISFITS(BaccaratGameLogResponse)
              << RECORD_AMOUNT_MISFITS(AnimalRouletteGameLogResponse)
              << RECORD_AMOUNT_MISFITS(RouletteGameHis) << RECORD_AMOUNT_MISFITS(DNTRootObject)
              << RECORD_AMOUNT_MISFITS(ABGameLogData) << RECORD_AMOUNT_MISFITS(sevenRootObject)
              << RECORD_AMOUNT_MISFITS(HTGameDataHistory) << RECORD_AMOUNT_MISFITS(PoolGameLogResponse)
              << RECORD_AMOUNT_MISFITS(PokerLogResponse) << RECORD_AMOUNT_MISFITS(PointRummyGameLogResponse)
              << RECORD_AMOUNT_MISFITS(JhandiMundaLogResponse) << RECORD_AMOUNT_MISFITS(TPRootObject);
        // An empty list is the only passing result, so one misfit in one record is enough to fail
        // the test.
        QCOMPARE(found, QStringList());
    }
};

// The test opens no scene and draws nothing, so it runs without a GUI application.
QTEST_GUILESS_MAIN(WalletRecordAmountsTest)
#include "tst_RecordAmounts.moc"
