#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RoutineHandle.h"

#include <QString>

#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace crash {

// The wheel of the ten digits that shows a round's result: it waits while betting closes, spins, stops on
// the result digit with its caption (the digit, its colours, big or small) and goes idle again.
class ColourWheel : public engine::Cloneable<ColourWheel> {
public:
    static constexpr float closeSeconds = 2.0f;
    static constexpr float spinSeconds = 2.0f;
    static constexpr float holdSeconds = 4.0f;

    // One marker per digit, indexed by the digit; the lit one is where the wheel points.
    std::vector<engine::Ref<engine::GameObject>> winHighlight;
    engine::Ref<engine::Text> resultText;

    // Presents a result text; one that holds no digit is logged and shows nothing.
    void present(const QString& winning);
    // The digit the wheel stops on, -1 when idle.
    int winning() const { return m_winning; }

protected:
    void declareFields(engine::FieldList& fields) override;

private:
    engine::Routine wheelWinAnim(int digit);
    void point(int digit);

    int m_winning = -1;
    bool m_spinning = false;
    engine::RoutineHandle m_presentation;
};

} // namespace crash
