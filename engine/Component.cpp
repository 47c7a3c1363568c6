/*
 * Delivers awake, onEnable and onDisable to a component, each through guardedCall(). setEnabled()
 * reacts to the component's own switch, while deliverActivation() and deliverDeactivation() act
 * without changing it. They share m_enableDelivered, which keeps onEnable and onDisable
 * alternating however often they are called.
 */
#include "engine/Component.h"

#include "engine/Engine.h"
#include "engine/GuardedCall.h"

Component::~Component() {
    // The engine is asked only while it exists, so a component may outlive it.
    if (m_slot >= 0 && Engine::exists())
        Engine::instance().unregisterComponent(this);
}

Transform* Component::transform() const {
    return m_gameObject->transform();
}

RectTransform* Component::rectTransform() const {
    return m_gameObject->rectTransform();
}

bool Component::isActiveAndEnabled() const {
    return m_enabled && m_gameObject->activeInHierarchy();
}

void Component::remapReferences(const ObjectMap&) {}

void Component::onApplicationPause(bool) {}

void Component::setEnabled(bool enabled) {
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    // Before awake only the flag is stored; deliverActivation() reads it later and sends onEnable
    // after awake.
    if (!m_awoken || m_destroyPending)
        return;
    if (enabled && !m_enableDelivered && m_gameObject->isLive()) {
        // Set before the call, so an onEnable() that disables its own component still gets the
        // matching onDisable().
        m_enableDelivered = true;
        guardedCall("onEnable", m_gameObject, [this] { onEnable(); });
    } else if (!enabled && m_enableDelivered) {
        m_enableDelivered = false;
        guardedCall("onDisable", m_gameObject, [this] { onDisable(); });
    }
}

void Component::deliverActivation() {
    if (m_destroyPending)
        return;
    if (!m_awoken) {
        m_awoken = true;
        guardedCall("awake", m_gameObject, [this] { awake(); });
    }
    // The state is read afresh here, because awake() may have disabled the component or marked it
    // for destruction.
    if (m_enabled && !m_enableDelivered && !m_destroyPending && m_gameObject->isLive()) {
        m_enableDelivered = true;
        guardedCall("onEnable", m_gameObject, [this] { onEnable(); });
    }
}

void Component::deliverDeactivation() {
    if (m_enableDelivered) {
        m_enableDelivered = false;
        guardedCall("onDisable", m_gameObject, [this] { onDisable(); });
    }
}

bool Component::receivesFrameCalls() const {
    return m_started && m_enabled && !m_destroyPending && m_gameObject->isLive();
}
