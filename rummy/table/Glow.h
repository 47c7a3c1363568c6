#pragma once

#include "engine/scene/Cloneable.h"

#include <QVector2D>

namespace rummy {

// A pulsing highlight: while its object is shown it grows to scaleMax and shrinks back to scaleMin, over
// and over, each way in duration seconds with an in-out sine ease.
class Glow : public engine::Cloneable<Glow> {
public:
    QVector2D scaleMin{0.6f, 0.6f};
    QVector2D scaleMax{0.75f, 0.75f};
    float duration = 0.5f;

protected:
    void declareFields(engine::FieldList& fields) override;
    void onEnable() override;
    void onDisable() override;
};

} // namespace rummy
