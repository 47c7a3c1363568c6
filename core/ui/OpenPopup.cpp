/*
 * Opens and closes panels by scaling them, and deactivates them only when the shrinking has ended,
 * so that it can be seen. The completion callbacks hold a Ref and look the object up again,
 * because it may be destroyed while a tween runs.
 */
#include "core/ui/OpenPopup.h"

#include "core/Log.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

namespace core {

namespace {

engine::GameObject* rootOf(engine::GameObject* object) {
    while (object->parent())
        object = object->parent();
    return object;
}

} // namespace

// The scale is set to zero at once, so nothing shows during the 0.2 s delay; full size is reached
// after 0.4 s.
void OpenPopup::onEnable() {
    s_instance = this;
    transform()->setLocalScale(QVector3D(0, 0, 0));
    engine::Tweens::scale(transform(), 1.0f, 0.2f).setDelay(0.2f).setEase(engine::Ease::OutBack);
}

void OpenPopup::OnDisable() {
    engine::GameObject* root = rootOf(gameObject());
    qCInfo(lcCore).noquote() << root->name();
    // The target is settled before the tween starts, so a later change of penal does not affect
    // it.
    const engine::Ref<engine::GameObject> hide(penal ? penal.get() : root);
    engine::Tweens::scale(transform(), 0.0f, 0.2f).setEase(engine::Ease::InBack).onComplete([hide] {
        if (engine::GameObject* object = hide.get())
            object->setActive(false);
    });
}

// A null or already hidden panel is ignored.
void OpenPopup::closePanel(engine::GameObject* panelToClose) {
    if (!panelToClose || !panelToClose->activeInHierarchy())
        return;
    const engine::Ref<engine::GameObject> panel(panelToClose);
    engine::Tweens::scale(panelToClose->transform(), 0.0f, 0.2f)
        .setEase(engine::Ease::InBack)
        .onComplete([panel] {
            if (engine::GameObject* object = panel.get()) {
                object->setActive(false);
                // A panel named "backpanel" is left at scale zero, so whoever shows it again must
                // scale it up.
                if (object->name() != QLatin1String("backpanel"))
                    engine::Tweens::delayedCall(0.2f, [panel] {
                        if (engine::GameObject* later = panel.get())
                            later->transform()->setLocalScale(QVector3D(1, 1, 1));
                    });
            }
        });
}

void OpenPopup::onCloseObject(engine::GameObject* _Penal) {
    if (!_Penal)
        return;
    const engine::Ref<engine::GameObject> panel(_Penal);
    engine::Tweens::scale(_Penal->transform(), 0.0f, 0.2f).setEase(engine::Ease::InBack).onComplete([panel] {
        if (engine::GameObject* object = panel.get()) {
            object->setActive(false);
            object->transform()->setLocalScale(QVector3D(1, 1, 1));
        }
    });
}

void OpenPopup::declareFields(engine::FieldList& fields) {
    fields.ref("Penal", penal);
}

} // namespace core
