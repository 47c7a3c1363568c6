#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace slotkit {

class TweenSeqGroup;

// Steps run one after another: each step gets a "continue" callback that it calls when done. A TweenSeq is
// a handle: copies share one sequence, and a running sequence stays alive until its last step has called
// back, even when every handle is gone. A step that holds a handle to its own sequence keeps it alive
// until Break() or Clear().
class TweenSeq {
public:
    using Continue = std::function<void()>;
    using Step = std::function<void(Continue callBack)>;

    TweenSeq();

    // Returns the step's id, for Remove().
    int add(Step step);
    void remove(int stepId);
    void clear();
    // Runs after the last step of a run that was not broken.
    void onComplete(std::function<void()> action);

    // Runs the steps once; an empty sequence completes at once.
    void Start();
    // Runs the steps again and again until Break().
    void startCycle();
    // Empties the sequence and marks it complete; a step still running finishes, nothing follows it and the
    // completion action does not run.
    void Break();
    bool isComplete() const;

private:
    friend class TweenSeqGroup;
    struct State;

    // Called when a run completes, before the completion action (the group uses it).
    void addCompleteListener(std::function<void()> listener);
    static void run(const std::shared_ptr<State>& state, bool cycle);
    static void beginRound(const std::shared_ptr<State>& state, unsigned generation);
    static void runStep(const std::shared_ptr<State>& state, std::size_t index, unsigned generation);
    static void finish(const std::shared_ptr<State>& state, unsigned generation);

    std::shared_ptr<State> m_state;
};

} // namespace slotkit
