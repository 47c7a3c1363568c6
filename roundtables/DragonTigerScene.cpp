#include "roundtables/DragonTigerScene.h"

#include "core/build/SceneLayout.h"
#include "core/build/UiFactory.h"
#include "core/network/SocketConnection.h"
#include "engine/scene/GameObject.h"
#include "roundtables/CardReveal.h"
#include "roundtables/DragonTigerGame.h"
#include "roundtables/RoundTableBuilder.h"
#include "roundtables/RoundTableManager.h"

namespace roundtables {

void DragonTigerScene::build() {
    const core::SceneLayout layout = core::SceneLayout::load(QString::fromLatin1(Key));
    const core::UiFactory ui(layout);
    engine::GameObject* canvas = ui.canvas(QStringLiteral("Canvas"));
    auto* connection = canvas->addComponent<core::SocketConnection>();
    const RoundGame& game = dragonTigerGame();

    // The controller wakes once its scene references are set: the object starts inactive.
    engine::GameObject* controller = engine::GameObject::create(QStringLiteral("DragonTigerManager"), canvas,
                                                                engine::GameObject::TransformKind::Rect);
    controller->setActive(false);
    auto* table = controller->addComponent<RoundTableManager>();
    table->game = &game;
    table->connection = connection;
    const engine::Ref<RoundTableManager> shownTable(table);

    RoundTableBuilder builder(ui, canvas, table);
    for (const RoundOption& option : game.options)
        builder.area(option.name, option.code);
    builder.cardFaces();
    const engine::Ref<CardReveal> hand(
        builder.reveal({QStringLiteral("DragonCard"), QStringLiteral("TigerCard")}));
    table->onRoundEnd = [shownTable, hand](const QString&, const QString&) {
        if (shownTable && hand)
            hand->present(shownTable->status().cards);
    };
    builder.history(10, {QStringLiteral("#C0392B"), QStringLiteral("#E67E22"), QStringLiteral("#27AE60")});
    builder.seats(4);
    builder.crowd();
    builder.timer();
    builder.chips({10, 50, 100, 500, 1000});
    builder.playerBar();
    builder.banner();
    builder.historyPanel({QStringLiteral("Dragon"), QStringLiteral("Tiger"), QStringLiteral("Tie")});
    builder.finish();

    controller->setActive(true);
}

} // namespace roundtables
