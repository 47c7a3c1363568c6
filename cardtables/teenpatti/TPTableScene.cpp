/*
 * Builds the view of the watched table in code and wires its parts into a TPSocketManager.
 * buildSeat() runs once per seat and appends to the manager's parallel lists, so one index means
 * the same seat in all of them. The view is switched off before its parts are added and returned
 * that way; whoever opens it activates it and then calls openTable(). The order of a seat's
 * children and the parent of the countdown text are relied on by the manager, so changes here must
 * be matched there.
 */
#include "cardtables/teenpatti/TPTableScene.h"

#include "cardtables/teenpatti/TPChaalSlider.h"
#include "cardtables/teenpatti/TPSocketManager.h"
#include "core/audio/AudioManager.h"
#include "core/build/SceneLayout.h"
#include "core/build/SceneStyle.h"
#include "core/build/UiFactory.h"
#include "core/network/SocketConnection.h"
#include "core/ui/TableArt.h"
#include "engine/render/ProceduralArt.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "rummy/table/SeatLook.h"

namespace cardtables {

namespace TypeSize = core::SceneStyle::TypeSize;

namespace {

constexpr int seatCount = 5;

// Takes the rectangle the layout holds for the path, or the fallback when it has none. x and y
// become the offset from the centre and width and height the size: QRectF(0, -60, 110, 10) gives a
// 110 by 10 bar at (0, -60).
core::Placement placed(const core::UiFactory& ui, const QString& path, const QRectF& fallback) {
    const QRectF place = ui.layout().rect(path).value_or(fallback);
    return {{0.5f, 0.5f},
            {0.5f, 0.5f},
            {float(place.x()), float(place.y())},
            {float(place.width()), float(place.height())}};
}

const QColor feltColour{0x8A, 0x1C, 0x2C};

engine::Image* picture(const core::UiFactory& ui, engine::GameObject* parent, const QString& name,
                       const engine::Sprite& sprite) {
    engine::Image* image = ui.image(parent, name, Qt::white);
    image->setSprite(sprite);
    // Decoration takes no pointer hits, so it cannot cover a button from presses.
    image->setRaycastTarget(false);
    return image;
}

// The seat's parts in the order the table reads them: player, waiting, cards, timer, empty. Dressed as the
// full table's seats: a framed picture with the name and balance on a plate, a turn ring, and an empty
// place drawn as an outline.
void buildSeat(const core::UiFactory& ui, engine::GameObject* view, int index, TPSocketManager* manager) {
    // The name is also part of the layout path: seat 0's bar is looked up as
    // "TPTable/Seat0/Timer/Slider".
    const QString name = QStringLiteral("Seat%1").arg(index);
    engine::GameObject* seat = ui.node(view, name);
    engine::GameObject* player = ui.node(seat, QStringLiteral("Player"));
    ui.image(player, QStringLiteral("Frame"), Qt::white)
        ->setSprite(engine::ProceduralArt::circle(80, QColor(0xE0, 0x9A, 0x1F)));
    engine::Image* face = ui.image(player, QStringLiteral("Picture"), Qt::transparent);
    face->setRaycastTarget(false);
    // Pictures, names, wallets and, at the end, profiles each grow by one per seat; skipping one
    // would shift all later seats against each other.
    manager->pictures.emplace_back(face);
    picture(ui, player, QStringLiteral("Plate"), core::TableArt::plate());
    manager->names.emplace_back(ui.label(player, QStringLiteral("Name"), TypeSize::Small));
    manager->wallets.emplace_back(ui.label(player, QStringLiteral("Wallet"), TypeSize::Small));
    ui.label(seat, QStringLiteral("Waiting"), TypeSize::Small)->gameObject()->setActive(false);
    engine::GameObject* cards = ui.node(seat, QStringLiteral("Cards"));
    for (int i = 1; i <= 3; ++i)
        ui.image(cards, QStringLiteral("Card%1").arg(i), Qt::white)
            ->setSprite(engine::ProceduralArt::cardBack());
    // This node holds place 3, which puts the empty marker at 4, where the manager's SeatPart
    // expects it. A node added before it would make showSeat() switch the wrong part.
    engine::GameObject* timerParts = ui.node(seat, QStringLiteral("Timer"));
    // The component goes on the seat itself, not on the timer node, because the manager finds it
    // with getComponent on the seat view.
    auto* timer = seat->addComponent<TPChaalSlider>();
    timer->slider = ui.bar(timerParts, QStringLiteral("Slider"),
                           placed(ui, QStringLiteral("TPTable/") + name + QStringLiteral("/Timer/Slider"),
                                  QRectF(0, -60, 110, 10)));
    timer->timertext = ui.label(timerParts, QStringLiteral("TimerText"), TypeSize::Small);
    engine::Image* ring = picture(ui, timerParts, QStringLiteral("Ring"), core::TableArt::turnRing());
    // The filled, radial type is what lets TPChaalSlider run the ring down around the seat by its
    // fill amount.
    ring->setType(engine::Image::Type::Filled);
    ring->setFillMethod(engine::Image::FillMethod::Radial360);
    ring->setFillOrigin(2);
    timer->ring = ring;
    engine::Text* empty = ui.label(seat, QStringLiteral("Empty"), TypeSize::Small);
    // The outline is a child of the empty label, so showing or hiding that one part covers both.
    picture(ui, empty->gameObject(), QStringLiteral("Outline"), core::TableArt::emptySeat(QString()));
    manager->profiles.emplace_back(seat);
}

} // namespace

TPSocketManager* buildReducedTable(const core::UiFactory& ui, engine::GameObject* canvas,
                                   core::SocketConnection* socket) {
    engine::GameObject* view = ui.node(canvas, QStringLiteral("TPTable"));
    // Switched off before the manager and the seat timers are added, so they do not become active
    // while half wired.
    view->setActive(false);
    rummy::SeatLook::felt(ui, view, feltColour);
    auto* manager = view->addComponent<TPSocketManager>();
    // openTable() returns at once without a socket, so it is set while building.
    manager->socket = socket;
    ui.label(view, QStringLiteral("Title"), TypeSize::Title);
    picture(ui, view, QStringLiteral("PotPlate"), core::TableArt::plate());
    manager->pottext = ui.label(view, QStringLiteral("Pot"), TypeSize::Medium);
    manager->boottext = ui.label(view, QStringLiteral("Boot"), TypeSize::Small);
    // The turn's seconds on a plate under the pot, shown from the server's first tick.
    engine::GameObject* countdown = ui.node(view, QStringLiteral("Countdown"));
    picture(ui, countdown, QStringLiteral("Plate"), core::TableArt::plate());
    // The label must stay a direct child of the countdown node: onTimer() activates the label's
    // parent, and plate and seconds appear together.
    manager->sockettimertext = ui.label(countdown, QStringLiteral("SocketTimer"), TypeSize::Medium);
    countdown->setActive(false);
    // Seats are built in ascending order because the manager treats index 0 as the player's own.
    for (int i = 0; i < seatCount; ++i)
        buildSeat(ui, view, i, manager);
    // The button holds a Ref, not a bare pointer, so a press after the manager is gone does
    // nothing but click.
    const engine::Ref<TPSocketManager> target(manager);
    ui.button(view, QStringLiteral("BackButton"), [target] {
        if (core::AudioManager* audio = core::AudioManager::instance())
            audio->buttonClick();
        if (target)
            target->home();
    });
    return manager;
}

} // namespace cardtables
