/*
 * Builds the car roulette table: a ring of lit tiles, and inside it a track with a car. The
 * Waypoints table feeds the road picture, the waypoint nodes and the car's opening lap, so the
 * three agree. When a round ends, one callback starts the racing sound, the car and the light run.
 */
#include "roundtables/CarRouletteScene.h"

#include "core/audio/AudioManager.h"
#include "core/build/UiFactory.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "roundtables/CarRouletteGame.h"
#include "roundtables/LightRun.h"
#include "roundtables/ManageCar.h"
#include "roundtables/ManualCircularPathMovement.h"
#include "roundtables/RoundTableBuilder.h"
#include "roundtables/RoundTableManager.h"
#include "roundtables/RoundTableOpening.h"
#include "roundtables/WheelArt.h"
#include "roundtables/WheelTable.h"

#include <QPointF>

namespace roundtables {

namespace {

// The track inside the ring: the start line, then a point in front of each brand, clockwise from the top
// left.
const std::vector<QVector3D> Waypoints{{-262, 30, 0}, {-220, 42, 0},  {0, 42, 0},
                                       {220, 42, 0},  {270, 0, 0},    {220, -42, 0},
                                       {0, -42, 0},   {-220, -42, 0}, {-270, 0, 0}};
// Wide enough for every waypoint plus a margin for the road: x reaches 270 of 310 and y reaches 42
// of 80.
const QSize TrackSize(620, 160);

// Anchors to the parent's centre, so x and y are offsets from the middle with y pointing up.
core::Placement at(float x, float y, float width, float height) {
    return {{0.5f, 0.5f}, {0.5f, 0.5f}, {x, y}, {width, height}};
}

} // namespace

const QStringList CarRouletteScene::colours{"#C0392B", "#7D3C98", "#566573", "#2471A3",
                                            "#17202A", "#B9770E", "#D4AC0D", "#922B21"};

void CarRouletteScene::build() {
    RoundTableOpening opening(Key, QStringLiteral("CarRouletteManager"), carRouletteGame());
    const core::UiFactory& ui = opening.ui();
    engine::GameObject* canvas = opening.canvas();
    RoundTableManager* table = opening.table();

    LightRun* lights = WheelTable::ringOfTiles(opening, colours);
    lights->startDelay = 1.0f;
    lights->stepSeconds = 0.05f;

    engine::GameObject* track = ui.node(canvas, QStringLiteral("Track"));
    std::vector<QPointF> road;
    // Moves from centre-based, y-up points to picture coordinates with the origin at the top left:
    // (-262, 30) becomes (48, 50).
    for (const QVector3D& point : Waypoints)
        road.emplace_back(point.x() + TrackSize.width() / 2.0, TrackSize.height() / 2.0 - point.y());
    auto* roadImage = ui.node(track, QStringLiteral("Road"), {{0, 0}, {1, 1}, {0, 0}, {0, 0}})
                          ->addComponent<engine::Image>();
    roadImage->setSprite(WheelArt::track(TrackSize, road));
    // Keeps the picture from taking pointer hits.
    roadImage->setRaycastTarget(false);
    engine::GameObject* waypoints = ui.node(track, QStringLiteral("Waypoints"), at(0, 0, 10, 10));
    // Nodes are created in table order. Index 0 is the start line, so brand n has index n: brand 4
    // is Waypoint4 at (270, 0).
    for (int i = 0; i < int(Waypoints.size()); ++i)
        ui.node(waypoints, QStringLiteral("Waypoint%1").arg(i), at(Waypoints[i].x(), Waypoints[i].y(), 4, 4));

    engine::GameObject* car =
        ui.node(track, QStringLiteral("Car"), at(Waypoints[0].x(), Waypoints[0].y(), 64, 32));
    // The picture sits in a child so that its fixed turn stays apart from the rotation of the car
    // node itself.
    auto* body =
        ui.node(car, QStringLiteral("Body"), {{0, 0}, {1, 1}, {0, 0}, {0, 0}})->addComponent<engine::Image>();
    body->setSprite(WheelArt::car(QColor(0xE7, 0x4C, 0x3C)));
    body->setRaycastTarget(false);
    body->transform()->setLocalRotation(
        QQuaternion::fromEulerAngles(0, 0, ManualCircularPathMovement::bodyTurn));
    // A warm-up lap when the table opens; the car then waits on the start line for the draw.
    auto* cruise = car->addComponent<ManualCircularPathMovement>();
    // The opening lap takes the coordinates directly, while ManageCar is given the nodes made from
    // them.
    cruise->pathPoints = Waypoints;
    cruise->speed = 300.0f;
    cruise->stopTime = 8.0f;
    cruise->stopAtIndex = 1;
    auto* driver = car->addComponent<ManageCar>();
    driver->carPath = waypoints;
    driver->lapSeconds = 1.4f;

    // The callback runs long after build() has returned, so it holds Refs and tests each before
    // use.
    const engine::Ref<LightRun> shown(lights);
    const engine::Ref<ManageCar> racer(driver);
    const engine::Ref<RoundTableManager> controller(table);
    table->onRoundEnd = [shown, racer, controller](const QString&, const QString& winning) {
        // Without a draw there is no stop for the light, so neither the sound nor the car starts.
        if (!controller || controller->status().draw.isEmpty())
            return;
        if (auto* audio = core::AudioManager::instance())
            audio->playCarRacingSound();
        if (racer) {
            // The target is set before the path restarts. The car takes the winning option, "5"
            // giving 5, while the light takes the first drawn card.
            racer->stopCar = winning.toInt();
            racer->restartPath();
        }
        if (shown)
            shown->run(controller->status().draw.front());
    };

    WheelTable::finish(opening, WheelTable::tileBadges(*table->game, colours));
}

} // namespace roundtables
