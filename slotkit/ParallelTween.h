#pragma once

#include "slotkit/TweenSeq.h"

#include <functional>
#include <memory>
#include <vector>

namespace slotkit {

// Steps started side by side; the completion runs once every step has called its "continue" callback.
// A handle like TweenSeq: copies share one set of steps.
class ParallelTween {
public:
    using Step = TweenSeq::Step;

    ParallelTween();

    void add(Step step);
    // Starts every step in order; with no steps, completeAction runs at once.
    void Start(std::function<void()> completeAction);

private:
    struct State;
    std::shared_ptr<State> m_state;
};

} // namespace slotkit
