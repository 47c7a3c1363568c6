#pragma once

#include <QColor>

namespace core {
class UiFactory;
}

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

namespace rummy {

class ChaalSlider;

// Dresses a seat built from the scene data so it reads as a place at the table. Every card table's seat
// goes through it, so they all look alike.
namespace SeatLook {

// A dark plate "Plate" behind the seat's name and balance (which then draw above everything else of the
// seat), and the turn ring "Ring" around frame that the timer runs down; either label may be null.
// Returns the plate (null without labels), hidden until the seat shows it for a player.
engine::GameObject* dress(engine::GameObject* seat, const engine::Image* frame, engine::Text* name,
                          engine::Text* wallet, ChaalSlider* timer);

// The table top "Felt" of table, where the scene data puts it, in colour; made first, it lies under the
// rest of the table.
engine::Image* felt(const core::UiFactory& ui, engine::GameObject* table, const QColor& colour);

} // namespace SeatLook

} // namespace rummy
