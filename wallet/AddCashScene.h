#pragma once

namespace wallet {

// The add-cash screen: tabs for adding cash and the deposit history, the plan chips, the custom amount,
// the payment-method pop-up and the manual UPI panel, with the PaymentManager controller; laid out by the
// scene data of its key.
class AddCashScene {
public:
    static constexpr const char* Key = "AddCash";

    static void build();
};

} // namespace wallet
