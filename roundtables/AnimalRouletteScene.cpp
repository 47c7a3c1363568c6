/*
 * Builds the animal roulette table around the shared round controller: the opening supplies the
 * controller, WheelTable lays the ring of tiles with its light run, and the finish takes the
 * history badges. When a round ends, the controller's callback passes the first drawn card to the
 * light run.
 */
#include "roundtables/AnimalRouletteScene.h"

#include "roundtables/AnimalRouletteGame.h"
#include "roundtables/LightRun.h"
#include "roundtables/RoundTableManager.h"
#include "roundtables/RoundTableOpening.h"
#include "roundtables/WheelTable.h"

namespace roundtables {

const QStringList AnimalRouletteScene::colours{"#C0392B", "#27AE60", "#2471A3", "#7F8C8D",
                                               "#D68910", "#6E2C00", "#1ABC9C", "#B7950B"};

void AnimalRouletteScene::build() {
    RoundTableOpening opening(Key, QStringLiteral("AnimalRoulletManager"), animalRouletteGame());
    RoundTableManager* table = opening.table();
    LightRun* lights = WheelTable::ringOfTiles(opening, colours);
    // The banner shows for 2 s, then the light waits a second and runs.
    lights->startDelay = 3.0f;
    lights->stepSeconds = 0.1f;
    const engine::Ref<LightRun> shown(lights);
    const engine::Ref<RoundTableManager> controller(table);
    // Both arguments go unused because the stop comes from the status. An empty draw leaves the
    // light alone, as front() needs an element.
    table->onRoundEnd = [shown, controller](const QString&, const QString&) {
        if (shown && controller && !controller->status().draw.isEmpty())
            shown->run(controller->status().draw.front());
    };

    WheelTable::finish(opening, WheelTable::tileBadges(*table->game, colours));
}

} // namespace roundtables
