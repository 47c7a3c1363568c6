#include "roundtables/AnimalRouletteScene.h"

#include "core/build/SceneLayout.h"
#include "core/build/UiFactory.h"
#include "engine/scene/GameObject.h"
#include "roundtables/AnimalRouletteGame.h"
#include "roundtables/LightRun.h"
#include "roundtables/RoundTableBuilder.h"
#include "roundtables/RoundTableManager.h"
#include "roundtables/WheelArt.h"
#include "roundtables/WheelTable.h"

namespace roundtables {

const QStringList AnimalRouletteScene::colours{"#C0392B", "#27AE60", "#2471A3", "#7F8C8D",
                                               "#D68910", "#6E2C00", "#1ABC9C", "#B7950B"};

void AnimalRouletteScene::build() {
    const core::SceneLayout layout = core::SceneLayout::load(QString::fromLatin1(Key));
    const core::UiFactory ui(layout);
    engine::GameObject* canvas = ui.canvas(QStringLiteral("Canvas"));
    const RoundGame& game = animalRouletteGame();
    RoundTableManager* table = WheelTable::create(canvas, QStringLiteral("AnimalRoulletManager"), game);

    RoundTableBuilder builder(ui, canvas, table);
    LightRun* lights = WheelTable::ringOfTiles(ui, builder, canvas, table, colours);
    // The banner shows for 2 s, then the light waits a second and runs.
    lights->startDelay = 3.0f;
    lights->stepSeconds = 0.1f;
    const engine::Ref<LightRun> shown(lights);
    const engine::Ref<RoundTableManager> controller(table);
    table->onRoundEnd = [shown, controller](const QString&, const QString&) {
        if (shown && controller && !controller->status().draw.isEmpty())
            shown->run(controller->status().draw.front());
    };

    std::vector<engine::Sprite> history;
    for (int i = 0; i < int(game.options.size()); ++i)
        history.push_back(WheelArt::badge(game.options[i].name, QColor(colours.value(i))));
    WheelTable::finish(builder, canvas, table, history);
}

} // namespace roundtables
