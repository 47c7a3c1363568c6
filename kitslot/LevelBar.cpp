/*
 * Puts a level component on the bar, builds its labels, track and fill as UI objects, and stores
 * them in the component's fields. No level or progress value is set here, so the fill starts with
 * no width.
 */
#include "kitslot/LevelBar.h"

#include "core/build/SceneLayout.h"
#include "core/build/SceneStyle.h"
#include "core/build/UiFactory.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "slotkit/LevelGUIController.h"

namespace kitslot {

void LevelBar::add(const core::UiFactory& ui, engine::GameObject* bar, const core::SceneLayout& layout) {
    namespace TypeSize = core::SceneStyle::TypeSize;
    auto* level = bar->addComponent<slotkit::LevelGUIController>();
    level->levelText = ui.label(bar, QStringLiteral("LevelText"), TypeSize::Small);
    engine::Image* track = ui.image(bar, QStringLiteral("LevelBar"), core::SceneStyle::BarTrack);
    engine::GameObject* fillObject = engine::GameObject::create(QStringLiteral("Fill"), track->gameObject(),
                                                                engine::GameObject::TransformKind::Rect);
    // Both anchors and the pivot sit at the middle of the left edge, so a wider fill grows to the
    // right while its left end stays put. As the two anchors coincide, the size delta is the size
    // itself: 0 wide and 14 high.
    fillObject->rectTransform()->setAnchorMin({0, 0.5f});
    fillObject->rectTransform()->setAnchorMax({0, 0.5f});
    fillObject->rectTransform()->setPivot({0, 0.5f});
    fillObject->rectTransform()->setSizeDelta({0, 14});
    level->progressBar = fillObject->addComponent<engine::Image>();
    level->progressBar->setColor(layout.color("bar", core::SceneStyle::BarFill));
    level->progressBarWidth = 180.0f;
    level->progressText = ui.label(bar, QStringLiteral("ProgressText"), TypeSize::Small);
}

} // namespace kitslot
