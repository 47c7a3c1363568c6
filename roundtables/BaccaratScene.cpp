#include "roundtables/BaccaratScene.h"

#include "core/build/SceneLayout.h"
#include "core/build/UiFactory.h"
#include "core/network/SocketConnection.h"
#include "engine/scene/GameObject.h"
#include "roundtables/BaccaratGame.h"
#include "roundtables/CardReveal.h"
#include "roundtables/RoundTableBuilder.h"
#include "roundtables/RoundTableManager.h"

namespace roundtables {

void BaccaratScene::build() {
    const core::SceneLayout layout = core::SceneLayout::load(QString::fromLatin1(Key));
    const core::UiFactory ui(layout);
    engine::GameObject* canvas = ui.canvas(QStringLiteral("Canvas"));
    auto* connection = canvas->addComponent<core::SocketConnection>();
    const RoundGame& game = baccaratGame();

    // The controller wakes once its scene references are set: the object starts inactive.
    engine::GameObject* controller = engine::GameObject::create(QStringLiteral("BaccaratManager"), canvas,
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
        builder.reveal({QStringLiteral("Player1"), QStringLiteral("Banker1"), QStringLiteral("Player2"),
                        QStringLiteral("Banker2"), QStringLiteral("Player3"), QStringLiteral("Banker3")}));
    table->onRoundEnd = [shownTable, hand](const QString&, const QString&) {
        if (shownTable && hand)
            hand->present(shownTable->status().cards);
    };
    builder.history(10, {QStringLiteral("#2E86DE"), QStringLiteral("#C0392B"), QStringLiteral("#27AE60")});
    builder.seats(4);
    builder.crowd();
    builder.timer();
    builder.chips({10, 50, 100, 500, 1000});
    builder.playerBar();
    builder.banner();
    builder.historyPanel({QStringLiteral("Player"), QStringLiteral("Banker"), QStringLiteral("Tie"),
                          QStringLiteral("Player Pair"), QStringLiteral("Banker Pair")});
    builder.finish();

    controller->setActive(true);
}

} // namespace roundtables
