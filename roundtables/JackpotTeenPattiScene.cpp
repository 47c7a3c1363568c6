/*
 * Assembles the jackpot table in one pass. The opening supplies the canvas, the controller and the
 * builder, and the controller's game options drive both the bet areas and the history badges, so
 * those two lists follow the same order. Activation comes last, after the areas, badges, chips and
 * banner are in place.
 */
#include "roundtables/JackpotTeenPattiScene.h"

#include "engine/scene/GameObject.h"
#include "roundtables/BadgeArt.h"
#include "roundtables/JackpotTeenPattiGame.h"
#include "roundtables/JackpotTeenPattiRecords.h"
#include "roundtables/RoundTableBuilder.h"
#include "roundtables/RoundTableManager.h"
#include "roundtables/RoundTableOpening.h"

namespace roundtables {

void JackpotTeenPattiScene::build() {
    RoundTableOpening opening(Key, QStringLiteral("JPTSocketManager"), jackpotTeenPattiGame());
    engine::GameObject* canvas = opening.canvas();
    RoundTableManager* table = opening.table();
    const RoundGame& game = *table->game;
    RoundTableBuilder& builder = opening.builder();
    for (const RoundOption& option : game.options)
        builder.area(option.name, option.code);
    builder.revealedHand({QStringLiteral("Card1"), QStringLiteral("Card2"), QStringLiteral("Card3")});

    builder.history(10, {});
    const QColor colours[] = {QColor(0x5D, 0x6D, 0x7E), QColor(0x1F, 0x4E, 0x79), QColor(0x6C, 0x34, 0x83),
                              QColor(0x11, 0x78, 0x64), QColor(0x9A, 0x7D, 0x0A), QColor(0xA9, 0x32, 0x26)};
    // Badge i belongs to option i, so this order must stay that of the options. The modulo keeps
    // the colour index inside the array: with six colours, a seventh option would take the first
    // one again.
    for (int i = 0; i < int(game.options.size()); ++i)
        table->lastwinningsprite.push_back(
            textBadge(jackpotCategoryName(game.options[i].code), colours[i % std::size(colours)]));
    builder.seats(0);
    builder.timer();
    builder.chips({10, 50, 100, 500, 1000});
    builder.playerBar();
    // The strip keeps this table's whole history.
    if (engine::GameObject* history = canvas->findPath(QStringLiteral("TopBar/HistoryButton")))
        history->setActive(false);
    builder.banner();
    builder.finish();

    opening.activate();
}

} // namespace roundtables
