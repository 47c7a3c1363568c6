#include "slotkit/TweenSeq.h"

#include "engine/scene/Engine.h"

#include <algorithm>

namespace slotkit {

struct TweenSeq::State {
    struct Entry {
        int id = 0;
        Step step;
    };
    std::vector<Entry> seqL;
    std::function<void()> complete;
    std::vector<std::function<void()>> listeners;
    int nextStepId = 1;
    // Each run has its own number, so the callbacks of a broken or restarted run do nothing.
    unsigned generation = 0;
    bool cycle = false;
    bool breakSeq = false;
    bool isComplete = false;
    // Set while a run is being started, to notice a cycle whose steps all called back at once.
    bool starting = false;
};

TweenSeq::TweenSeq() : m_state(std::make_shared<State>()) {}

int TweenSeq::add(Step step) {
    const int id = m_state->nextStepId++;
    m_state->seqL.push_back({id, std::move(step)});
    return id;
}

void TweenSeq::remove(int stepId) {
    std::erase_if(m_state->seqL, [stepId](const State::Entry& e) { return e.id == stepId; });
}

void TweenSeq::clear() {
    m_state->seqL.clear();
}

void TweenSeq::onComplete(std::function<void()> action) {
    m_state->complete = std::move(action);
}

void TweenSeq::addCompleteListener(std::function<void()> listener) {
    m_state->listeners.push_back(std::move(listener));
}

bool TweenSeq::isComplete() const {
    return m_state->isComplete;
}

void TweenSeq::Start() {
    run(m_state, false);
}

void TweenSeq::startCycle() {
    run(m_state, true);
}

void TweenSeq::Break() {
    m_state->breakSeq = true;
    ++m_state->generation;
    m_state->seqL.clear();
    m_state->isComplete = true;
}

void TweenSeq::run(const std::shared_ptr<State>& state, bool cycle) {
    state->breakSeq = false;
    state->isComplete = false;
    state->cycle = cycle;
    beginRound(state, ++state->generation);
}

void TweenSeq::beginRound(const std::shared_ptr<State>& state, unsigned generation) {
    state->starting = true;
    runStep(state, 0, generation);
    state->starting = false;
}

void TweenSeq::runStep(const std::shared_ptr<State>& state, std::size_t index, unsigned generation) {
    if (state->generation != generation || state->breakSeq)
        return;
    if (index >= state->seqL.size()) {
        finish(state, generation);
        return;
    }
    // Copied: the step may change the sequence.
    const Step step = state->seqL[index].step;
    auto called = std::make_shared<bool>(false);
    step([state, index, generation, called] {
        if (*called)
            return;
        *called = true;
        runStep(state, index + 1, generation);
    });
}

void TweenSeq::finish(const std::shared_ptr<State>& state, unsigned generation) {
    if (state->cycle && !state->seqL.empty()) {
        if (!state->starting) {
            beginRound(state, generation);
            return;
        }
        // Every step of this round called back at once: begin the next round in the next frame instead of
        // recursing.
        engine::Engine::instance().post([state, generation] {
            if (state->generation == generation && !state->breakSeq)
                beginRound(state, generation);
        });
        return;
    }
    state->isComplete = true;
    const auto listeners = state->listeners;
    for (const auto& listener : listeners)
        listener();
    if (auto complete = state->complete)
        complete();
}

} // namespace slotkit
