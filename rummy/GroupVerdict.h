#pragma once

#include <cstdint>

namespace rummy {

enum class GroupKind : std::uint8_t { Invalid, PureSequence, ImpureSequence, Set };

// What the rules make of one group: its kind and its points (jokers count 0).
struct GroupVerdict {
    GroupKind kind = GroupKind::Invalid;
    int points = 0;
    int cards = 0;

    bool valid() const { return kind != GroupKind::Invalid; }
    bool isSequence() const { return kind == GroupKind::PureSequence || kind == GroupKind::ImpureSequence; }
};

} // namespace rummy
