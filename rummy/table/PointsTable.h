#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace engine {
class Text;
}

namespace rummy {

class CachetaConnection;

// The points table of a pool or a series of deals: each player's total and points round by round (deal
// by deal), from the table's latest status; opened and closed by its buttons.
class PointsTable : public engine::Cloneable<PointsTable> {
public:
    static constexpr int columns = 6;

    void showpoints();
    void closeshowpoints();

    engine::Ref<CachetaConnection> connection;
    engine::Ref<engine::GameObject> showpointpanel;
    // A row: its number ("Cell0") and one cell per player ("Cell1" on).
    engine::Ref<engine::GameObject> pointshowprefab;
    engine::Ref<engine::GameObject> pointscontent;
    std::vector<engine::Ref<engine::Text>> headers;

protected:
    void declareFields(engine::FieldList& fields) override;
};

} // namespace rummy
