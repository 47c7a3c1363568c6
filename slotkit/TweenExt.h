#pragma once

#include "slotkit/SimpleTweenObject.h"

#include <QColor>

#include <functional>

namespace slotkit {

// Small tweens built on SimpleTween.
class TweenExt {
public:
    // Calls callback after delay seconds of game time (a value tween 0 to 1 on object).
    static SimpleTweenObject& delayAction(engine::GameObject* object, float delay,
                                          std::function<void()> callback);
    // After delayTime, reports the colour from start to end over tweenTime, then calls callback.
    static SimpleTweenObject& tweenColor(engine::GameObject* object, const QColor& start, const QColor& end,
                                         float tweenTime, float delayTime,
                                         std::function<void(QColor)> onUpdate,
                                         std::function<void()> callback);
};

} // namespace slotkit
