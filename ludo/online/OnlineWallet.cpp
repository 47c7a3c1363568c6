/*
 * Fetches the wallet amount with the user's id and token, stores it and then calls onRefreshed.
 * The work runs as a routine, so refresh returns without waiting for the reply.
 */
#include "ludo/online/OnlineWallet.h"

#include "core/config/Configuration.h"
#include "core/network/APIManager.h"
#include "core/ui/CommonUtil.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/TaskError.h"
#include "ludo/Log.h"
#include "records/CoreRecords.h"

namespace ludo {

void OnlineWallet::refresh() {
    startRoutine(refreshWallet());
}

engine::Routine OnlineWallet::refreshWallet() {
    const net::FormFields fields{{"user_id", core::Configuration::getId()},
                                 {"token", core::Configuration::getToken()}};
    const engine::Task<records::Wallet> request =
        core::APIManager::post<records::Wallet>(core::Configuration::adminUrl("/api/User/wallet"), fields);
    // Declared outside the try block so that the reply can still be read after it; a failed
    // request leaves through the catch.
    std::optional<records::Wallet> reply;
    try {
        reply = co_await request;
    } catch (const engine::TaskError& error) {
        qCWarning(lcLudo).noquote() << "The wallet was not refreshed after the game:" << error.message();
        co_return;
    }
    // An answered call can still be a refusal, and it ends here before anything is stored.
    if (reply->code != 200 || !reply->wallet) {
        qCWarning(lcLudo).noquote() << "The wallet was not refreshed after the game:" << reply->message;
        co_return;
    }
    // Stored and saved before onRefreshed, so that a display reading the stored amount finds the
    // new one.
    core::CommonUtil::storeAmount(QStringLiteral("wallet"), reply->wallet);
    engine::PreferenceStore::save();
    if (onRefreshed)
        onRefreshed();
}

} // namespace ludo
