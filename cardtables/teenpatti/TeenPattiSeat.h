#pragma once

#include "cardtables/teenpatti/TeenPattiRecords.h"
#include "core/pictures/SeatPicture.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"

#include <array>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace rummy {
class ChaalSlider;
}

namespace cardtables {

// One seat of the teen patti table: who sits there with their picture, the three cards, the role markers and
// the turn timer.
class TeenPattiSeat : public engine::Cloneable<TeenPattiSeat> {
public:
    void showEmpty();
    // The row's player; the picture comes from the picture cache, asked for on every row and downloaded
    // once.
    void showUser(const TPUserData& row);
    // A picture at hand (the user's own, cached), cut to the seat's circle.
    void showPicture(const engine::Sprite& sprite);
    void showBalance(engine::Money wallet);
    // Playing, packed (greyed) or waiting, with the blind or seen marker while the blind shows.
    void showRole(const TPGameUser* player, bool showBlind);
    // Greys the seat's frame and cards, as for a packed player or the losing side of a show.
    void setGreyed(bool greyed);
    void showCardBacks();
    // A card face up; a card the server left without a code keeps what it shows.
    void showCard(size_t index, const QString& code);
    void showCards(const QString& card1, const QString& card2, const QString& card3);
    void showBadge(const QString& badge);
    // The user's own cards, once seen, glide up to their seen spots and grow (a seat without those spots
    // keeps its cards where they are).
    void raiseSeenCards();
    // The cards back on their dealt places at their dealt size.
    void settleCards();

    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> walletText;
    engine::Ref<engine::Image> frame;
    // The player's picture, inside the frame's circle.
    engine::Ref<engine::Image> picture;
    engine::Ref<engine::GameObject> emptyMark;
    engine::Ref<engine::GameObject> packedMark;
    engine::Ref<engine::GameObject> waitingMark;
    engine::Ref<engine::GameObject> blindMark;
    engine::Ref<engine::GameObject> seenMark;
    engine::Ref<engine::GameObject> winnerMark;
    engine::Ref<engine::Text> badge;
    std::array<engine::Ref<engine::Image>, 3> cards;
    // Where the dealt cards come to rest.
    std::array<engine::Ref<engine::GameObject>, 3> slots;
    // Where seen cards rest, on the user's own seat.
    std::array<engine::Ref<engine::GameObject>, 3> seenSlots;
    // The seat's chips start their flights under this.
    engine::Ref<engine::GameObject> chips;
    engine::Ref<rummy::ChaalSlider> timer;
    // The plate under the name and balance, shown while someone sits here.
    engine::Ref<engine::GameObject> plate;

protected:
    void declareFields(engine::FieldList& fields) override;

private:
    engine::Routine hideBadge();

    core::SeatPicture m_picture;
    // The name the placeholder's initials are of.
    QString m_placeholderName;
};

} // namespace cardtables
