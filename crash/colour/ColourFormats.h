#pragma once

#include <QString>

#include <optional>

namespace crash {

// The colour prediction screen's number forms.
namespace ColourFormats {

// The balance in short form: below 1000 as it is, to below 10000 in thousands with one decimal ("2.0k"),
// from 10000 in thousands with at most one ("12k", "12.5k"). Text that is no number stays as it is.
QString shortBalance(const QString& balance);
// Seconds as "mm:ss".
QString clock(int seconds);
// A multiplier the player typed: a whole number of 1 or more, else nothing.
std::optional<int> multiplier(const QString& text);

} // namespace ColourFormats

} // namespace crash
