/*
 * Builds the 7 up down scene: an opening supplies canvas, controller and builder, the betting
 * areas and the dice board follow, then the remaining furniture. The one link back from the
 * controller is onRoundEnd, which passes the drawn total to the cup. The controller is woken last,
 * when its references are set.
 */
#include "roundtables/SevenUpDownScene.h"

#include "core/build/UiFactory.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "roundtables/BadgeArt.h"
#include "roundtables/DiceArt.h"
#include "roundtables/DiceCup.h"
#include "roundtables/RoundTableBuilder.h"
#include "roundtables/RoundTableManager.h"
#include "roundtables/RoundTableOpening.h"
#include "roundtables/SevenUpDownGame.h"

#include <QPainter>
#include <QPainterPath>

namespace roundtables {

namespace {

// The cup: a dome of dark wood with a rim.
engine::Sprite cupPicture() {
    return engine::Sprite::fromDrawing(
        QSize(160, 150),
        [](QPainter& painter, const QRectF& rect) {
            painter.setRenderHint(QPainter::Antialiasing);
            QPainterPath dome;
            // At 160 x 150 the dome starts at y 129. Both control points lie on the top edge,
            // which the curve only approaches: its peak is a quarter of the way down to 129, at
            // about y 32.
            dome.moveTo(rect.left() + rect.width() * 0.08, rect.bottom() - rect.height() * 0.14);
            dome.cubicTo(rect.left() + rect.width() * 0.1, rect.top(), rect.right() - rect.width() * 0.1,
                         rect.top(), rect.right() - rect.width() * 0.08,
                         rect.bottom() - rect.height() * 0.14);
            dome.closeSubpath();
            QLinearGradient wood(rect.topLeft(), rect.topRight());
            wood.setColorAt(0, QColor(0x5D, 0x32, 0x16));
            wood.setColorAt(0.45, QColor(0xA0, 0x5A, 0x2C));
            wood.setColorAt(1, QColor(0x4A, 0x27, 0x10));
            painter.setPen(Qt::NoPen);
            painter.setBrush(wood);
            painter.drawPath(dome);
            // The rim runs from y 123 to 147 and so hides the dome's flat base at 129.
            painter.setBrush(QColor(0xD4, 0xA0, 0x17));
            painter.drawRoundedRect(
                QRectF(rect.left(), rect.bottom() - rect.height() * 0.18, rect.width(), rect.height() * 0.16),
                8, 8);
        },
        QStringLiteral("dice cup"));
}

} // namespace

void SevenUpDownScene::build() {
    RoundTableOpening opening(Key, QStringLiteral("sevenupdownmanager"), sevenUpDownGame());
    const core::UiFactory& ui = opening.ui();
    engine::GameObject* canvas = opening.canvas();
    RoundTableManager* table = opening.table();
    const RoundGame& game = *table->game;
    RoundTableBuilder& builder = opening.builder();
    // Areas follow the option order, because stakes and highlights are looked up by option index.
    for (const RoundOption& option : game.options)
        builder.area(option.name, option.code);

    engine::GameObject* board = ui.node(canvas, QStringLiteral("DiceBoard"));
    auto* cup = board->addComponent<DiceCup>();
    cup->dice = ui.image(board, QStringLiteral("Dice"), Qt::white);
    // A starting picture, for the time before a round has delivered a total.
    cup->dice->setSprite(dicePair(7));
    cup->dice->setRaycastTarget(false);
    cup->coverPoint = ui.node(board, QStringLiteral("CoverPoint"));
    cup->liftPoint = ui.node(board, QStringLiteral("LiftPoint"));
    engine::Image* cupImage = ui.image(board, QStringLiteral("Cup"), Qt::white);
    cupImage->setSprite(cupPicture());
    cupImage->setRaycastTarget(false);
    cup->cup = cupImage->gameObject();
    // The handler outlives this function, so it holds references of its own and nothing from the
    // opening.
    const engine::Ref<RoundTableManager> shownTable(table);
    const engine::Ref<DiceCup> shownCup(cup);
    table->onRoundEnd = [shownTable, shownCup](const QString&, const QString&) {
        // Either object may be gone by the time a round ends, and front() needs a card. A card "9"
        // is presented as 9; text that is no number would become 0.
        if (!shownTable || !shownCup || shownTable->status().cards.isEmpty())
            return;
        // The first drawn card carries the dice's total.
        shownCup->present(shownTable->status().cards.front().toInt());
    };

    builder.history(10, {});
    // In option order, not number order: winning option "1" is Up, so index 1 has to be the 8-12
    // badge and the 7 comes last.
    table->lastwinningsprite = {textBadge(QStringLiteral("2-6"), QColor(0x2E, 0x86, 0xDE)),
                                textBadge(QStringLiteral("8-12"), QColor(0xC0, 0x39, 0x2B)),
                                textBadge(QStringLiteral("7"), QColor(0x27, 0xAE, 0x60))};
    builder.seats(4);
    builder.crowd();
    builder.timer();
    builder.chips({10, 50, 100, 500, 1000});
    builder.playerBar();
    builder.banner();
    // The same order again, since counts and shares are kept per option.
    builder.historyPanel({QStringLiteral("Down"), QStringLiteral("Up"), QStringLiteral("Seven")});
    builder.finish();

    // Nothing the controller reads on waking may be set after this.
    opening.activate();
}

} // namespace roundtables
