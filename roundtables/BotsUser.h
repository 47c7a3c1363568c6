#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

namespace roundtables {

// The view of one simulated player's seat: empty until betting opens, then occupied with a name and a
// picture; chips fly to and from its chip point.
class BotsUser : public engine::Cloneable<BotsUser> {
public:
    engine::Ref<engine::GameObject> UserCome;
    engine::Ref<engine::GameObject> NoUser;
    engine::Ref<engine::Text> BotName;
    engine::Ref<engine::Text> BotCoin;
    engine::Ref<engine::Image> ProfileImage;
    engine::Ref<engine::GameObject> chipPoint;

    void setOccupied(bool occupied);

protected:
    void declareFields(engine::FieldList& fields) override;
};

} // namespace roundtables
