/*
 * Builds the andar bahar table from the layout stored under its key. A canvas carries the socket
 * connection, and an inactive controller object gets the table component with its game settings.
 * RoundTableBuilder then adds the visible parts, and the controller is activated last, so it wakes
 * with everything in place.
 */
#include "roundtables/AndarBaharScene.h"

#include "core/build/SceneLayout.h"
#include "core/build/UiFactory.h"
#include "core/network/SocketConnection.h"
#include "engine/scene/GameObject.h"
#include "roundtables/AndarBaharGame.h"
#include "roundtables/RoundTableBuilder.h"
#include "roundtables/RoundTableManager.h"

namespace roundtables {

void AndarBaharScene::build() {
    const core::SceneLayout layout = core::SceneLayout::load(QString::fromLatin1(Key));
    const core::UiFactory ui(layout);
    engine::GameObject* canvas = ui.canvas(QStringLiteral("Canvas"));
    auto* connection = canvas->addComponent<core::SocketConnection>();

    // The controller wakes once its scene references are set: the object starts inactive.
    engine::GameObject* controller = engine::GameObject::create(QStringLiteral("AndarBaharManager"), canvas,
                                                                engine::GameObject::TransformKind::Rect);
    controller->setActive(false);
    auto* table = controller->addComponent<RoundTableManager>();
    table->game = &andarBaharGame();
    table->connection = connection;

    RoundTableBuilder builder(ui, canvas, table);
    for (const RoundOption& option : andarBaharGame().options)
        builder.area(option.name, option.code);
    builder.cards(16);
    builder.seats(4);
    builder.crowd();
    builder.timer();
    // Two colours for two outcomes; the names given to historyPanel below follow the option order
    // too, "0" Andar and then "1" Bahar. A further option would need an entry in both.
    builder.history(10, {QStringLiteral("#E74C3C"), QStringLiteral("#3498DB")});
    builder.chips({10, 50, 100, 500, 1000});
    builder.playerBar();
    builder.banner();
    builder.historyPanel({QStringLiteral("Andar"), QStringLiteral("Bahar")});
    builder.finish();

    controller->setActive(true);
}

} // namespace roundtables
