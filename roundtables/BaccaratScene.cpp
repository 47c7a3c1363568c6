/*
 * Assembles the baccarat table from the parameters in baccaratGame(): one betting area per option,
 * six card places, then history, seats, chips and bars. The builder's finish() follows the last
 * part, and activation comes after that.
 */
#include "roundtables/BaccaratScene.h"

#include "roundtables/BaccaratGame.h"
#include "roundtables/RoundTableBuilder.h"
#include "roundtables/RoundTableManager.h"
#include "roundtables/RoundTableOpening.h"

namespace roundtables {

void BaccaratScene::build() {
    RoundTableOpening opening(Key, QStringLiteral("BaccaratManager"), baccaratGame());
    RoundTableManager* table = opening.table();
    const RoundGame& game = *table->game;
    RoundTableBuilder& builder = opening.builder();
    for (const RoundOption& option : game.options)
        builder.area(option.name, option.code);
    // The order matters: CardReveal gives place i the drawn code i, so the places alternate
    // between the hands.
    builder.revealedHand({QStringLiteral("Player1"), QStringLiteral("Banker1"), QStringLiteral("Player2"),
                          QStringLiteral("Banker2"), QStringLiteral("Player3"), QStringLiteral("Banker3")});
    // Three colours for five options, as readBaccaratStatus keeps the main winning of past rounds,
    // without their pairs.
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

    opening.activate();
}

} // namespace roundtables
