/*
 * Runs callback-style steps side by side and reports once when the last has finished, counting
 * ended steps in a State that the callbacks keep alive.
 */
#include "slotkit/ParallelTween.h"

namespace slotkit {

struct ParallelTween::State {
    std::vector<Step> seqL;
    int count = 0;
    int ended = 0;
    // Each start has its own number, so callbacks of an earlier start are not counted.
    unsigned generation = 0;
};

ParallelTween::ParallelTween() : m_state(std::make_shared<State>()) {}

void ParallelTween::add(Step step) {
    m_state->seqL.push_back(std::move(step));
}

void ParallelTween::Start(std::function<void()> completeAction) {
    const std::shared_ptr<State> state = m_state;
    const unsigned generation = ++state->generation;
    // Set before any step runs, because a step may call back at once; the completion can then run
    // inside Start().
    state->count = int(state->seqL.size());
    state->ended = 0;
    if (state->count == 0) {
        if (completeAction)
            completeAction();
        return;
    }
    // A copy, so a step that calls add() cannot upset the loop; the added step waits for the next
    // Start().
    const std::vector<Step> steps = state->seqL;
    for (const Step& step : steps) {
        // One flag per step: a step that calls back twice counts once.
        auto called = std::make_shared<bool>(false);
        step([state, generation, called, completeAction] {
            if (*called || state->generation != generation)
                return;
            *called = true;
            if (++state->ended == state->count && completeAction)
                completeAction();
        });
    }
}

} // namespace slotkit
