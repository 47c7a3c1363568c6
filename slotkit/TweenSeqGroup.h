#pragma once

#include "slotkit/TweenSeq.h"

#include <functional>
#include <memory>
#include <vector>

namespace slotkit {

// Several sequences started together. Whenever one of them completes a run, the group checks whether every
// sequence reads isComplete(); the first time they all do, the group completes. A handle like TweenSeq.
class TweenSeqGroup {
public:
    TweenSeqGroup();

    void add(TweenSeq sequence);
    void Start();
    void onComplete(std::function<void()> action);
    bool isComplete() const;

private:
    struct State;
    static void check(const std::shared_ptr<State>& state, unsigned generation);

    std::shared_ptr<State> m_state;
};

} // namespace slotkit
