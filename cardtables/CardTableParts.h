#pragma once

#include "core/build/UiFactory.h"
#include "engine/scene/WhileAlive.h"

#include <QColor>
#include <QRectF>
#include <QString>

#include <functional>

namespace engine {
class GameObject;
class Image;
} // namespace engine

namespace rummy {
class ChaalSlider;
}

namespace cardtables {

// The pieces both card tables build: a seat with its frame and turn timer, and the buttons that click
// and call a controller.
namespace CardTableParts {

// Where the scene data puts path, else fallback; centred in the parent either way.
core::Placement placementOf(const core::UiFactory& ui, const QString& path, const QRectF& fallback);

struct Seat {
    engine::GameObject* object;
    engine::Image* frame;
};
// The seat "Seat<index>" under table, with its round "Frame" in frameColour.
Seat seat(const core::UiFactory& ui, engine::GameObject* table, int index, const QColor& frameColour);
// The seat's turn timer: the "Timer" bar where the scene data puts it (else at fallback) and its
// "TimerText".
rummy::ChaalSlider* turnTimer(const core::UiFactory& ui, engine::GameObject* seat, int index,
                              const QRectF& fallback);

// The sound of a button pressed.
void click();
// Clicks, then calls handler on target while it lives.
template <class Target, class Handler> std::function<void()> call(Target* target, Handler handler) {
    return [alive = engine::whileAlive(target, handler)] {
        click();
        alive();
    };
}

} // namespace CardTableParts

} // namespace cardtables
