#include "wallet/BalanceRefresh.h"

#include "core/config/Configuration.h"
#include "core/network/WebRequest.h"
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
            if (!reply || reply->code != 200) {
                done.setResult(false);
                return;
            }
            engine::PreferenceStore::setString(QStringLiteral("wallet"), reply->wallet);
            engine::PreferenceStore::setString(QStringLiteral("winning"), reply->winning_wallet);
            engine::PreferenceStore::setString(QStringLiteral("bonus"), reply->bonus_wallet);
            engine::PreferenceStore::save();
            done.setResult(true);
        });
    return done.task();
}

} // namespace wallet
