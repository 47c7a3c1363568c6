/*
 * Keeps a component's lifecycle calls paired and in order. Enabling, activation and deactivation
 * all go through the awoken and enable-delivered flags, so onEnable() and onDisable() alternate
 * whichever path triggers them. Routines are handed to the engine's scheduler with the component
 * as owner.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Engine.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GuardedCall.h"
#include "engine/scene/RoutineScheduler.h"

namespace engine {

// A component may outlive the engine, and then has nothing to sign off from. A negative slot means
// it was never registered, as with an unattached copy.
Component::~Component() {
    if (!Engine::exists())
        return;
    Engine& engine = Engine::instance();
    engine.m_routines->stopAll(this);
    if (m_slot >= 0)
        engine.unregisterComponent(this);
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

void Component::remapReferences(const ObjectMap& copies) {
    FieldList fields(copies);
    declareFields(fields);
    onCopied(copies);
}

void Component::dumpFields(QJsonObject& state) const {
    FieldList fields(state);
    // The dump only reads the fields; declaring them needs them writable for the remap.
    const_cast<Component*>(this)->declareFields(fields);
}

void Component::declareFields(FieldList&) {}

void Component::onCopied(const ObjectMap&) {}

void Component::onApplicationPause(bool) {}

void Component::setEnabled(bool enabled) {
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    // Before awake() only the flag changes; deliverActivation() reads it later.
    if (!m_awoken || m_destroyPending)
        return;
    if (enabled && !m_enableDelivered && m_gameObject->isLive()) {
        // Set before the call, so that disabling from inside onEnable() still delivers
        // onDisable().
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
    // Everything is checked again because awake() may have disabled, deactivated or destroyed the
    // component, or toggled it and so already received onEnable().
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
    // Outside the check above, since a disabled component can still have running routines.
    stopAllRoutines();
}

RoutineHandle Component::startRoutine(Routine routine) {
    if (m_destroyPending || !m_gameObject->isLive()) {
        qCWarning(lcEngine).noquote() << "cannot start a routine on inactive" << m_gameObject->path();
        return {};
    }
    return Engine::instance().m_routines->start(this, std::move(routine));
}

void Component::stopRoutine(const RoutineHandle& handle) {
    Engine::instance().m_routines->stop(this, handle);
}

void Component::stopAllRoutines() {
    Engine::instance().m_routines->stopAll(this);
}

bool Component::receivesFrameCalls() const {
    return m_started && m_enabled && !m_destroyPending && m_gameObject->isLive();
}

} // namespace engine
