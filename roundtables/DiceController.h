#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <QVector3D>

#include <vector>

namespace engine {
class GameObject;
}

namespace roundtables {

// One die of the jhandi munda table: it shows one of its six faces and goes home (under its parent, at its
// place there) whenever it becomes active or is sent back.
class DiceController : public engine::Cloneable<DiceController> {
public:
    // The die's home: its place under its home parent.
    QVector3D startpos;
    engine::Ref<engine::GameObject> myparent;
    // The picture of each face, face 1 first.
    std::vector<engine::Sprite> diceFaces;

    void setOriginalPosition();
    // Shows face side (1 to 6); any other side is logged and changes nothing.
    void setDiceSide(int side);
    int side() const { return m_side; }

protected:
    void declareFields(engine::FieldList& fields) override;
    void onEnable() override;

private:
    int m_side = 0;
};

} // namespace roundtables
