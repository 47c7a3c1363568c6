#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RoutineHandle.h"

#include <QStringList>

namespace engine {
class GameObject;
class Sprite;
} // namespace engine

namespace roundtables {

class CardsAnimate;

// The three reels of andar bahar plus: the joker's reel spins when a round's joker shows, the andar and
// bahar reels land on the drawn cards one after the other at the round end, while the dealer deals.
class AndarBaharPlusReels : public engine::Cloneable<AndarBaharPlusReels> {
public:
    engine::Ref<CardsAnimate> middle_card;
    engine::Ref<CardsAnimate> andar_animate_card;
    engine::Ref<CardsAnimate> bahar_animate_card;
    engine::Ref<engine::GameObject> modelAnimation;
    // The card pictures, each named by its lower-case code.
    engine::Ref<engine::GameObject> allcards;

    void showJoker(const QString& card);
    // The andar reel lands on the second-to-last card, the bahar reel on the last.
    void showDraw(const QStringList& cards);

protected:
    void declareFields(engine::FieldList& fields) override;

private:
    engine::Routine animateCards(QString andar, QString bahar);
    engine::Sprite face(const QString& card) const;

    engine::RoutineHandle m_deal;
};

} // namespace roundtables
