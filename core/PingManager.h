#pragma once

#include "engine/Cloneable.h"
#include "engine/Ref.h"

#include <QString>

class Text;

// The latency label of a screen; it is kept hidden.
class PingManager : public Cloneable<PingManager> {
public:
    QString pingTarget;
    Ref<Text> pingText;
    float pingInterval = 2.0f;

protected:
    void declareFields(FieldList& fields) override;
    void onEnable() override;
};
