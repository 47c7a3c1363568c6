/*
 * Supplies the session form and bridges a callback-style post to an awaitable task. The reply
 * handler settles the task source on either path, so a caller that awaits the result resumes
 * whether or not the amounts were stored.
 */
#include "wallet/BalanceRefresh.h"

#include "core/config/Configuration.h"
#include "core/network/WebRequest.h"
#include "core/ui/CommonUtil.h"
#include "engine/platform/PreferenceStore.h"
#include "records/CoreRecords.h"

namespace wallet {

net::FormFields sessionFields() {
    return {{"user_id", core::Configuration::getId()}, {"token", core::Configuration::getToken()}};
}

engine::Task<bool> refreshBalances() {
    engine::TaskSource<bool> done;
    core::WebRequest::postForm<records::Wallet>(core::Configuration::adminUrl("/api/User/wallet"),
                                                sessionFields(), QStringLiteral("wallet refresh"))
        .then([done](const std::optional<records::Wallet>& reply) {
            // No reply, or a code other than 200, leaves the three stored amounts as they were.
            if (!reply || reply->code != 200) {
                done.setResult(false);
                return;
            }
            core::CommonUtil::storeAmount(QStringLiteral("wallet"), reply->wallet);
            core::CommonUtil::storeAmount(QStringLiteral("winning"), reply->winning_wallet);
            core::CommonUtil::storeAmount(QStringLiteral("bonus"), reply->bonus_wallet);
            engine::PreferenceStore::save();
            // Settled after the save, so an awaiting caller reads the new amounts.
            done.setResult(true);
        });
    return done.task();
}

} // namespace wallet
