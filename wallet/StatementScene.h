#pragma once

namespace wallet {

// The statement screen: the account statement and the per-game history, one shown at a time, with the
// StatementManager and GameHistory controllers on their panels.
class StatementScene {
public:
    static constexpr const char* Key = "Statement";

    static void build();
};

} // namespace wallet
