#pragma once

namespace wallet {

// The withdraw screen: the balances, the wallet-kind toggles with the fee note, the redeem options, the
// custom amount, and the withdrawal log tab, with the WithdrawManager controller.
class WithdrawScene {
public:
    static constexpr const char* Key = "Withdraw";

    static void build();
};

} // namespace wallet
