#pragma once

#include <QColor>
#include <QSizeF>
#include <QString>

#include <vector>

namespace engine {
class GameObject;
}

namespace slotkit {

class LineBehavior;
class RayCaster;
class SlotGroupBehavior;

// Builds the moving parts of a kit machine under a board: reels side by side with their row markers, the
// tile template, and pay lines through the markers. The reels take their strips and settings from the
// caller before the machine starts.
class SlotMachineBuilder {
public:
    struct Reels {
        std::vector<SlotGroupBehavior*> reels;
        // Per reel, its markers bottom first.
        std::vector<std::vector<RayCaster*>> markers;
    };

    // count reels of rows rows, spacing apart across the board's centre; tiles of tile size with gap.
    static Reels reels(engine::GameObject* board, int count, int rows, float spacing, const QSizeF& tile,
                       float gap, int tileCount);
    // A tile: a SlotSymbol with its picture on the child "Icon", an image or, with deformed, a mesh and its
    // deformer. Inactive, for CreateSlotCylinder.
    static engine::GameObject* tileTemplate(engine::GameObject* parent, const QSizeF& tile,
                                            bool deformed = false);
    // A pay line named by its number through one marker per reel (its renderer comes with InitStart).
    static LineBehavior* line(engine::GameObject* parent, int number, const std::vector<RayCaster*>& markers,
                              const QColor& color);
};

} // namespace slotkit
