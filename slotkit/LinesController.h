#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace engine {
class Text;
}

namespace slotkit {

class LineBehavior;
class RayCaster;
class SlotController;
class SlotControls;
class SlotLineRenderer;

// The pay lines of a machine (its child LineBehaviors, by number) and which of them are selected.
class LinesController : public engine::Cloneable<LinesController> {
public:
    engine::Ref<SlotController> slot;
    engine::Ref<SlotControls> controls;
    bool selectAllLines = true;
    // At start the lines are replaced by one line through every combination of one marker per reel.
    bool createAllPossibleLines = false;
    engine::Ref<SlotLineRenderer> slotLineRendererPrefab;
    bool burnLinesAtStart = false;
    engine::Ref<engine::Text> winTextPrefab;
    bool showWinText = true;
    float burnDelay = 0.0f;
    std::vector<engine::Ref<LineBehavior>> Lines;

    int LinesCount() const { return int(Lines.size()); }
    // Lines 1 .. newCount selected, the others not.
    void ChangeSelectedLinesHandler(int newCount, bool burn);
    void LineButton_Click(LineBehavior* line);
    void SelectFirstLine(bool burn);
    void SelectAllLines(bool burn);
    // Every line button's interactable too.
    void SetControlActivity(bool activity);
    int selectedCount() const;
    // A new child line named and numbered number through the markers.
    LineBehavior* CreateLine(const std::vector<RayCaster*>& markers, int number);
    // Every choice of one index below counts[k] for each k, the last index turning fastest; none when a
    // count is below 1.
    static std::vector<std::vector<int>> CreateRCCombos(const std::vector<int>& counts);

protected:
    void declareFields(engine::FieldList& fields) override;
    void start() override;

private:
    void createAllLines();

    bool m_interactable = true;
};

} // namespace slotkit
