#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"

#include <QVector3D>

namespace cardtables {

// A text that turns into a chip: a second after it shows, its own animation stops and Object flies to
// targetPosition, shrinking to nothing on the way.
class TextAnimToCoin : public engine::Cloneable<TextAnimToCoin> {
public:
    static constexpr float shownFor = 1.0f;
    static constexpr float flightSeconds = 0.5f;

    QVector3D targetPosition;
    engine::Ref<engine::GameObject> Object;

protected:
    void declareFields(engine::FieldList& fields) override;
    void onEnable() override;

private:
    engine::Routine fly();
};

} // namespace cardtables
