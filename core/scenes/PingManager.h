#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"

#include <QString>

namespace engine {
class Text;
}

namespace core {

// The latency label of a screen; it is kept hidden.
class PingManager : public engine::Cloneable<PingManager> {
public:
    QString pingTarget;
    engine::Ref<engine::Text> pingText;
    float pingInterval = 2.0f;

protected:
    void declareFields(engine::FieldList& fields) override;
    void onEnable() override;
};

} // namespace core
