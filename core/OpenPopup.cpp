/*
 * Animates panels with scale tweens: enabling grows this object from nothing, and the closing
 * methods shrink a panel and hide it when the tween completes. The completion callbacks hold a Ref
 * and look the object up again, because it may be destroyed while the tween runs.
 */
#include "core/OpenPopup.h"

#include "core/Log.h"
#include "engine/FieldList.h"
#include "engine/GameObject.h"
#include "engine/Tweens.h"

namespace {

// Climbs the parents to the top; an object without a parent is its own root. The object must not
// be null.
GameObject* rootOf(GameObject* object) {
    while (object->parent())
        object = object->parent();
    return object;
}

} // namespace

void OpenPopup::onEnable() {
    s_instance = this;
    transform()->setLocalScale(QVector3D(0, 0, 0));
    Tweens::scale(transform(), 1.0f, 0.2f).setDelay(0.2f).setEase(Ease::OutBack);
}

void OpenPopup::OnDisable() {
    GameObject* root = rootOf(gameObject());
    qCInfo(lcCore).noquote() << root->name();
    // Chosen before the tween starts, so a Penal set during the shrink does not change what gets
    // hidden.
    const Ref<GameObject> hide(Penal ? Penal.get() : root);
    Tweens::scale(transform(), 0.0f, 0.2f).setEase(Ease::InBack).onComplete([hide] {
        if (GameObject* object = hide.get())
            object->setActive(false);
    });
}

void OpenPopup::ClosePanel(GameObject* panelToClose) {
    if (!panelToClose || !panelToClose->activeInHierarchy())
        return;
    const Ref<GameObject> panel(panelToClose);
    Tweens::scale(panelToClose->transform(), 0.0f, 0.2f).setEase(Ease::InBack).onComplete([panel] {
        if (GameObject* object = panel.get()) {
            object->setActive(false);
            if (object->name() != QLatin1String("backpanel"))
                Tweens::delayedCall(0.2f, [panel] {
                    // Looked up once more, as the panel can also go during this delay.
                    if (GameObject* later = panel.get())
                        later->transform()->setLocalScale(QVector3D(1, 1, 1));
                });
        }
    });
}

void OpenPopup::OnCloseObject(GameObject* _Penal) {
    if (!_Penal)
        return;
    const Ref<GameObject> panel(_Penal);
    Tweens::scale(_Penal->transform(), 0.0f, 0.2f).setEase(Ease::InBack).onComplete([panel] {
        if (GameObject* object = panel.get()) {
            // Hidden before its scale is restored, so the panel does not flash up at full size.
            object->setActive(false);
            object->transform()->setLocalScale(QVector3D(1, 1, 1));
        }
    });
}

void OpenPopup::declareFields(FieldList& fields) {
    fields.ref("Penal", Penal);
}
