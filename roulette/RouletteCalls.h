#pragma once

// The roulette calls to the admin host (URL-encoded forms with the "Token" header) and how their replies
// read. The paths keep the server's doubled slash.

#include "engine/scene/Task.h"
#include "records/AccountRecords.h"
#include "roulette/RouletteRecords.h"

#include <QString>

#include <optional>

namespace roulette {

namespace RoulettePaths {
inline constexpr const char* PlaceBet = "//api/Roulette/place_bet";
inline constexpr const char* CancelBet = "//api/Roulette/cancel_bet";
inline constexpr const char* RepeatBet = "//api/Roulette/repeat_bet";
inline constexpr const char* GetResult = "//api/roulette/get_result";
inline constexpr const char* Profile = "/api/User/profile";
} // namespace RoulettePaths

namespace RouletteCalls {

engine::Task<std::optional<RoulettePutBetResponse>> placeBet(const QString& gameId, int code,
                                                             engine::Money amount);
engine::Task<std::optional<RoulettePutBetResponse>> cancelBet(const QString& gameId);
engine::Task<std::optional<RouletteBetResponse>> repeatBet(const QString& gameId);
engine::Task<std::optional<RouletteBetResult>> getResult(const QString& gameId);
engine::Task<std::optional<records::newLogInOutputs>> profile();

// Only 200 books a bet, a cancel or a repeat; 204, 226, 402 and any other code are refusals.
inline bool accepted(int code) {
    return code == 200;
}

// Stores a reply's balance under "wallet" with two decimals; false, storing nothing, without one.
bool storeWallet(const std::optional<engine::Money>& wallet);

} // namespace RouletteCalls
} // namespace roulette
