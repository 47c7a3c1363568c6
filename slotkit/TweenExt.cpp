/*
 * Builds a delay and a colour fade from SimpleTween value tweens running 0 to 1. Both return the
 * tween, so the caller can configure it further.
 */
#include "slotkit/TweenExt.h"

#include "slotkit/SimpleTween.h"

namespace slotkit {

SimpleTweenObject& TweenExt::delayAction(engine::GameObject* object, float delay,
                                         std::function<void()> callback) {
    // Only the tween's length matters here: no update callback is set for the value.
    return SimpleTween::value(object, 0.0f, 1.0f, delay).addCompleteCallBack(std::move(callback));
}

SimpleTweenObject& TweenExt::tweenColor(engine::GameObject* object, const QColor& start, const QColor& end,
                                        float tweenTime, float delayTime,
                                        std::function<void(QColor)> onUpdate,
                                        std::function<void()> callback) {
    // Converted once up front, so the blend runs on RGB channels whatever colour model the
    // arguments use.
    const QColor from = start.toRgb();
    const QColor to = end.toRgb();
    auto lerp = [](float a, float b, float f) { return a + (b - a) * f; };
    return SimpleTween::value(object, 0.0f, 1.0f, tweenTime)
        .setDelay(delayTime)
        .setOnUpdate([from, to, lerp, onUpdate = std::move(onUpdate)](float f) {
            // Red going from 0.2 to 0.6 is 0.3 at f = 0.25; alpha is blended the same way.
            if (onUpdate)
                onUpdate(
                    QColor::fromRgbF(lerp(from.redF(), to.redF(), f), lerp(from.greenF(), to.greenF(), f),
                                     lerp(from.blueF(), to.blueF(), f), lerp(from.alphaF(), to.alphaF(), f)));
        })
        .addCompleteCallBack(std::move(callback));
}

} // namespace slotkit
