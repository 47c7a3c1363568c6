#pragma once

#include "engine/format/Money.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"

#include <QString>

namespace engine {
class Image;
class Text;
} // namespace engine
namespace rummy {
class ChaalSlider;
class TableSeat;
} // namespace rummy

namespace cardtables {

struct PokerGameDataTableUser;

// One seat of the poker table: the rummy seat view (name, balance, picture, turn timer) with the seat's
// bet so far, its two cards, and its in-game and winner markers.
class PokerSeat : public engine::Cloneable<PokerSeat> {
public:
    void showEmpty();
    void showUser(const PokerGameDataTableUser& row);
    void showBet(engine::Money amount);
    void clearBet();
    // The seat's two cards face up, or both hidden (scale 0) for empty codes.
    void showCards(const QString& card1, const QString& card2);
    // The faces on the cards as they are, shown or still to be dealt.
    void showFaces(const QString& card1, const QString& card2);
    void setInGame(bool inGame);
    void setWinner(bool winner);
    // The seated user's id, empty for an empty seat.
    QString userId() const;
    rummy::ChaalSlider* timer() const;

    engine::Ref<rummy::TableSeat> seat;
    engine::Ref<engine::Text> betText;
    engine::Ref<engine::Image> card1;
    engine::Ref<engine::Image> card2;
    engine::Ref<engine::GameObject> inGameMark;
    engine::Ref<engine::GameObject> winnerMark;
    // Where the dealt cards come to rest.
    engine::Ref<engine::GameObject> slot1, slot2;

protected:
    void declareFields(engine::FieldList& fields) override;
};

// Shows a card face on an image, or hides the image (scale 0) for an empty code.
void showCardFace(engine::Image* image, const QString& code);
// Puts a card's face on an image without showing or hiding it; an empty code changes nothing.
void setCardFace(engine::Image* image, const QString& code);

} // namespace cardtables
