/*
 * Repaints every tab on each click by comparing object names, so the previous choice need not be
 * remembered.
 */
#include "account/SelectGamesMenu.h"

#include "core/build/SceneStyle.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace account {

void SelectGamesMenu::clickAllButton(const engine::GameObject* panel) {
    if (!panel)
        return;
    for (const engine::Ref<engine::Image>& image : images) {
        if (!image)
            continue;
        // With a panel named "A", an image on an object named "A" turns white; a name that matches
        // no tab dims them all.
        const bool chosen = image->gameObject()->name() == panel->name();
        image->setColor(chosen ? QColor(Qt::white) : core::SceneStyle::IdleTint);
        if (engine::GameObject* mark = image->gameObject()->findPath(QStringLiteral("Selected")))
            mark->setActive(chosen);
    }
}

void SelectGamesMenu::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.refs("images", images);
}

} // namespace account
