/*
 * Animates a corner's tie-break line and its away popup with coroutines and tweens. AnimateLine
 * runs drawLine, which lengthens the line point by point, raises the popup and then calls back;
 * BlinkLine runs blinkLine on the same line. Both share one routine handle, so starting either one
 * ends the other, and resetLine ends whichever is running.
 */
#include "ludo/screen/LudoNumberPlayerHomeOffline.h"

#include "engine/render/LineRenderer.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/RoutineWaits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace ludo {

namespace {
// The popup stands above the token, off to one side.
constexpr float PopupSide = 36.0f;
constexpr float PopupRise = 34.0f;
} // namespace

QColor LudoNumberPlayerHomeOffline::GetLineColor(const QString& color) {
    if (color == QStringLiteral("red"))
        return QColor::fromRgbF(1.0f, 0.0f, 0.0f);
    if (color == QStringLiteral("green"))
        return QColor::fromRgbF(0.0f, 1.0f, 0.0f);
    if (color == QStringLiteral("yellow"))
        return QColor::fromRgbF(1.0f, 0.922f, 0.016f);
    if (color == QStringLiteral("blue"))
        return QColor::fromRgbF(0.0f, 0.0f, 1.0f);
    return Qt::white;
}

void LudoNumberPlayerHomeOffline::AnimateLine(int endPoint, int tokenID, bool isRight,
                                              std::function<void()> callback) {
    // A routine stopped here never reaches its end, so the callback it was given is not called; a
    // caller waiting for that callback must not start another animation on this corner first.
    stopRoutine(m_routine);
    if (line) {
        // A blink cut short can leave the line white, so the colour is set again for each drawing.
        line->setColor(GetLineColor(color));
        line->setPositions({});
        line->gameObject()->setActive(true);
    }
    m_drawn = 0;
    m_routine = startRoutine(drawLine(endPoint, tokenID, isRight, std::move(callback)));
}

// The callback is taken by value so that the coroutine itself keeps it across the waits; a
// reference could dangle by the time it resumes.
engine::Routine LudoNumberPlayerHomeOffline::drawLine(int endPoint, int tokenID, bool isRight,
                                                      std::function<void()> callback) {
    // The cast to int makes an empty linePoints give -1, so the loop is skipped and the popup
    // comes at once. With 10 points and an endPoint of 12 the line stops at point 9, though the
    // popup still says 12.
    const int last = std::min(endPoint, int(linePoints.size()) - 1);
    for (int point = 0; point <= last; ++point) {
        if (line)
            line->setPositions(std::vector<QVector3D>(linePoints.begin(), linePoints.begin() + point + 1));
        // This is a count, not an index: an endPoint of 3 draws four points, taking 4 x 0.05 = 0.2
        // s before the popup.
        m_drawn = point + 1;
        co_await engine::WaitForSeconds(PointSeconds);
    }
    ShowAwayPopup(tokenID, endPoint, isRight);
    if (callback)
        callback();
}

void LudoNumberPlayerHomeOffline::BlinkLine(std::function<void()> callback) {
    stopRoutine(m_routine);
    m_routine = startRoutine(blinkLine(std::move(callback)));
}

engine::Routine LudoNumberPlayerHomeOffline::blinkLine(std::function<void()> callback) {
    const QColor own = GetLineColor(color);
    // Each loop ends on the corner's own colour, so a finished blink leaves the line as it was,
    // after 6 x 0.2 = 1.2 s.
    for (int loop = 0; loop < BlinkLoops; ++loop) {
        if (line)
            line->setColor(Qt::white);
        co_await engine::WaitForSeconds(BlinkSeconds / 2.0f);
        if (line)
            line->setColor(own);
        co_await engine::WaitForSeconds(BlinkSeconds / 2.0f);
    }
    if (callback)
        callback();
}

void LudoNumberPlayerHomeOffline::ShowAwayPopup(int tokenID, int awayPoint, bool isRight) {
    if (!awayPopup || tokenID < 0 || tokenID >= int(tokens.size()) || !tokens[std::size_t(tokenID)])
        return;
    const QVector2D at = tokens[std::size_t(tokenID)]->rectTransform()->anchoredPosition();
    // The token's anchored position is reused as it is, so token and popup need the same parent
    // space. A token at (100, 200) puts the popup at (136, 234) on the right or (64, 234) on the
    // left.
    awayPopup->rectTransform()->setAnchoredPosition(at +
                                                    QVector2D(isRight ? PopupSide : -PopupSide, PopupRise));
    if (awayText)
        awayText->setText(QString::number(awayPoint));
    engine::Transform* popup = awayPopup->transform();
    // A shrink still running from HideAwayPopup would work against the new growth and switch the
    // popup off when it ended.
    engine::Tweens::kill(popup);
    popup->setLocalScale(QVector3D(0, 0, 0));
    awayPopup->setActive(true);
    awayPopup->setAsLastSibling();
    engine::Tweens::scale(popup, 1.0f, PopupGrowSeconds).setEase(engine::Ease::OutBack);
}

void LudoNumberPlayerHomeOffline::HideAwayPopup() {
    if (!awayPopup || !awayPopup->activeSelf())
        return;
    engine::Transform* popup = awayPopup->transform();
    engine::Tweens::kill(popup);
    // The completion handler holds its own reference and tests it, so it does not touch this
    // component when the tween ends.
    const engine::Ref<engine::GameObject> shown(awayPopup);
    engine::Tweens::scale(popup, 0.0f, PopupShrinkSeconds).onComplete([shown] {
        if (shown)
            shown->setActive(false);
    });
}

void LudoNumberPlayerHomeOffline::resetLine() {
    // The routine has to stop first, or its next step would draw points again and bring the popup
    // back.
    stopRoutine(m_routine);
    m_drawn = 0;
    if (line) {
        line->setPositions({});
        line->gameObject()->setActive(false);
    }
    if (awayPopup) {
        engine::Tweens::kill(awayPopup->transform());
        awayPopup->setActive(false);
    }
}

void LudoNumberPlayerHomeOffline::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.value("color", color);
    fields.value("drawnPoints", m_drawn);
    fields.ref("line", line);
    fields.ref("awayPopup", awayPopup);
}

} // namespace ludo
