#pragma once

namespace core {

// The pace of the scene loader's progress slider. The shown progress is not the load's own: it climbs in
// 25 steps of 0.04 spread over an estimate of the load time (0.25 s at first), and the estimate adapts to
// the load once half of it has passed: 10 % longer per step while the load is below half done (up to 5 s),
// 10 % shorter while it is past half (down to 0.2 s).
class LoadPacer {
public:
    static constexpr float startEstimate = 0.25f;
    static constexpr float minEstimate = 0.2f;
    static constexpr float maxEstimate = 5.0f;
    static constexpr int steps = 25;
    static constexpr float stepSize = 0.04f;

    float progress() const { return m_progress; }
    float estimate() const { return m_estimate; }
    // Game seconds counted so far.
    double measured() const { return m_measured; }

    // The progress is full and the load is (nearly) ready: the loader's final wait begins.
    bool finished(float fraction) const { return m_progress >= 0.99f && fraction >= 0.9f; }
    // One step, elapsed game seconds after the previous one, with the load's completed fraction: advances the
    // progress and adapts the estimate. Returns the seconds to wait before the next step.
    float step(double elapsed, float fraction);

private:
    float m_progress = 0.0f;
    float m_estimate = startEstimate;
    double m_measured = 0.0;
};

} // namespace core
