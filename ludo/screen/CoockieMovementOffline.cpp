/*
 * Animates the two number popups of a token. ShowAwayPopup() grows one side from nothing and
 * HideAwayPopup() shrinks whichever are active, switching them off at the end. Both stop the
 * running animation of a box first, so the latest call wins.
 */
#include "ludo/screen/CoockieMovementOffline.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace ludo {

namespace {

void popOut(const engine::Ref<engine::GameObject>& popup) {
    if (!popup || !popup->activeSelf())
        return;
    engine::Transform* box = popup->transform();
    engine::Tweens::kill(box);
    const engine::Ref<engine::GameObject> shown(popup);
    engine::Tweens::scale(box, 0.0f, 0.2f).onComplete([shown] {
        if (shown)
            shown->setActive(false);
    });
}

} // namespace

// One stretch of five cells as each home counts it, 13 steps apart: 9 to 13 for home 1 is 48 to 51
// and then 0 for home 2, wrapping at 52, and so on.
bool CoockieMovementOffline::isRightSide(int homeName, int score) {
    switch (homeName) {
    case 1:
        return score >= 9 && score <= 13;
    case 2:
        return score == 0 || (score >= 48 && score <= 51);
    case 3:
        return score >= 35 && score <= 39;
    case 4:
        return score >= 22 && score <= 26;
    default:
        return false;
    }
}

void CoockieMovementOffline::ShowAwayPopup(int awayPoint, bool isRight) {
    const engine::Ref<engine::GameObject>& popup = isRight ? rightPopup : leftPopup;
    const engine::Ref<engine::Text>& text = isRight ? rightText : leftText;
    if (!popup)
        return;
    if (text)
        text->setText(QString::number(awayPoint));
    popup->setActive(true);
    // Moves the token to the end of its siblings, so that it and its popup draw above them.
    gameObject()->setAsLastSibling();
    engine::Transform* box = popup->transform();
    // Stops a shrink still under way, whose completion would switch the popup off again.
    engine::Tweens::kill(box);
    box->setLocalScale(QVector3D(0, 0, 0));
    engine::Tweens::scale(box, 1.0f, 0.3f).setEase(engine::Ease::OutBack);
}

void CoockieMovementOffline::HideAwayPopup() {
    popOut(rightPopup);
    popOut(leftPopup);
}

} // namespace ludo
