#pragma once

#include "core/pictures/SeatPicture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"

#include <QString>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace rummy {

class ChaalSlider;
struct TableUser;

// One seat at the table: the player's name, balance and picture, the dropped and waiting marks, and the
// seat's turn timer (whose id is the seated user's).
class TableSeat : public engine::Cloneable<TableSeat> {
public:
    // An empty seat: no player, its timer off.
    void showEmpty();
    // The player's row; the picture comes from the picture cache, asked for on every row and downloaded
    // once.
    void showUser(const TableUser& user);
    void setPacked(bool packed);
    void setWaiting(bool waiting);
    // A picture at hand (the user's own, cached), cut to the seat's circle.
    void showPicture(const engine::Sprite& sprite);

    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> walletText;
    engine::Ref<engine::Image> picture;
    engine::Ref<engine::GameObject> packedMark;
    engine::Ref<engine::GameObject> waitingMark;
    engine::Ref<ChaalSlider> timer;
    // The plate under the name and balance, shown while someone sits here.
    engine::Ref<engine::GameObject> plate;
    // The disc around the picture, shown while someone sits here.
    engine::Ref<engine::GameObject> frame;

protected:
    void declareFields(engine::FieldList& fields) override;

private:
    core::SeatPicture m_picture;
    // The name the placeholder's initials are of.
    QString m_placeholderName;
};

} // namespace rummy
