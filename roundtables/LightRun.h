#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RoutineHandle.h"

#include <QString>

#include <vector>

namespace engine {
class GameObject;
}

namespace roundtables {

// The ring of lights of the animal and car roulette tables: a light runs round from the first, one step at
// a time, and once it has gone round at least once it stops on the drawn position and stays lit for a while.
class LightRun : public engine::Cloneable<LightRun> {
public:
    // Seconds before the run starts, and of each step.
    float startDelay = 1.0f;
    float stepSeconds = 0.1f;
    // Seconds the stop stays lit, until the next round's betting.
    float holdSeconds = 3.5f;
    std::vector<engine::Ref<engine::GameObject>> lights;

    // Runs onto position ("1" is the first light); a position outside the ring is logged and runs nothing.
    void run(const QString& position);
    // Puts every light out.
    void clear();
    int currentIndex() const { return m_currentIndex; }
    bool stopped() const { return m_stopAtResult; }

protected:
    void declareFields(engine::FieldList& fields) override;

private:
    engine::Routine highlightSequence(int stopIndex);
    void show(int index);

    int m_currentIndex = -1;
    bool m_stopAtResult = false;
    engine::RoutineHandle m_run;
};

} // namespace roundtables
