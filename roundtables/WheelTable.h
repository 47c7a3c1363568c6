#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace core {
class UiFactory;
}

namespace engine {
class GameObject;
class Sprite;
} // namespace engine

namespace roundtables {

class LightRun;
class RoundTableBuilder;
class RoundTableManager;
struct RoundGame;

// What the dice, coin and wheel table scenes share around their own draw: the controller on its connection,
// and the seats, crowd, timer, history strip, chips, player's bar and banner about the betting areas.
class WheelTable {
public:
    // The controller, on an inactive object named managerName, given the game and the canvas's connection.
    static RoundTableManager* create(engine::GameObject* canvas, const QString& managerName,
                                     const RoundGame& game);
    // The option areas as tiles of their colours (the scene data places them round a ring), each with the
    // light that runs round them, in option order.
    static LightRun* ringOfTiles(const core::UiFactory& ui, RoundTableBuilder& builder,
                                 engine::GameObject* canvas, RoundTableManager* table,
                                 const QStringList& colours);
    // Builds the shared parts with a history picture per option, then wakes the controller.
    static void finish(RoundTableBuilder& builder, engine::GameObject* canvas, RoundTableManager* table,
                       const std::vector<engine::Sprite>& historyPictures);
};

} // namespace roundtables
