/*
 * Builds the private table screen from stored layout data: a create half and a join half inside
 * one panel. One PrivateTableHandler on that panel receives references to the texts, the slider
 * and the inputs, and both action buttons call into it. The panel is inactive while this wiring
 * goes on and is switched on as the last step.
 */
#include "rummy/lobby/PrivateTableScene.h"

#include "core/build/SceneLayout.h"
#include "core/build/SceneStyle.h"
#include "core/build/UiFactory.h"
#include "core/scenes/GameSelection.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WhileAlive.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "rummy/lobby/LobbyListPanel.h"
#include "rummy/lobby/PrivateTableHandler.h"

namespace rummy {

namespace TypeSize = core::SceneStyle::TypeSize;

namespace {

// The method's type is deduced, so one helper serves both buttons. The result holds whileAlive's
// wrapper and not the bare handler pointer, because a click can come long after build has
// returned.
template <class Handler> std::function<void()> call(PrivateTableHandler* handler, Handler method) {
    return [alive = engine::whileAlive(handler, method)] {
        clickSound();
        alive();
    };
}

core::Placement placementOf(const core::UiFactory& ui, const QString& path) {
    // A path the layout does not know falls back to a 400 by 24 box at 0, 0, so the slider is
    // still built.
    const QRectF place = ui.layout().rect(path).value_or(QRectF(0, 0, 400, 24));
    return {{0.5f, 0.5f},
            {0.5f, 0.5f},
            {float(place.x()), float(place.y())},
            {float(place.width()), float(place.height())}};
}

} // namespace

void PrivateTableScene::build() {
    const core::SceneLayout layout = core::SceneLayout::load(QString::fromLatin1(Key));
    const core::UiFactory ui(layout);
    engine::GameObject* canvas = ui.canvas(QStringLiteral("Canvas"));

    engine::GameObject* panel = ui.panel(canvas, QStringLiteral("Panel"))->gameObject();
    // Inactive before the handler is added, so that the handler does not go live with its
    // references still unset.
    panel->setActive(false);
    auto* handler = panel->addComponent<PrivateTableHandler>();
    handler->gameSelection = panel->addComponent<core::GameSelection>();
    ui.label(panel, QStringLiteral("Title"), TypeSize::Title);

    engine::GameObject* create = ui.panel(panel, QStringLiteral("Create"))->gameObject();
    ui.label(create, QStringLiteral("Heading"), TypeSize::Large);
    handler->chipstext1 = ui.label(create, QStringLiteral("Chips"), TypeSize::Body);
    handler->valueText = ui.label(create, QStringLiteral("ValueText"), TypeSize::Medium);
    // The bar takes an explicit placement, looked up by its full path from the panel down and not
    // by its name under create.
    engine::Slider* slider = ui.bar(create, QStringLiteral("BootSlider"),
                                    placementOf(ui, QStringLiteral("Panel/Create/BootSlider")));
    slider->setInteractable(true);
    handler->slider = slider;
    handler->minvalue = ui.label(create, QStringLiteral("MinValue"), TypeSize::Small);
    handler->maxvalue = ui.label(create, QStringLiteral("MaxValue"), TypeSize::Small);
    handler->bootinputfield =
        ui.input(create, QStringLiteral("BootInput"), engine::InputField::ContentType::IntegerNumber);
    ui.button(create, QStringLiteral("CreateButton"), call(handler, &PrivateTableHandler::createtable));

    engine::GameObject* join = ui.panel(panel, QStringLiteral("Join"))->gameObject();
    ui.label(join, QStringLiteral("Heading"), TypeSize::Large);
    handler->chipstext2 = ui.label(join, QStringLiteral("Chips"), TypeSize::Body);
    handler->joincode = ui.input(join, QStringLiteral("JoinCode"), engine::InputField::ContentType::Standard);
    ui.button(join, QStringLiteral("JoinButton"), call(handler, &PrivateTableHandler::JoinRummyPrivate));

    // The click handler holds a Ref, so a click after the GameSelection is gone plays the sound
    // and loads nothing.
    const engine::Ref<core::GameSelection> home(handler->gameSelection.get());
    ui.button(panel, QStringLiteral("BackButton"), [home] {
        clickSound();
        if (home)
            home->loaddynamicscenebyname(QStringLiteral("HomePage"));
    });
    panel->setActive(true);
}

} // namespace rummy
