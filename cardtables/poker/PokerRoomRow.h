#pragma once

#include "engine/format/Money.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"

#include <QString>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace cardtables {

struct PokerRoom;

// One room of the poker room list: its picture, city, smallest bet and play button.
class PokerRoomRow : public engine::Cloneable<PokerRoomRow> {
public:
    void show(const PokerRoom& room);

    engine::Ref<engine::Image> picture;
    engine::Ref<engine::Text> city;
    engine::Ref<engine::Text> betText;
    engine::Ref<engine::Button> playButton;
    engine::Money blind_1;

protected:
    void declareFields(engine::FieldList& fields) override;

private:
    engine::Routine loadPicture(QString file);
};

} // namespace cardtables
