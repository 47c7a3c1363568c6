/*
 * Builds the head and tail table: betting areas with a coin face on each, the coin that is tossed,
 * and the link from the round's end to that toss. The opening provides the canvas, table and
 * builder, and WheelTable::finish completes the table once these parts exist.
 */
#include "roundtables/HeadTailScene.h"

#include "core/build/UiFactory.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "roundtables/CoinToss.h"
#include "roundtables/HeadTailGame.h"
#include "roundtables/RoundTableBuilder.h"
#include "roundtables/RoundTableManager.h"
#include "roundtables/RoundTableOpening.h"
#include "roundtables/WheelArt.h"
#include "roundtables/WheelTable.h"

namespace roundtables {

namespace {

core::Placement whole() {
    return {{0, 0}, {1, 1}, {0, 0}, {0, 0}};
}

engine::Image* picture(const core::UiFactory& ui, engine::GameObject* parent, const QString& name,
                       const engine::Sprite& sprite) {
    auto* image = ui.node(parent, name)->addComponent<engine::Image>();
    image->setSprite(sprite);
    // Pictures take no part in hit testing, so a tap on a coin face can reach the area beneath.
    image->setRaycastTarget(false);
    return image;
}

} // namespace

void HeadTailScene::build() {
    RoundTableOpening opening(Key, QStringLiteral("HTManager"), headTailGame());
    const core::UiFactory& ui = opening.ui();
    engine::GameObject* canvas = opening.canvas();
    RoundTableManager* table = opening.table();
    const RoundGame& game = *table->game;
    RoundTableBuilder& builder = opening.builder();

    for (const RoundOption& option : game.options) {
        builder.area(option.name, option.code);
        // Relies on the area call just above having appended its collider, so back() is this
        // option's area. Code "0" gets the head face, any other the tail.
        picture(ui, table->m_ColliderList.back()->gameObject(), QStringLiteral("Coin"),
                WheelArt::coinSide(option.code == QLatin1String("0")));
    }

    engine::GameObject* coin = ui.node(canvas, QStringLiteral("Coin"));
    auto* toss = coin->addComponent<CoinToss>();
    toss->headCoin = picture(ui, coin, QStringLiteral("headCoin"), WheelArt::coinSide(true))->gameObject();
    toss->tailCoin = picture(ui, coin, QStringLiteral("tailCoin"), WheelArt::coinSide(false))->gameObject();
    // The coin rests on heads: the tail face and the tumbling picture start hidden.
    toss->tailCoin->setActive(false);
    auto* tumbling = ui.node(coin, QStringLiteral("tossCoin"), whole())->addComponent<engine::Image>();
    tumbling->setSprite(WheelArt::coinSide(true));
    tumbling->setRaycastTarget(false);
    tumbling->gameObject()->setActive(false);
    toss->tossCoin = tumbling;
    // A checked reference, as the table's callback may outlive the coin; a round end after that
    // does nothing.
    const engine::Ref<CoinToss> shown(toss);
    table->onRoundEnd = [shown](const QString&, const QString& winning) {
        if (shown)
            shown->present(winning);
    };

    // The faces are given head first, matching option codes "0" and "1".
    WheelTable::finish(opening, {WheelArt::coinSide(true), WheelArt::coinSide(false)});
}

} // namespace roundtables
