/*
 * Starts several sequences together and finds the moment when all of them read complete. Start()
 * opens a new generation, starts the sequences and then calls check(); each sequence also calls
 * check() through the listener that add() gave it. The first check that finds them all complete
 * sets isComplete and runs the action, and later checks return early until the next Start().
 */
#include "slotkit/TweenSeqGroup.h"

#include <algorithm>

namespace slotkit {

struct TweenSeqGroup::State {
    std::vector<TweenSeq> tSqL;
    std::function<void()> complete;
    unsigned generation = 0;
    bool isComplete = false;
    // While Start() runs, a sequence that completes at once must not find the others' earlier state.
    bool starting = false;
};

TweenSeqGroup::TweenSeqGroup() : m_state(std::make_shared<State>()) {}

void TweenSeqGroup::add(TweenSeq sequence) {
    // The sequence holds the listener, so it holds the group only weakly.
    std::weak_ptr<State> group = m_state;
    sequence.addCompleteListener([group] {
        if (auto state = group.lock())
            check(state, state->generation);
    });
    m_state->tSqL.push_back(std::move(sequence));
}

void TweenSeqGroup::onComplete(std::function<void()> action) {
    m_state->complete = std::move(action);
}

bool TweenSeqGroup::isComplete() const {
    return m_state->isComplete;
}

void TweenSeqGroup::Start() {
    const std::shared_ptr<State> state = m_state;
    const unsigned generation = ++state->generation;
    state->isComplete = false;
    state->starting = true;
    // Iterates over a copy because a callback run by Start() may add a sequence, and growing tSqL
    // would invalidate the loop's iterators.
    const std::vector<TweenSeq> sequences = state->tSqL;
    for (TweenSeq sequence : sequences)
        sequence.Start();
    state->starting = false;
    // Catches sequences that completed inside the loop, whose own checks returned early on
    // starting. An empty group completes here too, as all_of is true for an empty range.
    check(state, generation);
}

void TweenSeqGroup::check(const std::shared_ptr<State>& state, unsigned generation) {
    if (state->starting || state->isComplete || state->generation != generation)
        return;
    const bool all =
        std::all_of(state->tSqL.begin(), state->tSqL.end(), [](const TweenSeq& s) { return s.isComplete(); });
    if (!all)
        return;
    state->isComplete = true;
    if (auto complete = state->complete)
        complete();
}

} // namespace slotkit
