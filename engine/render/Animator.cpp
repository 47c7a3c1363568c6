/*
 * Runs a named state machine on a per-frame clock. play() and the transitions tested in update()
 * both go through enter(), which changes the current state, its clock and the history together
 * before telling the listeners. Parameters of all types share one map, and conditions read them as
 * floats through number(), so bools, triggers and numbers meet the same comparisons. An update()
 * either takes one transition or advances the clock, which may then carry a finished state on to
 * its next one.
 */
#include "engine/render/Animator.h"

#include "engine/Log.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/Time.h"

#include <cmath>

namespace engine {

void Animator::addState(const QString& name, float length, bool loop, const QString& next) {
    // A negative length becomes 0, and adding a name again replaces the earlier state.
    m_states[name] = State{std::max(0.0f, length), loop, next};
}

bool Animator::hasState(const QString& name) const {
    return m_states.contains(name);
}

void Animator::addTransition(const QString& from, const QString& to,
                             const std::vector<Condition>& conditions) {
    // The order of adding is the priority, since update() takes the first transition that fits.
    m_transitions.push_back({from, to, conditions});
}

void Animator::play(const QString& state, float normalizedTime) {
    if (!m_states.empty() && !m_states.contains(state)) {
        qCWarning(lcEngine).noquote() << "Animator of" << gameObject()->path() << "has no state" << state;
        return;
    }
    enter(state, normalizedTime);
}

float Animator::normalizedTime() const {
    const auto it = m_states.find(m_current);
    if (it == m_states.end() || it->second.length <= 0.0f)
        return 0.0f;
    return m_time / it->second.length;
}

void Animator::setBool(const QString& name, bool value) {
    m_parameters[name] = value;
}

bool Animator::getBool(const QString& name) const {
    const auto it = m_parameters.find(name);
    // The type test must come before std::get, which would throw for a parameter last set as an
    // int or float; such a parameter reads as false.
    return it != m_parameters.end() && std::holds_alternative<bool>(it->second) && std::get<bool>(it->second);
}

void Animator::setInteger(const QString& name, int value) {
    m_parameters[name] = value;
}

int Animator::getInteger(const QString& name) const {
    // Goes through number(), so a float parameter of 2.6 reads as 3 and a true bool as 1.
    return int(std::lround(number(name)));
}

void Animator::setFloat(const QString& name, float value) {
    m_parameters[name] = value;
}

float Animator::getFloat(const QString& name) const {
    return number(name);
}

void Animator::setTrigger(const QString& name) {
    // The name stays in this set after the trigger is consumed; it only marks the parameter as a
    // trigger, while the value in m_parameters says whether it is set.
    m_triggers.insert(name);
    m_parameters[name] = true;
}

void Animator::resetTrigger(const QString& name) {
    m_parameters[name] = false;
}

float Animator::number(const QString& name) const {
    const auto it = m_parameters.find(name);
    if (it == m_parameters.end())
        return 0.0f;
    return std::visit([](auto value) { return float(value); }, it->second);
}

bool Animator::holds(const Condition& condition) const {
    // A parameter that was never set counts as 0, so IfNot holds for it.
    const float value = number(condition.parameter);
    switch (condition.mode) {
    case Condition::Mode::If:
        return value != 0.0f;
    case Condition::Mode::IfNot:
        return value == 0.0f;
    case Condition::Mode::Greater:
        return value > condition.threshold;
    case Condition::Mode::Less:
        return value < condition.threshold;
    case Condition::Mode::Equals:
        return value == condition.threshold;
    case Condition::Mode::NotEqual:
        return value != condition.threshold;
    }
    return false;
}

void Animator::enter(const QString& state, float normalizedTime) {
    m_current = state;
    const auto it = m_states.find(state);
    // Starting at 0.5 in a state of 2 seconds sets the clock to 1 second. Values above 1 are not
    // capped.
    m_time = it == m_states.end() ? 0.0f : std::max(0.0f, normalizedTime) * it->second.length;
    m_history.push_back(state);
    // Listeners run last, so they already see the new state, its time and its history entry.
    onStateEntered.invoke(state);
}

void Animator::update() {
    for (const Transition& transition : m_transitions) {
        if (!transition.from.isEmpty() && transition.from != m_current)
            continue;
        // Without this, a transition from any state would re-enter its own target on each frame
        // its conditions hold. One that names its from state may still lead back to itself.
        if (transition.from.isEmpty() && transition.to == m_current)
            continue;
        bool all = true;
        for (const Condition& condition : transition.conditions)
            all = all && holds(condition);
        if (!all)
            continue;
        // Triggers are consumed only once all conditions hold, so a failed transition leaves them
        // set. Doing it before enter() keeps a trigger that a listener sets again.
        for (const Condition& condition : transition.conditions)
            if (m_triggers.contains(condition.parameter))
                m_parameters[condition.parameter] = false;
        enter(transition.to, 0.0f);
        return;
    }
    const auto it = m_states.find(m_current);
    if (it == m_states.end())
        return;
    m_time += Time::deltaTime() * m_speed;
    // With a length of 0.5, a clock of 0.49995 already counts as finished. Any overshoot is
    // dropped, because the next state starts at 0.
    const State& state = it->second;
    // Frame times add up to slightly less than their decimal sum.
    if (!state.loop && !state.next.isEmpty() && m_time + 1e-4f >= state.length)
        enter(state.next, 0.0f);
}

void Animator::declareFields(FieldList& fields) {
    fields.value("state", m_current);
    fields.value("history", m_history);
}

} // namespace engine
