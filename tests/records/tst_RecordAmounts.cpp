/*
 * Runs RECORD_AMOUNT_MISFITS over record types and compares the "Record.field" names it returns
 * for amounts held in the wrong type. The first test uses a local record with known misfits to
 * prove that the check reports them; without it, a check that found nothing would look like
 * success. The second gathers the results for the shared records and allows only the listed
 * exceptions.
 */
#include "records/AccountRecords.h"
#include "records/CoreRecords.h"
#include "records/LoginRecords.h"
#include "support/RecordAmounts.h"

#include <QTest>

namespace {

// One of each fault the check is there for.
struct Slip {
    // The fields from here to ratio hold amounts as float, int, text and double, and each must be
    // reported.
    float win_amount = 0;
    int bet_amount = 0;
    QString wallet;
    double ratio = 0;
    // Nothing from here on may be reported: Money passes both plain and optional, and so do the
    // text redeem_id and the integer list last_bet.
    engine::Money coin;
    std::optional<engine::Money> bonus_wallet;
    QString redeem_id;
    std::vector<int> last_bet;
};
RECORD(Slip, win_amount, bet_amount, wallet, ratio, coin, bonus_wallet, redeem_id, last_bet)

} // namespace

// Every amount in the shared records is an engine::Money, never a float, a double or text.
class RecordAmountsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theCheckFindsEachSlip() {
        // The parentheses keep the commas inside the braces from being read as separate macro
        // arguments.
        QCOMPARE(RECORD_AMOUNT_MISFITS(Slip),
                 (QStringList{"Slip.win_amount", "Slip.bet_amount", "Slip.wallet", "Slip.ratio"}));
    }

    void sharedRecordsKeepAmountsAsMoney() {
        QStringList found;
        // The list is kept by hand, so a record type not named here goes unchecked; add new ones.
        found << RECORD_AMOUNT_MISFITS(records::Wallet) << RECORD_AMOUNT_MISFITS(records::messageprint)
              << RECORD_AMOUNT_MISFITS(records::newSignUpOutputs) << RECORD_AMOUNT_MISFITS(records::Guest)
              << RECORD_AMOUNT_MISFITS(records::OTP) << RECORD_AMOUNT_MISFITS(records::UserDatum)
              << RECORD_AMOUNT_MISFITS(records::UserKyc) << RECORD_AMOUNT_MISFITS(records::UserBankDetail)
              << RECORD_AMOUNT_MISFITS(records::settings) << RECORD_AMOUNT_MISFITS(records::Reward_Info)
              << RECORD_AMOUNT_MISFITS(records::AppBanner) << RECORD_AMOUNT_MISFITS(records::newLogInOutputs)
              << RECORD_AMOUNT_MISFITS(records::Setting) << RECORD_AMOUNT_MISFITS(records::UserSettingOutPuts)
              << RECORD_AMOUNT_MISFITS(records::GameSetting) << RECORD_AMOUNT_MISFITS(records::GameRootObject)
              << RECORD_AMOUNT_MISFITS(records::playbuttongames) << RECORD_AMOUNT_MISFITS(records::DataItem)
              << RECORD_AMOUNT_MISFITS(records::tournamenttype)
              << RECORD_AMOUNT_MISFITS(records::NotificationUser)
              << RECORD_AMOUNT_MISFITS(records::notificationUserList)
              << RECORD_AMOUNT_MISFITS(records::Notifications)
              << RECORD_AMOUNT_MISFITS(records::ResponseDataNotification)
              << RECORD_AMOUNT_MISFITS(records::Ticket) << RECORD_AMOUNT_MISFITS(records::TicketRootObject)
              << RECORD_AMOUNT_MISFITS(records::WelcomeBonus)
              << RECORD_AMOUNT_MISFITS(records::WelcomeBonusRoot)
              << RECORD_AMOUNT_MISFITS(records::Refferearnlog)
              << RECORD_AMOUNT_MISFITS(records::LevelWiseRefer)
              << RECORD_AMOUNT_MISFITS(records::UpdateProfileOutputs)
              << RECORD_AMOUNT_MISFITS(records::BankOutputs);
        // The user row's balance stays text while the roulette table stores it as such, and its total
        // recharge is shown among the reward texts as it comes.
        QCOMPARE(found, (QStringList{"records::UserDatum.total_recharge", "records::UserDatum.wallet"}));
    }
};

QTEST_GUILESS_MAIN(RecordAmountsTest)
#include "tst_RecordAmounts.moc"
