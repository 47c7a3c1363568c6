#pragma once

#include "engine/format/Money.h"

#include <QString>

#include <optional>

namespace crash {

// The colour prediction screen's number forms.
namespace ColourFormats {

// The balance in short form after the currency sign: below 1000 as every amount reads ("₹999.99"), to
// below 10000 in thousands with one decimal ("₹2.0k"), from 10000 in thousands with at most one ("₹12k",
// "₹12.5k"); the thousands are rounded to the tenth, halves away from zero.
QString shortBalance(const engine::Money& balance);
// A multiplier the player typed: a whole number of 1 or more, else nothing.
std::optional<int> multiplier(const QString& text);

} // namespace ColourFormats

} // namespace crash
