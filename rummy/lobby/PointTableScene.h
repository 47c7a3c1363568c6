#pragma once

namespace rummy {

// The points lobby: the table size choice, the list of points tables with their play buttons, and the way
// back home; laid out by the scene data of its key.
class PointTableScene {
public:
    static constexpr const char* Key = "PointTable";

    static void build();
};

} // namespace rummy
