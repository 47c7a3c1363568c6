#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace slots {

// The pulse of a winning symbol: its picture scales to 1.2 and back, endlessly, until stopped.
class SymbolAnimation : public engine::Cloneable<SymbolAnimation> {
public:
    void startAnimation();
    void stopAnimation();
    bool pulsing() const { return m_tweenId != 0; }

    engine::Ref<engine::Transform> MyTransform;

protected:
    void declareFields(engine::FieldList& fields) override;
    void onDestroy() override;

private:
    void setScale(float scale);

    int m_tweenId{0};
};

} // namespace slots
