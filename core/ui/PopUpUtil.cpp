/*
 * Opens and closes a panel together with the shared dimmer, the object named "Blackin". Without a
 * panel or a dimmer, both calls only log a warning and change nothing.
 */
#include "core/ui/PopUpUtil.h"

#include "core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace core {

// Walks through the images under all roots on each call. The search does not stop at a match, so
// the last of several wins.
engine::GameObject* PopUpUtil::findDimmer() {
    engine::GameObject* dimmer = nullptr;
    for (engine::GameObject* root : engine::Engine::instance().roots())
        for (engine::Image* image : root->getComponentsInChildren<engine::Image>(true))
            if (image->gameObject()->name() == QLatin1String("Blackin"))
                dimmer = image->gameObject();
    return dimmer;
}

void PopUpUtil::buttonClick(engine::GameObject* panel) {
    engine::GameObject* dimmer = findDimmer();
    if (!panel || !dimmer) {
        qCWarning(lcCore) << "Panel open needs a panel and the dimmer \"Blackin\"";
        return;
    }
    dimmer->setActive(true);
    // A close still running would hide the panel after this open: let it finish first.
    engine::Tweens::kill(panel->transform(), true);
    engine::Transform* transform = panel->transform();
    // Read after the kill: a finished close has put the full scale back, whereas one cut off
    // midway would make a half-shrunk size the target.
    const QVector3D scale = transform->localScale();
    transform->setLocalScale(QVector3D(0, 0, 0));
    panel->setActive(true);
    engine::Tweens::scale(transform, scale, 0.3f).setEase(engine::Ease::OutBack);
}

void PopUpUtil::buttonCancel(engine::GameObject* panel) {
    engine::GameObject* dimmer = findDimmer();
    if (!panel || !dimmer) {
        qCWarning(lcCore) << "Panel close needs a panel and the dimmer \"Blackin\"";
        return;
    }
    dimmer->setActive(false);
    // Completes a running open first, so that the scale saved below is the full one.
    engine::Tweens::kill(panel->transform(), true);
    engine::Transform* transform = panel->transform();
    const QVector3D scale = transform->localScale();
    const engine::Ref<engine::GameObject> closing(panel);
    engine::Tweens::scale(transform, QVector3D(0, 0, 0), 0.2f)
        .setEase(engine::Ease::InBack)
        .onComplete([closing, scale] {
            if (engine::GameObject* object = closing.get()) {
                object->setActive(false);
                // Restored once hidden, because buttonClick() grows the panel to whatever scale it
                // finds.
                object->transform()->setLocalScale(scale);
            }
        });
}

} // namespace core
