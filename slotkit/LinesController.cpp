/*
 * Builds the list of pay lines and keeps the first so many of them selected. start may generate
 * the lines, then collects, sorts and initialises them. A click or a select call only passes a
 * count to controls; the lines change when controls raises ChangeSelectedLinesEvent, which brings
 * a count to ChangeSelectedLinesHandler. Without controls, therefore, those calls do nothing.
 */
#include "slotkit/LinesController.h"

#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "slotkit/LineBehavior.h"
#include "slotkit/LineButtonBehavior.h"
#include "slotkit/RayCaster.h"
#include "slotkit/SlotController.h"
#include "slotkit/SlotControls.h"
#include "slotkit/SlotGroupBehavior.h"
#include "slotkit/SlotLineRenderer.h"

#include <algorithm>

namespace slotkit {

void LinesController::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("slot", slot);
    fields.ref("controls", controls);
    fields.ref("slotLineRendererPrefab", slotLineRendererPrefab);
    fields.ref("winTextPrefab", winTextPrefab);
    fields.refs("Lines", Lines);
    fields.value("selected", [this] { return selectedCount(); });
}

void LinesController::start() {
    if (controls) {
        const engine::Ref<LinesController> self(this);
        controls->ChangeSelectedLinesEvent.addListener([self](int count, bool burn) {
            if (self)
                self->ChangeSelectedLinesHandler(count, burn);
        });
    }
    // Generation has to come first, since the list is collected from the child lines that exist by
    // then.
    if (createAllPossibleLines)
        createAllLines();
    Lines.clear();
    for (LineBehavior* line : gameObject()->getComponentsInChildren<LineBehavior>(true))
        Lines.emplace_back(line);
    // The handler selects by position, so position has to follow number; equal numbers keep the
    // order they were collected in.
    std::stable_sort(Lines.begin(), Lines.end(),
                     [](const engine::Ref<LineBehavior>& a, const engine::Ref<LineBehavior>& b) {
                         return a->number < b->number;
                     });
    for (const engine::Ref<LineBehavior>& line : Lines)
        line->InitStart(slot.get(), this, slotLineRendererPrefab.get());
}

int LinesController::selectedCount() const {
    return int(std::count_if(Lines.begin(), Lines.end(),
                             [](const engine::Ref<LineBehavior>& line) { return line && line->IsSelected; }));
}

// Only lines whose state differs are touched: going from 3 to 5 selects the fourth and fifth and
// does not burn the first three again.
void LinesController::ChangeSelectedLinesHandler(int newCount, bool burn) {
    for (int i = 0; i < int(Lines.size()); ++i) {
        LineBehavior* line = Lines[i].get();
        if (!line)
            continue;
        if (i < newCount && !line->IsSelected)
            line->Select(burn, burnDelay);
        else if (i >= newCount && line->IsSelected)
            line->DeSelect();
    }
}

void LinesController::SetControlActivity(bool activity) {
    m_interactable = activity;
    for (const engine::Ref<LineBehavior>& line : Lines)
        if (line && line->LineButton)
            line->LineButton->interactable = activity;
}

void LinesController::LineButton_Click(LineBehavior* line) {
    if (!line || !m_interactable || !controls)
        return;
    // The count runs up to the clicked line, or stops just before it if it was selected: of 20
    // lines, an unselected 7 gives 7, a selected 7 gives 6, and a selected 1 would give 0 but is
    // raised to 1. The inner max keeps the bounds in order when there are no lines.
    const int count =
        std::clamp(line->IsSelected ? line->number - 1 : line->number, 1, std::max(LinesCount(), 1));
    controls->SetSelectedLinesCount(count, true);
}

void LinesController::SelectFirstLine(bool burn) {
    if (controls)
        controls->SetSelectedLinesCount(1, burn);
}

void LinesController::SelectAllLines(bool burn) {
    if (createAllPossibleLines && selectedCount() > 0)
        return;
    if (controls)
        controls->SetSelectedLinesCount(LinesCount(), burn);
}

std::vector<std::vector<int>> LinesController::CreateRCCombos(const std::vector<int>& counts) {
    std::vector<std::vector<int>> combos;
    if (counts.empty() || std::any_of(counts.begin(), counts.end(), [](int count) { return count < 1; }))
        return combos;
    std::vector<int> digits(counts.size(), 0);
    for (;;) {
        combos.push_back(digits);
        int k = int(digits.size()) - 1;
        // Counts like an odometer: a digit reaching its count returns to 0 and carries to the
        // left. Counts {2, 3} give 00, 01, 02, 10, 11, 12; the carry then runs past the first
        // digit, k is -1 and the list is complete.
        while (k >= 0 && ++digits[std::size_t(k)] == counts[std::size_t(k)])
            digits[std::size_t(k--)] = 0;
        if (k < 0)
            return combos;
    }
}

LineBehavior* LinesController::CreateLine(const std::vector<RayCaster*>& markers, int number) {
    engine::GameObject* object = engine::GameObject::create(QString::number(number), gameObject(),
                                                            engine::GameObject::TransformKind::Rect);
    auto* line = object->addComponent<LineBehavior>();
    line->number = number;
    for (RayCaster* marker : markers)
        line->rayCasters.emplace_back(marker);
    return line;
}

void LinesController::createAllLines() {
    // Out of the tree at once: the set-up below collects the children before the end of the frame.
    for (LineBehavior* line : gameObject()->getComponentsInChildren<LineBehavior>(true)) {
        line->gameObject()->setParent(nullptr);
        engine::Object::destroy(line->gameObject());
    }
    if (!slot)
        return;
    std::vector<int> counts;
    // A missing reel counts as 0, for which CreateRCCombos returns nothing, so no lines are made
    // and the indexing below never meets a null reel.
    for (const engine::Ref<SlotGroupBehavior>& reel : slot->slotGroupsBeh)
        counts.push_back(reel ? int(reel->rayCasters.size()) : 0);
    int number = 0;
    for (const std::vector<int>& combo : CreateRCCombos(counts)) {
        std::vector<RayCaster*> markers;
        for (std::size_t k = 0; k < combo.size(); ++k)
            markers.push_back(slot->slotGroupsBeh[k]->rayCasters[std::size_t(combo[k])].get());
        CreateLine(markers, ++number);
    }
}

} // namespace slotkit
