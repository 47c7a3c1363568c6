#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RoutineHandle.h"

#include <QStringList>

#include <vector>

namespace engine {
class GameObject;
}

namespace roundtables {

class DiceController;

// The jhandi munda table's six dice: while betting they rest in the bowl, each on a face of its own; once
// betting has closed they tumble there, then each goes to the next free slot of its face's row and shows its
// face; a while later they go home to rest again.
class JhandiMundaDice : public engine::Cloneable<JhandiMundaDice> {
public:
    static constexpr float closeSeconds = 2.0f;
    static constexpr float tumbleSeconds = 1.0f;
    static constexpr float moveSeconds = 1.0f;
    static constexpr float holdSeconds = 6.0f;

    std::vector<engine::Ref<DiceController>> dice;
    // Per face (1 first), the row whose children are its slots, filled in order.
    std::vector<engine::Ref<engine::GameObject>> rows;
    // What a die shows while it tumbles.
    engine::Sprite tumbling;

    // Rolls the dice onto faces ("1" to "6", one per die, in order); a face outside that range leaves its
    // die in the bowl (logged).
    void present(const QStringList& faces);
    // Per face (1 first), how many dice lie in its row.
    std::vector<int> rowCounts() const;

protected:
    void declareFields(engine::FieldList& fields) override;
    void start() override;

private:
    engine::Routine cardanim(QStringList faces);
    void sendHome();

    engine::RoutineHandle m_roll;
};

} // namespace roundtables
