/*
 * Runs the withdrawal screen: balances, fixed redeem options, a custom amount and the log of past
 * withdrawals. onEnable fills in what is stored on the device, then fetches the options. Both ways
 * of withdrawing end in postWithdraw, which locks the buttons through m_withdrawing and leaves for
 * the home screen once the server has replied. m_visit and m_logRequest number the option and log
 * requests, so a late reply cannot overwrite a newer one. Rows are kept in maps by server id,
 * which are emptied together with the rows they point to.
 */
#include "wallet/WithdrawManager.h"

#include "core/config/Configuration.h"
#include "core/network/APIManager.h"
#include "core/scenes/GameSelection.h"
#include "core/ui/CommonUtil.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TaskError.h"
#include "engine/ui/Toggle.h"
#include "records/CoreRecords.h"
#include "wallet/BalanceRefresh.h"
#include "wallet/CustomAmount.h"
#include "wallet/Log.h"
#include "wallet/WalletFormat.h"
#include "wallet/WithdrawtransactionsUI.h"

namespace wallet {

namespace {

// The fallback stands in for a missing key only; a key stored with an empty text returns that
// empty text.
QString stored(const char* key, const QString& fallback = {}) {
    const QString name = QString::fromLatin1(key);
    return engine::PreferenceStore::has(name) ? engine::PreferenceStore::getString(name) : fallback;
}

void setText(const engine::Ref<engine::Text>& label, const QString& text) {
    if (label)
        label->setText(text);
}

void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object)
        object->setActive(active);
}

// Removes whatever is under parent, so row templates must be kept outside the lists they fill.
void destroyChildren(engine::GameObject* parent) {
    if (!parent)
        return;
    for (engine::GameObject* child : parent->children())
        engine::Object::destroy(child);
}

} // namespace

// Looks on its own object, so the GameSelection has to be added beside this component; without it
// close() does nothing.
void WithdrawManager::awake() {
    selection = getComponent<core::GameSelection>();
}

void WithdrawManager::onEnable() {
    startRoutine(openScreen(++m_visit));
}

// The part before the first wait needs no network: balances, note and tabs are set at once and
// remain if the options cannot be fetched.
engine::Routine WithdrawManager::openScreen(quint64 visit) {
    // The name is matched anywhere and with its capital G. For a guest nothing below runs, so no
    // balances are filled in and no request is made.
    if (core::Configuration::getName().contains(QStringLiteral("Guest")))
        co_return;
    if (custominput)
        custominput->setText(QString());
    showBalances();
    // Run once by hand so that wallet_type and the fee note match the toggle that is already on,
    // before the player touches one.
    onToggleChanged();
    showWithdraw();
    setActive(withdraw, true);
    setActive(withdrawSelect, true);
    setActive(Withdrawlogs, false);
    setActive(WithdrawlogSelect, false);
    const engine::Task<Redeem_Outputs> call = core::APIManager::post<Redeem_Outputs>(
        core::Configuration::adminUrl("/api/Redeem/list"), sessionFields());
    try {
        const Redeem_Outputs reply = co_await call;
        // The screen was opened again during the wait; the newer call builds the list.
        if (visit != m_visit)
            co_return;
        if (reply.code == 200)
            buildOptions(reply.List);
        else
            qCInfo(lcWallet) << "No redeem Available" << reply.code;
    } catch (const engine::TaskError& error) {
        qCWarning(lcWallet) << "redeem options failed:" << error.message();
    }
}

// Replaces the whole list. While a withdrawal is running the new rows come up disabled, since
// setWithdrawing could not reach rows that did not exist when it was called.
void WithdrawManager::buildOptions(const std::vector<List>& options) {
    destroyChildren(redeem_parent.get());
    instantiatedredeemLogs.clear();
    if (!redeemTemplate || !redeem_parent)
        return;
    // The click listeners hold this Ref and test it, so a tap after the manager is gone does
    // nothing.
    const engine::Ref<WithdrawManager> self(this);
    for (const List& option : options) {
        // The id is the map's key, so a second row under it would push the first out of
        // setWithdrawing's reach. The loop ends at the repeat and keeps the rows built so far.
        if (instantiatedredeemLogs.count(option.id)) {
            qCWarning(lcWallet).noquote() << "redeem options: the id" << option.id << "comes twice";
            break;
        }
        engine::Button* row = instantiate(*redeemTemplate, redeem_parent.get());
        // Each row goes above the one before, so the list reads in reverse: options A, B, C are
        // shown as C, B, A.
        row->gameObject()->setAsFirstSibling();
        row->gameObject()->setActive(true);
        // The amount label must be the template's first child; if that child has no Text, the row
        // stays unlabelled.
        if (engine::GameObject* label = row->gameObject()->child(0))
            if (auto* text = label->getComponent<engine::Text>())
                text->setText(core::CommonUtil::money(option.amount));
        row->setInteractable(!m_withdrawing);
        // Copied for the listener, as the options belong to a reply that ends with openScreen.
        const QString id = option.id;
        row->onClick.addListener([self, id] {
            if (self)
                self->applyWithdraw(id);
        });
        instantiatedredeemLogs[id] = row;
        setActive(no_redeem_data, false);
    }
    if (options.empty())
        setActive(no_redeem_data, true);
}

void WithdrawManager::showBalances() {
    setText(total, core::CommonUtil::money(core::CommonUtil::storedAmount(QStringLiteral("wallet"))));
    setText(bonus, core::CommonUtil::money(core::CommonUtil::storedAmount(QStringLiteral("bonus"))));
    setText(winning_wallet,
            core::CommonUtil::money(core::CommonUtil::storedAmount(QStringLiteral("winning"))));
    setText(unutilized_wallet,
            core::CommonUtil::money(core::CommonUtil::storedAmount(QStringLiteral("unutilized"))));
}

// The name of the active toggle's object is used directly as wallet_type, which applyWithdraw
// sends to the server. Renaming a toggle in the scene therefore changes the request and also loses
// the note, which is found by the same name. With no toggle on, the previous wallet_type stays.
void WithdrawManager::onToggleChanged() {
    if (toggleGroup)
        if (const std::vector<engine::Toggle*> on = toggleGroup->activeToggles(); !on.empty())
            wallet_type = on.front()->gameObject()->name();
    struct Kind {
        const char* name;
        const char* wallet;
        const char* percentageKey;
    };
    static const Kind kinds[] = {{"winning_wallet", "Winning", "winning_withdraw_percentage"},
                                 {"bonus_wallet", "Bonus", "bonus_withdraw_percentage"},
                                 {"unutilized_wallet", "Unutilized", "unutilize_withdraw_percentage"}};
    // With "bonus_wallet" and a stored percentage of 5 the note names the Bonus Wallet and a 5%
    // fee; the sign after %2 is plain text. A missing percentage reads as 0%, and an unknown name
    // leaves the note as it was.
    for (const Kind& kind : kinds)
        if (wallet_type == QLatin1String(kind.name))
            setText(NoteText, QStringLiteral("Note: Withdrawals will be processed to your %1 Wallet. %2% fee "
                                             "will be applied.")
                                  .arg(QString::fromLatin1(kind.wallet),
                                       stored(kind.percentageKey, QStringLiteral("0"))));
}

void WithdrawManager::setWithdrawlOption(const QString& set) {
    Q_UNUSED(set);
}

// Sends the option's id without its amount. The test of m_withdrawing backs up the disabled
// buttons, so a second call during a withdrawal posts nothing.
void WithdrawManager::applyWithdraw(const QString& id) {
    if (m_withdrawing)
        return;
    net::FormFields fields = sessionFields();
    fields.emplace_back("mobile", "");
    fields.emplace_back("redeem_id", id);
    fields.emplace_back("wallet_type", wallet_type);
    fields.emplace_back("type", "1");
    startRoutine(postWithdraw(QStringLiteral("/api/Redeem/Withdraw"), fields));
}

void WithdrawManager::applyCustomWithdraw() {
    if (m_withdrawing)
        return;
    // The typed amount is checked against the stored winning balance, whichever toggle is on.
    // CustomAmount returns either a refusal to show or, in wireText, the amount as it is to be
    // sent.
    const CustomAmount typed = CustomAmount::read(custominput ? custominput->text() : QString(),
                                                  engine::Money::parse(stored("winning")));
    if (!typed.refusal.isEmpty()) {
        core::CommonUtil::showToast(typed.refusal);
        return;
    }
    net::FormFields fields = sessionFields();
    fields.emplace_back("amount", typed.wireText);
    fields.emplace_back("type", setOption);
    startRoutine(postWithdraw(QStringLiteral("/api/Redeem/Withdraw_custom"), fields));
}

// The flag and the buttons change together: the flag stops the two apply methods, and buildOptions
// reads it for rows made later.
void WithdrawManager::setWithdrawing(bool withdrawing) {
    m_withdrawing = withdrawing;
    for (const auto& [id, row] : instantiatedredeemLogs)
        if (row)
            row->setInteractable(!withdrawing);
    if (customButton)
        customButton->setInteractable(!withdrawing);
}

// path and fields are taken by value so that they live in the coroutine's frame across the wait,
// after the caller's locals are gone.
engine::Routine WithdrawManager::postWithdraw(QString path, net::FormFields fields) {
    setWithdrawing(true);
    const engine::Task<records::messageprint> call = core::APIManager::post<records::messageprint>(
        core::Configuration::adminUrl(path.toStdString()), fields);
    records::messageprint reply;
    try {
        reply = co_await call;
    } catch (const engine::TaskError& error) {
        // A call that failed leaves the player on the screen, so the buttons come back for another
        // try.
        setWithdrawing(false);
        qCWarning(lcWallet) << "withdrawal failed:" << error.message();
        co_return;
    }
    // The buttons stay off while the pop-up closes: the reply is the withdrawal's end.
    core::CommonUtil::showToast(reply.message);
    // The refresh stores the server's balances on its own; the home screen shows them.
    if (reply.code == 200)
        refreshBalances();
    // Reached for any reply, whatever its code, so a refusal also goes home after its message.
    close();
}

void WithdrawManager::close() {
    if (selection)
        selection->loadscene(0);
}

// Hides first and shows second, here and in showTransactions, so an object present in both lists
// ends up visible.
void WithdrawManager::showWithdraw() {
    for (const engine::Ref<engine::GameObject>& object : transactionsobj)
        setActive(object, false);
    for (const engine::Ref<engine::GameObject>& object : withdrawobjs)
        setActive(object, true);
}

void WithdrawManager::showTransactions() {
    for (const engine::Ref<engine::GameObject>& object : withdrawobjs)
        setActive(object, false);
    for (const engine::Ref<engine::GameObject>& object : transactionsobj)
        setActive(object, true);
    // Each opening of the tab asks again, and the raised number makes replies to earlier requests
    // stale.
    startRoutine(loadLog(++m_logRequest));
}

engine::Routine WithdrawManager::loadLog(quint64 request) {
    const engine::Task<WithDrawalLogsOutputs> call = core::APIManager::post<WithDrawalLogsOutputs>(
        core::Configuration::adminUrl("/api/User/withdrawal_log"), sessionFields());
    WithDrawalLogsOutputs reply;
    try {
        reply = co_await call;
    } catch (const engine::TaskError& error) {
        qCWarning(lcWallet) << "withdrawal log failed:" << error.message();
        co_return;
    }
    // Only the latest request's reply fills the list.
    if (request != m_logRequest)
        co_return;
    // The old rows go only now that the new ones have arrived, so a failed request leaves the
    // earlier log on screen.
    destroyChildren(transaction_parent.get());
    instantiatedLogs.clear();
    if (reply.data.empty()) {
        setActive(no_data, true);
        co_return;
    }
    setActive(no_data, false);
    if (!transaction_prefab || !transaction_parent)
        co_return;
    // Runs from the last entry to the first and puts each row on top, so the server's first entry
    // ends up at the top as number 1. With three entries the rows are made as 3, 2, 1 and read 1,
    // 2, 3. The index is an int because an unsigned one could never fall below 0 to end the loop.
    for (int i = int(reply.data.size()) - 1; i >= 0; --i) {
        const Datum& entry = reply.data[std::size_t(i)];
        const std::optional<QString> date = WalletFormat::formatDateTime(entry.created_date);
        // A date that cannot be read ends the building here; rows already made for later entries
        // stay.
        if (!date) {
            qCWarning(lcWallet).noquote()
                << "withdrawal log: a date not in the expected form:" << entry.created_date;
            co_return;
        }
        if (instantiatedLogs.count(entry.id)) {
            qCWarning(lcWallet).noquote() << "withdrawal log: the id" << entry.id << "comes twice";
            co_return;
        }
        // Made after the date and id checks, so an entry that fails them leaves no half-filled row
        // behind.
        WithdrawtransactionsUI* row = instantiate(*transaction_prefab, transaction_parent.get());
        row->gameObject()->setAsFirstSibling();
        row->gameObject()->setActive(true);
        setText(row->sr_no, QString::number(i + 1));
        setText(row->coin, core::CommonUtil::money(entry.coin));
        setText(row->status, WalletFormat::withdrawalStatus(entry.status));
        setText(row->added_date, *date);
        instantiatedLogs[entry.id] = row;
    }
}

// Lists the references and the two texts that choose the kind of withdrawal. The counters, the
// lock and the row maps are not listed; they are working state that the methods above set up
// themselves.
void WithdrawManager::declareFields(engine::FieldList& fields) {
    fields.ref("toggleGroup", toggleGroup);
    fields.ref("NoteText", NoteText);
    fields.ref("total", total);
    fields.ref("bonus", bonus);
    fields.ref("winning_wallet", winning_wallet);
    fields.ref("unutilized_wallet", unutilized_wallet);
    fields.ref("redeemTemplate", redeemTemplate);
    fields.ref("redeem_parent", redeem_parent);
    fields.ref("no_redeem_data", no_redeem_data);
    fields.ref("transaction_prefab", transaction_prefab);
    fields.ref("transaction_parent", transaction_parent);
    fields.ref("no_data", no_data);
    fields.ref("withdraw", withdraw);
    fields.ref("withdrawSelect", withdrawSelect);
    fields.ref("Withdrawlogs", Withdrawlogs);
    fields.ref("WithdrawlogSelect", WithdrawlogSelect);
    fields.refs("withdrawobjs", withdrawobjs);
    fields.refs("transactionsobj", transactionsobj);
    fields.ref("custominput", custominput);
    fields.ref("customButton", customButton);
    fields.ref("selection", selection);
    fields.value("wallet_type", wallet_type);
    fields.value("setOption", setOption);
}

} // namespace wallet
