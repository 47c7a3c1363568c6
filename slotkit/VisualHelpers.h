#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Listeners.h"

#include <QSizeF>
#include <QVector2D>
#include <QVector3D>

namespace slotkit {

// Moves its object by factor pixels for every pixel the screen differs from referenceSize, so a piece
// placed for the reference screen keeps its distance to an edge on others.
class AutoOffset : public engine::Cloneable<AutoOffset> {
public:
    QSizeF referenceSize{1280.0, 720.0};
    QVector2D factor;

    // The offset for a screen of the given size.
    QVector3D offsetFor(const QSizeF& screen) const;

protected:
    void start() override;
};

// Scales its object to the screen's aspect: on a screen narrower than referenceSize the whole scene
// shrinks so its width still fits; a wider one keeps the scale.
class SceneScaler : public engine::Cloneable<SceneScaler> {
public:
    QSizeF referenceSize{1280.0, 720.0};

    static float scaleFor(const QSizeF& reference, const QSizeF& screen);

protected:
    void declareFields(engine::FieldList& fields) override;
    void start() override;
    void update() override;

private:
    void apply();
    QSizeF m_applied;
    QVector3D m_baseScale{1.0f, 1.0f, 1.0f};
};

// Eases its object's scale towards targetScale, speed being the share of the way covered per second.
class LerpScale : public engine::Cloneable<LerpScale> {
public:
    QVector3D targetScale{1.0f, 1.0f, 1.0f};
    float speed = 5.0f;

protected:
    void update() override;
};

// Tells whether its object carries the canvas the scene's camera draws under. The engine draws every
// canvas over the cameras' world, so there is nothing more to assign.
class CanvasSetCam : public engine::Cloneable<CanvasSetCam> {
protected:
    void start() override;
};

// Scene hooks that show or hide the object they sit on.
class ActiveToggle : public engine::Cloneable<ActiveToggle> {
public:
    void SetActiveTrue();
    void SetActiveFalse();
};

// Keeps its object's root alive across scene changes.
class DontDestroyObj : public engine::Cloneable<DontDestroyObj> {
protected:
    void awake() override;
};

// The end of an animation, raised by whoever plays it, for the scene's listeners.
class AnimCallBack : public engine::Cloneable<AnimCallBack> {
public:
    engine::Listeners<> onAnimEnd;

    void AnimEnd() const { onAnimEnd.invoke(); }
};

} // namespace slotkit
