#pragma once

#include "engine/scene/Cloneable.h"
#include "slotkit/TouchManager.h"

#include <QPointF>

namespace engine {
class GameObject;
}

namespace slotkit {

// A touch surface over the screen: each finger reaches the target of the widget under it (the event
// system's hit).
class TouchPad : public engine::Cloneable<TouchPad> {
protected:
    void update() override;
    virtual engine::GameObject* hit(const QPointF& screenPoint) const;

private:
    TouchManager m_manager;
};

// The same over the scene: each finger reaches the target of the collider the main camera sees under it.
class TouchPadS : public engine::Cloneable<TouchPadS, TouchPad> {
protected:
    engine::GameObject* hit(const QPointF& screenPoint) const override;
};

} // namespace slotkit
