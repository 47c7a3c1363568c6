/*
 * Assembles the scene parts shared by the tables through the opening's builder. ringOfTiles()
 * makes the betting areas with their hidden lights, tileBadges() makes matching history pictures
 * from the same options and colours, and finish() adds the remaining parts and activates the
 * opening. Options, colours, lights and badges correspond by index, so their order must agree.
 */
#include "roundtables/WheelTable.h"

#include "core/build/UiFactory.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "roundtables/LightRun.h"
#include "roundtables/RoundGame.h"
#include "roundtables/RoundTableBuilder.h"
#include "roundtables/RoundTableManager.h"
#include "roundtables/RoundTableOpening.h"
#include "roundtables/WheelArt.h"

namespace roundtables {

LightRun* WheelTable::ringOfTiles(RoundTableOpening& opening, const QStringList& colours) {
    const core::UiFactory& ui = opening.ui();
    RoundTableBuilder& builder = opening.builder();
    RoundTableManager* table = opening.table();
    auto* run = ui.node(opening.canvas(), QStringLiteral("Lights"))->addComponent<LightRun>();
    const std::vector<RoundOption>& options = table->game->options;
    for (int i = 0; i < int(options.size()); ++i) {
        builder.area(options[i].name, options[i].code);
        // Takes the newest highlight as this option's tile, so it must directly follow the area()
        // call.
        engine::Image* tile = table->highlights.back().get();
        const QVector2D size = tile->rectTransform()->sizeDelta();
        // value(i) returns a default string when colours is shorter than the options, where at(i)
        // would be out of range.
        tile->setSprite(WheelArt::nameTile(options[i].name, QColor(colours.value(i)),
                                           QSize(int(size.x()), int(size.y()))));
        auto* light = ui.node(tile->gameObject(), QStringLiteral("Light"), {{0, 0}, {1, 1}, {0, 0}, {12, 12}})
                          ->addComponent<engine::Image>();
        // The frame is drawn 12 larger than the tile in both directions: a 100 x 80 tile gets a
        // 112 x 92 picture.
        light->setSprite(WheelArt::frame(QSize(int(size.x()) + 12, int(size.y()) + 12)));
        // The light lies over the tile, so it is kept from being a raycast target itself.
        light->setRaycastTarget(false);
        light->gameObject()->setActive(false);
        run->lights.emplace_back(light->gameObject());
    }
    return run;
}

std::vector<engine::Sprite> WheelTable::tileBadges(const RoundGame& game, const QStringList& colours) {
    std::vector<engine::Sprite> badges;
    for (int i = 0; i < int(game.options.size()); ++i)
        badges.push_back(WheelArt::badge(game.options[i].name, QColor(colours.value(i))));
    return badges;
}

void WheelTable::finish(RoundTableOpening& opening, const std::vector<engine::Sprite>& historyPictures) {
    RoundTableBuilder& builder = opening.builder();
    RoundTableManager* table = opening.table();
    builder.seats(4);
    builder.crowd();
    builder.timer();
    // The strip is built with an empty list; the pictures are assigned straight to the table on
    // the next line.
    builder.history(10, {});
    table->lastwinningsprite = historyPictures;
    builder.chips({10, 50, 100, 500, 1000});
    builder.playerBar();
    // The history strip is the table's whole history: the bar's panel button has nothing to open.
    if (engine::GameObject* history = opening.canvas()->findPath(QStringLiteral("TopBar/HistoryButton")))
        history->setActive(false);
    builder.banner();
    builder.finish();
    // Activation comes last, once the parts and history pictures are in place.
    opening.activate();
}

} // namespace roundtables
