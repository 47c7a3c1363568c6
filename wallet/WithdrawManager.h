#pragma once

#include "core/scenes/GameSelection.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/ToggleGroup.h"
#include "net/HttpForm.h"
#include "wallet/WalletRecords.h"

#include <QString>

#include <map>
#include <vector>

namespace wallet {

class WithdrawtransactionsUI;

// The withdraw pop-up: the wallet kind to withdraw from (a toggle group) with its fee note, the server's
// redeem options, a custom amount, and the withdrawal log. One withdrawal is in flight at a time; its
// reply is toasted and closes the pop-up for the home screen, after a refresh of the stored balances when
// the server accepted it. Guests see nothing.
class WithdrawManager : public engine::Cloneable<WithdrawManager> {
public:
    // Handlers of the screen's controls.
    void onToggleChanged();
    void showWithdraw();
    void showTransactions();
    void applyWithdraw(const QString& id);
    void applyCustomWithdraw();
    // Kept for scene buttons; it changes nothing.
    void setWithdrawlOption(const QString& set);

    // Set by the scene.
    engine::Ref<engine::ToggleGroup> toggleGroup;
    engine::Ref<engine::Text> NoteText;
    engine::Ref<engine::Text> total;
    engine::Ref<engine::Text> bonus;
    engine::Ref<engine::Text> winning_wallet;
    engine::Ref<engine::Text> unutilized_wallet;
    engine::Ref<engine::Button> redeemTemplate;
    engine::Ref<engine::GameObject> redeem_parent;
    engine::Ref<engine::GameObject> no_redeem_data;
    engine::Ref<WithdrawtransactionsUI> transaction_prefab;
    engine::Ref<engine::GameObject> transaction_parent;
    engine::Ref<engine::GameObject> no_data;
    engine::Ref<engine::GameObject> withdraw;
    engine::Ref<engine::GameObject> withdrawSelect;
    engine::Ref<engine::GameObject> Withdrawlogs;
    engine::Ref<engine::GameObject> WithdrawlogSelect;
    std::vector<engine::Ref<engine::GameObject>> withdrawobjs;
    std::vector<engine::Ref<engine::GameObject>> transactionsobj;
    engine::Ref<engine::InputField> custominput;
    engine::Ref<engine::Button> customButton;
    // The navigation on the same object, which closes the pop-up for the home screen.
    engine::Ref<core::GameSelection> selection;

    QString wallet_type = QStringLiteral("winning_wallet");
    QString setOption = QStringLiteral("0");
    std::map<QString, engine::Ref<engine::Button>> instantiatedredeemLogs;
    std::map<QString, engine::Ref<WithdrawtransactionsUI>> instantiatedLogs;

    // Whether a withdrawal was sent and has not failed: its buttons are off until the pop-up closes.
    bool withdrawing() const { return m_withdrawing; }

protected:
    void declareFields(engine::FieldList& fields) override;
    void awake() override;
    void onEnable() override;

private:
    engine::Routine openScreen(quint64 visit);
    void buildOptions(const std::vector<List>& options);
    void showBalances();
    engine::Routine postWithdraw(QString path, net::FormFields fields);
    void close();
    engine::Routine loadLog(quint64 request);
    void setWithdrawing(bool withdrawing);

    quint64 m_visit = 0;
    quint64 m_logRequest = 0;
    bool m_withdrawing = false;
};

} // namespace wallet
