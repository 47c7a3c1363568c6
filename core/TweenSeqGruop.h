#pragma once

#include "core/TweenSeq.h"

#include <functional>
#include <memory>
#include <vector>

namespace Torvik {

// Several sequences started together. Whenever one of them completes a run, the group checks whether every
// sequence reads IsComplete(); the first time they all do, the group completes. A handle like TweenSeq.
class TweenSeqGruop {
public:
    TweenSeqGruop();

    void Add(TweenSeq sequence);
    void Start();
    void OnComplete(std::function<void()> action);
    bool IsComplete() const;

private:
    struct State;
    static void check(const std::shared_ptr<State>& state, unsigned generation);

    std::shared_ptr<State> m_state;
};

} // namespace Torvik
