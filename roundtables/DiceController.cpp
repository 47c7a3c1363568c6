/*
 * Holds one die's face and its home place. Becoming active sends it home through
 * setOriginalPosition, which leaves the face as it was; setDiceSide changes the face and
 * straightens the die where it lies.
 */
#include "roundtables/DiceController.h"

#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "roundtables/Log.h"

namespace roundtables {

void DiceController::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("myparent", myparent);
    fields.value("side", m_side);
}

void DiceController::onEnable() {
    setOriginalPosition();
}

// The parent is set first because startpos is measured in the parent's space.
void DiceController::setOriginalPosition() {
    if (myparent)
        gameObject()->setParent(myparent.get(), false);
    transform()->setLocalPosition(startpos);
    transform()->setLocalRotation(QQuaternion());
}

void DiceController::setDiceSide(int side) {
    // The side must also have a picture in diceFaces, or the index below would run past its end.
    if (side < 1 || side > 6 || side > int(diceFaces.size())) {
        qCWarning(lcRoundtables) << "Invalid dice side! Please enter a number between 1 and 6.";
        return;
    }
    m_side = side;
    transform()->setLocalRotation(QQuaternion());
    if (auto* face = gameObject()->getComponent<engine::Image>())
        face->setSprite(diceFaces[side - 1]);
}

} // namespace roundtables
