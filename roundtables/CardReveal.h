#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RoutineHandle.h"

#include <QStringList>

#include <vector>

namespace engine {
class GameObject;
class Image;
} // namespace engine

namespace roundtables {

// The face-down cards of a table that draws into fixed places: at a round end they turn to the drawn
// cards, stay up while the round settles and turn back.
class CardReveal : public engine::Cloneable<CardReveal> {
public:
    // While the stop-bet banner shows.
    static constexpr float waitSeconds = 2.0f;
    static constexpr float turnSeconds = 0.8f;
    static constexpr float holdSeconds = 6.0f;

    // The places, in the order the draw lists its cards.
    std::vector<engine::Ref<engine::Image>> cards;
    // The card pictures, each named by its lower-case code.
    engine::Ref<engine::GameObject> allcards;

    // Turns the places to these card codes; a code without a picture leaves its place face down, a place
    // beyond the codes is hidden until the cards turn back.
    void present(const QStringList& codes);
    // The codes shown face up, empty while face down.
    QStringList shown() const { return m_shown; }

protected:
    void declareFields(engine::FieldList& fields) override;

private:
    engine::Routine reveal(QStringList codes);

    QStringList m_shown;
    engine::RoutineHandle m_reveal;
};

} // namespace roundtables
