#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"

#include <QString>

namespace engine {
class Image;
class Slider;
class Text;
} // namespace engine

namespace cardtables {

class TPSocketManager;

// A seat's timer on the reduced teen patti table: while its seat has the turn it shows the server's seconds
// and a slider filling as they run out, and a ring around the seat that runs down with them in green, yellow
// then red; otherwise it hides them.
class TPChaalSlider : public engine::Cloneable<TPChaalSlider> {
public:
    // The fill for the seconds left: (totalTime - left) / totalTime, clamped to 0..1.
    float sliderValue(int secondsLeft) const;

    engine::Ref<engine::Slider> slider;
    float totalTime = 30.0f;
    int timer = 0;
    bool ischaal = false;
    engine::Ref<TPSocketManager> obj;
    QString id;
    engine::Ref<engine::Text> timertext;
    engine::Ref<engine::Image> ring;

protected:
    void declareFields(engine::FieldList& fields) override;
    void onEnable() override { show(); }
    void onDisable() override;
    void update() override;

private:
    // Slider, seconds and ring shown exactly while the seat has the turn.
    void show();
};

} // namespace cardtables
