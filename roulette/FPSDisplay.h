#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace roulette {

// The smoothed frame time and rate on a small info line: "16.7 ms (60 fps)", written a few times a second
// (a figure that changes every frame cannot be read, and would repaint its line on every frame).
class FPSDisplay : public engine::Cloneable<FPSDisplay> {
public:
    engine::Ref<engine::Text> text;

    static constexpr float RefreshSeconds = 0.25f;

    static QString line(float frameSeconds);

protected:
    void declareFields(engine::FieldList& fields) override;
    void update() override;

private:
    float m_deltaTime = 0.0f;
    float m_sinceShown = RefreshSeconds;
};

} // namespace roulette
