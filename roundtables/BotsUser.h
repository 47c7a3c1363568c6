#pragma once

#include "core/pictures/SeatPicture.h"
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
    // The seat's picture from the picture cache at url (empty: none), in ProfileImage's circle; asked for
    // on every status, downloaded once.
    void showPicture(const QString& url);

    // What ProfileImage shows until the picture comes, and when it cannot.
    core::SeatPicture picture;

protected:
    void declareFields(engine::FieldList& fields) override;
};

} // namespace roundtables
