#pragma once

#include "engine/format/Money.h"

#include <QString>

#include <optional>

namespace wallet {

// A custom withdrawal as the player typed it. Only a whole amount or one with one or two decimals
// ("150", "150.5", "150.50") goes to the server, above 0 and within the winning balance; anything else
// ("150.123", "150.", ".5", "0.001") is refused with a message instead of being sent as the number reader
// happens to take it.
struct CustomAmount {
    engine::Money amount;
    // What the server gets: the whole amount's digits ("150"), or two decimals ("150.50").
    QString wireText;
    // Empty when the amount may be sent; else the message that refuses it.
    QString refusal;

    static CustomAmount read(const QString& typed, const std::optional<engine::Money>& winning);
};

} // namespace wallet
