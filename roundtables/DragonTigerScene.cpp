/*
 * Builds the dragon tiger table in one pass. The opening supplies the table and its builder, the
 * game's options become the betting areas, and the hand, history, seats and chips follow before
 * the builder finishes.
 */
#include "roundtables/DragonTigerScene.h"

#include "roundtables/DragonTigerGame.h"
#include "roundtables/RoundTableBuilder.h"
#include "roundtables/RoundTableManager.h"
#include "roundtables/RoundTableOpening.h"

namespace roundtables {

void DragonTigerScene::build() {
    RoundTableOpening opening(Key, QStringLiteral("DragonTigerManager"), dragonTigerGame());
    RoundTableManager* table = opening.table();
    const RoundGame& game = *table->game;
    RoundTableBuilder& builder = opening.builder();
    // Areas follow the game's option list, while the history panel's titles below are written out
    // by hand.
    for (const RoundOption& option : game.options)
        builder.area(option.name, option.code);
    builder.revealedHand({QStringLiteral("DragonCard"), QStringLiteral("TigerCard")});
    builder.history(10, {QStringLiteral("#C0392B"), QStringLiteral("#E67E22"), QStringLiteral("#27AE60")});
    builder.seats(4);
    builder.crowd();
    builder.timer();
    builder.chips({10, 50, 100, 500, 1000});
    builder.playerBar();
    builder.banner();
    builder.historyPanel({QStringLiteral("Dragon"), QStringLiteral("Tiger"), QStringLiteral("Tie")});
    builder.finish();

    // Kept last, so the table has its parts before it is activated.
    opening.activate();
}

} // namespace roundtables
