#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"

#include <QColor>

namespace engine {
class Image;
}

namespace slots {

// Cycles a picture's colour while enabled: each step fades linearly over duration to the next colour, a
// bright random one (hue 0 to 1, saturation and value 0.6 to 1) or fixedTargetColor.
class AnimateColor : public engine::Cloneable<AnimateColor> {
public:
    // The picture on this object when left unset.
    engine::Ref<engine::Image> _image;
    bool useRandomColor = true;
    QColor fixedTargetColor = QColor(255, 0, 0);
    float duration = 1.0f;

    void StartColorAnimation();
    bool animating() const { return m_colorTween != 0; }

protected:
    void declareFields(engine::FieldList& fields) override;
    void onEnable() override;
    void onDisable() override;

private:
    QColor nextColor() const;
    void stopTween();

    int m_colorTween = 0;
};

} // namespace slots
