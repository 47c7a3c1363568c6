/*
 * Switches a simulated player's seat between its occupied and empty views and hands its picture to
 * SeatPicture.
 */
#include "roundtables/BotsUser.h"

#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace roundtables {

// The two views are set to opposite states; each is tested first, so a seat with one of them unset
// still switches the other.
void BotsUser::setOccupied(bool occupied) {
    if (UserCome)
        UserCome->setActive(occupied);
    if (NoUser)
        NoUser->setActive(!occupied);
}

void BotsUser::showPicture(const QString& url) {
    picture.show(this, ProfileImage.get(), url);
}

void BotsUser::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("UserCome", UserCome);
    fields.ref("NoUser", NoUser);
    fields.ref("BotName", BotName);
    fields.ref("BotCoin", BotCoin);
    fields.ref("ProfileImage", ProfileImage);
    fields.ref("chipPoint", chipPoint);
}

} // namespace roundtables
