/*
 * Opens and closes panels with a scaling animation where they have a DialogPopUp, and by plain
 * activation where they do not. The static functions choose between the two; the member functions
 * scale content and leave the panel itself active until a close has finished. m_opened is true
 * only once opening has completed.
 */
#include "ludo/screen/DialogPopUp.h"

#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

namespace ludo {

void DialogPopUp::open(const engine::Ref<engine::GameObject>& panel) {
    if (!panel)
        return;
    if (auto* dialog = panel->getComponent<DialogPopUp>())
        dialog->open();
    else
        panel->setActive(true);
}

void DialogPopUp::close(const engine::Ref<engine::GameObject>& panel) {
    if (!panel)
        return;
    if (auto* dialog = panel->getComponent<DialogPopUp>())
        dialog->close();
    else
        panel->setActive(false);
}

void DialogPopUp::open() {
    gameObject()->setActive(true);
    m_opened = false;
    if (!content) {
        m_opened = true;
        return;
    }
    engine::Transform* box = content->transform();
    // Stops a closing animation still running, whose completion would hide the panel just
    // reopened.
    engine::Tweens::kill(box);
    box->setLocalScale(QVector3D(0, 0, 0));
    const engine::Ref<DialogPopUp> self(this);
    engine::Tweens::scale(box, 1.0f, Seconds).onComplete([self] {
        if (self)
            self->m_opened = true;
    });
}

void DialogPopUp::close() {
    m_opened = false;
    // An inactive panel is already closed, so no animation is started for it.
    if (!gameObject()->activeSelf())
        return;
    if (!content) {
        gameObject()->setActive(false);
        return;
    }
    engine::Transform* box = content->transform();
    // Ends an unfinished opening, so its completion cannot set m_opened after the close.
    engine::Tweens::kill(box);
    const engine::Ref<engine::GameObject> panel(gameObject());
    engine::Tweens::scale(box, 0.0f, Seconds).onComplete([panel] {
        if (panel)
            panel->setActive(false);
    });
}

void DialogPopUp::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("content", content);
    fields.value("opened", m_opened);
}

} // namespace ludo
