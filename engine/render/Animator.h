#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Listeners.h"

#include <QString>
#include <QStringList>

#include <map>
#include <set>
#include <variant>
#include <vector>

namespace engine {

// A state machine standing in for animation clips: named states with a length, parameters (bool, int,
// float, trigger) and transitions on them. Scene builders give states their motion by listening to
// onStateEntered (starting a tween, showing a picture); game code plays states and sets parameters. Every
// state entered is recorded in history(), for tests and the tree dump.
//
// Each frame, while enabled, time runs at speed: the first transition from the current state (or from any
// state) whose conditions all hold is taken (consuming the triggers it tests); a state that does not loop
// moves on to its next state, if any, when its length has run.
class Animator : public Cloneable<Animator> {
public:
    struct Condition {
        enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
        QString parameter;
        Mode mode = Mode::If;
        float threshold = 0.0f;
    };

    // length: seconds (0: instant). next: the state that follows a non-looping state (empty: stay).
    void addState(const QString& name, float length = 0.0f, bool loop = false, const QString& next = {});
    bool hasState(const QString& name) const;
    // from empty: from any state.
    void addTransition(const QString& from, const QString& to, const std::vector<Condition>& conditions);

    // Enters state at normalizedTime (0 to 1 of its length). An unknown state is refused with a warning when
    // states were declared; without declared states any name is taken.
    void play(const QString& state, float normalizedTime = 0.0f);
    const QString& currentState() const { return m_current; }
    // Time in the current state over its length (0 for instant states); grows past 1 while looping.
    float normalizedTime() const;
    // The states entered, oldest first.
    const QStringList& history() const { return m_history; }
    void clearHistory() { m_history.clear(); }

    float speed() const { return m_speed; }
    void setSpeed(float speed) { m_speed = speed; }

    void setBool(const QString& name, bool value);
    bool getBool(const QString& name) const;
    void setInteger(const QString& name, int value);
    int getInteger(const QString& name) const;
    void setFloat(const QString& name, float value);
    float getFloat(const QString& name) const;
    // Set until a transition consumes it or resetTrigger().
    void setTrigger(const QString& name);
    void resetTrigger(const QString& name);

    Listeners<const QString&> onStateEntered;

protected:
    void declareFields(FieldList& fields) override;
    void update() override;

private:
    struct State {
        float length = 0.0f;
        bool loop = false;
        QString next;
    };
    struct Transition {
        QString from;
        QString to;
        std::vector<Condition> conditions;
    };
    using Value = std::variant<bool, int, float>;

    void enter(const QString& state, float normalizedTime);
    bool holds(const Condition& condition) const;
    float number(const QString& name) const;

    std::map<QString, State> m_states;
    std::vector<Transition> m_transitions;
    std::map<QString, Value> m_parameters;
    // Parameters set as triggers: transitions consume them.
    std::set<QString> m_triggers;
    QString m_current;
    float m_time = 0.0f;
    float m_speed = 1.0f;
    QStringList m_history;
};

} // namespace engine
