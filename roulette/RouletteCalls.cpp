/*
 * Sends the roulette requests as forms and keeps the balance that comes back. Each call gathers
 * its fields, adding the round and the bet where needed, and goes through post, which yields the
 * decoded reply or an empty optional. Replies are handed back unjudged: the caller checks the code
 * with accepted() and passes the wallet to storeWallet.
 */
#include "roulette/RouletteCalls.h"

#include "core/config/Configuration.h"
#include "core/network/WebRequest.h"
#include "engine/platform/PreferenceStore.h"

namespace roulette::RouletteCalls {

namespace {

// Read at call time, so a changed id or token takes effect with the next request.
net::FormFields session() {
    return {{QStringLiteral("user_id"), core::Configuration::getId()},
            {QStringLiteral("token"), core::Configuration::getToken()}};
}

net::FormFields roundFields(const QString& gameId) {
    net::FormFields fields = session();
    fields.emplace_back(QStringLiteral("game_id"), gameId);
    return fields;
}

template <class T> engine::Task<std::optional<T>> post(const char* path, const net::FormFields& fields) {
    return core::WebRequest::postForm<T>(core::Configuration::adminUrl(path), fields,
                                         QStringLiteral("Error"));
}

} // namespace

engine::Task<std::optional<RoulettePutBetResponse>> placeBet(const QString& gameId, int code,
                                                             engine::Money amount) {
    net::FormFields fields = roundFields(gameId);
    fields.emplace_back(QStringLiteral("bet"), QString::number(code));
    fields.emplace_back(QStringLiteral("amount"), amount.toText());
    return post<RoulettePutBetResponse>(RoulettePaths::PlaceBet, fields);
}

engine::Task<std::optional<RoulettePutBetResponse>> cancelBet(const QString& gameId) {
    return post<RoulettePutBetResponse>(RoulettePaths::CancelBet, roundFields(gameId));
}

engine::Task<std::optional<RouletteBetResponse>> repeatBet(const QString& gameId) {
    return post<RouletteBetResponse>(RoulettePaths::RepeatBet, roundFields(gameId));
}

engine::Task<std::optional<RouletteBetResult>> getResult(const QString& gameId) {
    return post<RouletteBetResult>(RoulettePaths::GetResult, roundFields(gameId));
}

// This call names the user "id" where the others say "user_id", so it cannot start from session().
engine::Task<std::optional<records::newLogInOutputs>> profile() {
    const net::FormFields fields{{QStringLiteral("fcm"), QString()},
                                 {QStringLiteral("app_version"), QStringLiteral("1")},
                                 {QStringLiteral("id"), core::Configuration::getId()},
                                 {QStringLiteral("token"), core::Configuration::getToken()}};
    return post<records::newLogInOutputs>(RoulettePaths::Profile, fields);
}

bool storeWallet(const std::optional<engine::Money>& wallet) {
    if (!wallet)
        return false;
    // Writing only after the check above keeps the last known balance when a reply carries none.
    engine::PreferenceStore::setString(QStringLiteral("wallet"), wallet->twoDecimals());
    engine::PreferenceStore::save();
    return true;
}

} // namespace roulette::RouletteCalls
