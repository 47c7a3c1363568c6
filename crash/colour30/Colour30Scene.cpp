#include "crash/colour30/Colour30Scene.h"

#include "core/build/SceneLayout.h"
#include "core/build/UiFactory.h"
#include "core/network/SocketConnection.h"
#include "crash/colour30/Colour30Game.h"
#include "crash/colour30/ColourWheel.h"
#include "crash/colour30/DigitArt.h"
#include "engine/render/ProceduralArt.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "roundtables/RoundTableBuilder.h"
#include "roundtables/RoundTableManager.h"

#include <cmath>
#include <numbers>

namespace crash {

namespace {

constexpr int Digits = 10;
constexpr float BallSize = 56.0f;
constexpr float WheelRadius = 150.0f;

core::Placement at(float x, float y, float width, float height) {
    return {{0.5f, 0.5f}, {0.5f, 0.5f}, {x, y}, {width, height}};
}

engine::Image* picture(const core::UiFactory& ui, engine::GameObject* parent, const QString& name,
                       const core::Placement& placement, const engine::Sprite& sprite) {
    auto* image = ui.node(parent, name, placement)->addComponent<engine::Image>();
    image->setSprite(sprite);
    image->setRaycastTarget(false);
    return image;
}

// The ten digits round a circle, each with the ring that lights when the wheel points at it.
ColourWheel* buildWheel(const core::UiFactory& ui, engine::GameObject* canvas) {
    engine::GameObject* wheel = ui.node(canvas, QStringLiteral("Wheel"));
    auto* view = wheel->addComponent<ColourWheel>();
    for (int digit = 0; digit < Digits; ++digit) {
        const double angle = std::numbers::pi / 2 - digit * 2 * std::numbers::pi / Digits;
        const float x = float(std::cos(angle) * WheelRadius);
        const float y = float(std::sin(angle) * WheelRadius);
        engine::GameObject* slot =
            ui.node(wheel, QStringLiteral("Slot%1").arg(digit), at(x, y, BallSize, BallSize));
        engine::Image* ring =
            picture(ui, slot, QStringLiteral("Highlight"), at(0, 0, BallSize + 18, BallSize + 18),
                    engine::ProceduralArt::glow(QColor(255, 230, 120)));
        ring->gameObject()->setActive(false);
        picture(ui, slot, QStringLiteral("Ball"), at(0, 0, BallSize, BallSize), digitBall(digit));
        view->winHighlight.emplace_back(ring->gameObject());
    }
    view->resultText = ui.text(ui.node(wheel, QStringLiteral("resultText"), at(0, 0, 220, 60)),
                               core::SceneStyle::TypeSize::Title);
    return view;
}

// The past results as the last round end left them; the bar's history button opens it.
void buildHistoryPanel(const core::UiFactory& ui, engine::GameObject* canvas,
                       roundtables::RoundTableManager* table) {
    engine::GameObject* panel = ui.panel(canvas, QStringLiteral("HistoryPanel"))->gameObject();
    ui.label(panel, QStringLiteral("Title"), core::SceneStyle::TypeSize::Title)
        ->setText(ui.layout().text(QStringLiteral("HistoryPanel/Title")));
    // A disc per past round, its digit written on it once a round end has filled it.
    for (int i = 0; i < Digits; ++i) {
        engine::Image* disc = ui.image(panel, QStringLiteral("Disc%1").arg(i), Qt::white);
        disc->setSprite(engine::ProceduralArt::circle(52, QColor(255, 255, 255, 40)));
        disc->setRaycastTarget(false);
    }
    for (int i = 0; i < Digits; ++i)
        table->lastwinning.emplace_back(
            ui.label(panel, QStringLiteral("Win%1").arg(i), core::SceneStyle::TypeSize::Title));
    const engine::Ref<engine::GameObject> shown(panel);
    ui.button(panel, QStringLiteral("CloseButton"), [shown] {
        if (shown)
            shown->setActive(false);
    });
    panel->setActive(false);
    engine::Button* opener =
        canvas->findPath(QStringLiteral("TopBar/HistoryButton"))->getComponent<engine::Button>();
    opener->onClick.removeAllListeners();
    const engine::Ref<roundtables::RoundTableManager> controller(table);
    opener->onClick.addListener([controller, shown] {
        if (controller && shown)
            controller->showhistory(shown.get());
    });
}

} // namespace

void Colour30Scene::build() {
    const core::SceneLayout layout = core::SceneLayout::load(QString::fromLatin1(Key));
    const core::UiFactory ui(layout);
    engine::GameObject* canvas = ui.canvas(QStringLiteral("Canvas"));
    auto* connection = canvas->addComponent<core::SocketConnection>();
    const roundtables::RoundGame& game = colour30Game();

    // The controller wakes once its scene references are set: the object starts inactive.
    engine::GameObject* controller = engine::GameObject::create(
        QStringLiteral("ColorPredicationManager"), canvas, engine::GameObject::TransformKind::Rect);
    controller->setActive(false);
    auto* table = controller->addComponent<roundtables::RoundTableManager>();
    table->game = &game;
    table->connection = connection;

    roundtables::RoundTableBuilder builder(ui, canvas, table);
    // The table keeps no stake totals: the player's chips on an area are the bets.
    for (const roundtables::RoundOption& option : game.options)
        builder.area(option.name, option.code, false);
    // The digits' areas are their balls.
    for (int digit = 0; digit < Digits; ++digit)
        table->highlights[digit]->setSprite(digitBall(digit));

    ColourWheel* wheel = buildWheel(ui, canvas);
    const engine::Ref<ColourWheel> shown(wheel);
    table->onRoundEnd = [shown](const QString&, const QString& winning) {
        if (shown)
            shown->present(winning);
    };

    builder.timer();
    builder.history(Digits, {});
    for (int digit = 0; digit < Digits; ++digit)
        table->lastwinningsprite.push_back(digitBall(digit));
    builder.chips({10, 50, 100, 500, 1000});
    table->userChipPoint = ui.node(canvas, QStringLiteral("UserChipPoint"));
    builder.playerBar();
    buildHistoryPanel(ui, canvas, table);
    builder.banner();
    builder.finish();
    // Opened by the player, the history stays over the banner.
    canvas->findPath(QStringLiteral("HistoryPanel"))->setAsLastSibling();

    controller->setActive(true);
}

} // namespace crash
