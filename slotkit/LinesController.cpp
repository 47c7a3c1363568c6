#include "slotkit/LinesController.h"

#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "slotkit/LineBehavior.h"
#include "slotkit/SlotController.h"
#include "slotkit/SlotControls.h"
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
    Lines.clear();
    for (LineBehavior* line : gameObject()->getComponentsInChildren<LineBehavior>(true))
        Lines.emplace_back(line);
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

void LinesController::LineButton_Click(LineBehavior* line) {
    if (!line || !m_interactable || !controls)
        return;
    const int count =
        std::clamp(line->IsSelected ? line->number - 1 : line->number, 1, std::max(LinesCount(), 1));
    controls->SetSelectedLinesCount(count, true);
}

void LinesController::SelectFirstLine(bool burn) {
    if (controls)
        controls->SetSelectedLinesCount(1, burn);
}

void LinesController::SelectAllLines(bool burn) {
    if (controls)
        controls->SetSelectedLinesCount(LinesCount(), burn);
}

} // namespace slotkit
