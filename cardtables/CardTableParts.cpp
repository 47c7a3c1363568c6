/*
 * Builds the seat pieces of a card table through the UiFactory. A caller makes a seat first, then
 * passes its object to the timer builder, which takes its bar's place from the scene layout or a
 * fallback.
 */
#include "cardtables/CardTableParts.h"

#include "core/audio/AudioManager.h"
#include "core/build/SceneStyle.h"
#include "engine/render/ProceduralArt.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "rummy/table/ChaalSlider.h"

namespace cardtables::CardTableParts {

namespace TypeSize = core::SceneStyle::TypeSize;

// The rect's x and y pass through unchanged as the position, so fallback must follow the same
// convention as the layout's rects.
core::Placement placementOf(const core::UiFactory& ui, const QString& path, const QRectF& fallback) {
    const QRectF place = ui.layout().rect(path).value_or(fallback);
    return {{0.5f, 0.5f},
            {0.5f, 0.5f},
            {float(place.x()), float(place.y())},
            {float(place.width()), float(place.height())}};
}

// frameColour goes into the circle sprite; the image itself is created white.
Seat seat(const core::UiFactory& ui, engine::GameObject* table, int index, const QColor& frameColour) {
    engine::GameObject* object = ui.node(table, QStringLiteral("Seat%1").arg(index));
    engine::Image* frame = ui.image(object, QStringLiteral("Frame"), Qt::white);
    frame->setSprite(engine::ProceduralArt::circle(80, frameColour));
    return {object, frame};
}

// index only selects the layout entry, so 2 reads "Table/Seat2/Timer"; it must match the seat
// passed in.
rummy::ChaalSlider* turnTimer(const core::UiFactory& ui, engine::GameObject* seat, int index,
                              const QRectF& fallback) {
    engine::Slider* bar = ui.bar(seat, QStringLiteral("Timer"),
                                 placementOf(ui, QStringLiteral("Table/Seat%1/Timer").arg(index), fallback));
    auto* timer = seat->addComponent<rummy::ChaalSlider>();
    timer->slider = bar;
    timer->sliderimage = bar->fillRect()->gameObject()->getComponent<engine::Image>();
    timer->timertext = ui.label(seat, QStringLiteral("TimerText"), TypeSize::Small);
    return timer;
}

void click() {
    // Without an AudioManager the press is silent, and call() still goes on to its handler.
    if (core::AudioManager* audio = core::AudioManager::instance())
        audio->buttonClick();
}

} // namespace cardtables::CardTableParts
