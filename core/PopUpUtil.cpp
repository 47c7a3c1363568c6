/*
 * Opens and closes a panel by tweening its scale, switching a shared dimmer on and off with it. If
 * the panel or the dimmer is missing, both directions log a warning and change nothing. The
 * panel's own scale is what gets restored, so it need not be 1.
 */
#include "core/PopUpUtil.h"

#include "core/Log.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Tweens.h"

// Inactive objects must be searched too, since closing a panel switches the dimmer off. With
// several matches the last one found is returned.
GameObject* PopUpUtil::findDimmer() {
    GameObject* dimmer = nullptr;
    for (GameObject* root : Engine::instance().roots())
        for (Image* image : root->getComponentsInChildren<Image>(true))
            if (image->gameObject()->name() == QLatin1String("Blackin"))
                dimmer = image->gameObject();
    return dimmer;
}

void PopUpUtil::ButtonClick(GameObject* panel) {
    GameObject* dimmer = findDimmer();
    if (!panel || !dimmer) {
        qCWarning(lcCore) << "Panel open needs a panel and the dimmer \"Blackin\"";
        return;
    }
    dimmer->setActive(true);
    // A close still running would hide the panel after this open: let it finish first.
    Tweens::kill(panel->transform(), true);
    Transform* transform = panel->transform();
    // Read after the kill: a close that was still running has put the full scale back by now,
    // while an earlier reading could be half shrunk.
    const QVector3D scale = transform->localScale();
    transform->setLocalScale(QVector3D(0, 0, 0));
    panel->setActive(true);
    Tweens::scale(transform, scale, 0.3f).setEase(Ease::OutBack);
}

void PopUpUtil::ButtonCancel(GameObject* panel) {
    GameObject* dimmer = findDimmer();
    if (!panel || !dimmer) {
        qCWarning(lcCore) << "Panel close needs a panel and the dimmer \"Blackin\"";
        return;
    }
    dimmer->setActive(false);
    // Completes an open still running, so that the scale read next is the full one.
    Tweens::kill(panel->transform(), true);
    Transform* transform = panel->transform();
    const QVector3D scale = transform->localScale();
    const Ref<GameObject> closing(panel);
    Tweens::scale(transform, QVector3D(0, 0, 0), 0.2f).setEase(Ease::InBack).onComplete([closing, scale] {
        if (GameObject* object = closing.get()) {
            object->setActive(false);
            object->transform()->setLocalScale(scale);
        }
    });
}
