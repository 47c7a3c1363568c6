#pragma once

#include "engine/scene/Cloneable.h"

#include <QString>

namespace roulette {

// Moves between the roulette tables of the bundle (the 3D table and the flat board) by scene key.
class RoomManager : public engine::Cloneable<RoomManager> {
public:
    void ChangeScene(const QString& key);
};

} // namespace roulette
