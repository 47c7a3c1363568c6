#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"

#include <QString>

#include <array>
#include <vector>

namespace engine {
class Image;
}

namespace ludo {

// The board's colours: the user's corner shows the chosen colour and the other corners follow clockwise
// in the order green, blue, yellow, red. The choice lasts for the run.
class BoardManagerOffline : public engine::Cloneable<BoardManagerOffline> {
public:
    // The colour index of "green", "blue", "yellow" or "red" (0 to 3); -1 for any other name.
    static int colorIndex(const QString& name);
    static int playerColor() { return s_playerColor; }
    // The colour name a corner (0 to 3) shows under the current choice.
    static QString cornerColorName(int corner);

    // Stores the choice and shows it; any other name does nothing.
    void CheckColor(const QString& color);
    void ChangeBordColor(int colorIndex);

    // Per corner: the images drawn in its colour (yard, start cell, home column, home) and its tokens.
    std::array<std::vector<engine::Ref<engine::Image>>, 4> cornerImages;
    std::array<std::vector<engine::Ref<engine::Image>>, 4> tokenImages;

protected:
    void declareFields(engine::FieldList& fields) override;
    void start() override;

private:
    static inline int s_playerColor = 0;
};

} // namespace ludo
