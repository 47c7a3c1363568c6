/*
 * Opens a round table on the red and black parameters, adds its parts through the shared builder,
 * and activates it last, once finish has wired the buttons and raised the overlays.
 */
#include "roundtables/RedBlackScene.h"

#include "roundtables/RedBlackGame.h"
#include "roundtables/RoundTableBuilder.h"
#include "roundtables/RoundTableManager.h"
#include "roundtables/RoundTableOpening.h"

namespace roundtables {

void RedBlackScene::build() {
    RoundTableOpening opening(Key, QStringLiteral("RBManager"), redBlackGame());
    RoundTableManager* table = opening.table();
    const RoundGame& game = *table->game;
    RoundTableBuilder& builder = opening.builder();
    // Areas follow the options' order, so the index optionIndex gives for a code is also the
    // area's place in the manager's lists.
    for (const RoundOption& option : game.options)
        builder.area(option.name, option.code);
    builder.revealedHand({QStringLiteral("Card1"), QStringLiteral("Card2"), QStringLiteral("Card3")});
    builder.history(10, {QStringLiteral("#C0392B"), QStringLiteral("#222222")});
    builder.seats(4);
    builder.crowd();
    builder.timer();
    builder.chips({10, 50, 100, 500, 1000});
    builder.playerBar();
    builder.banner();
    builder.historyPanel({QStringLiteral("Red"), QStringLiteral("Black"), QStringLiteral("Pair"),
                          QStringLiteral("Color"), QStringLiteral("Sequence"), QStringLiteral("Pure Seq"),
                          QStringLiteral("Set")});
    builder.finish();

    opening.activate();
}

} // namespace roundtables
