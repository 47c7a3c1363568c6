/*
 * Adds the shared look to a seat built elsewhere and makes the table's felt. dress() measures the
 * frame and the labels with boxOf(), then imageAt() places new images on the seat from those
 * boxes. The ring is handed to the timer and the plate is returned to the caller; both start
 * hidden, so others decide when they show.
 */
#include "rummy/table/SeatLook.h"

#include "core/build/UiFactory.h"
#include "core/ui/TableArt.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rummy/table/ChaalSlider.h"

#include <QRectF>

namespace rummy::SeatLook {

namespace {

// The ring's size as a multiple of the frame's: a frame 100 wide gets a ring 150 wide, standing
// out 25 on each side.
constexpr float ringGrowth = 1.5f;
constexpr float platePadding = 8.0f;

// A rectangle by its centre (y up, as the scene data has it) and size.
QRectF boxOf(const engine::GameObject* object) {
    // The anchored position is taken as the centre; anchors and pivot are not read, so boxes
    // compare only between siblings placed the same way.
    const engine::RectTransform* rect = object->rectTransform();
    const QVector2D centre = rect->anchoredPosition();
    const QVector2D size = rect->sizeDelta();
    return {centre.x() - size.x() / 2, centre.y() - size.y() / 2, size.x(), size.y()};
}

engine::Image* imageAt(engine::GameObject* parent, const QString& name, const QRectF& box) {
    engine::GameObject* object =
        engine::GameObject::create(name, parent, engine::GameObject::TransformKind::Rect);
    object->rectTransform()->setAnchoredPosition(QVector2D(float(box.center().x()), float(box.center().y())));
    object->rectTransform()->setSizeDelta(QVector2D(float(box.width()), float(box.height())));
    auto* image = object->addComponent<engine::Image>();
    image->setRaycastTarget(false);
    return image;
}

} // namespace

engine::GameObject* dress(engine::GameObject* seat, const engine::Image* frame, engine::Text* name,
                          engine::Text* wallet, ChaalSlider* timer) {
    if (frame && timer) {
        const QRectF around = boxOf(frame->gameObject());
        const QSizeF size = around.size() * ringGrowth;
        // Subtracting half the grown size from the frame's centre keeps the ring concentric with
        // it.
        engine::Image* ring =
            imageAt(seat, QStringLiteral("Ring"),
                    QRectF(around.center() - QPointF(size.width() / 2, size.height() / 2), size));
        ring->setSprite(core::TableArt::turnRing());
        ring->setType(engine::Image::Type::Filled);
        ring->setFillMethod(engine::Image::FillMethod::Radial360);
        ring->setFillOrigin(2);
        ring->setFillAmount(1.0f);
        ring->gameObject()->setActive(false);
        timer->ring = ring;
    }
    QRectF labels;
    // Uniting with a null rectangle gives the other one, so the first label present sets the box
    // and a missing one adds nothing.
    for (engine::Text* label : {name, wallet})
        if (label)
            labels = labels.united(boxOf(label->gameObject()));
    // A ring made above stays even when there is no plate to return.
    if (labels.isEmpty())
        return nullptr;
    engine::Image* plate =
        imageAt(seat, QStringLiteral("Plate"), labels.adjusted(-platePadding, -2, platePadding, 2));
    plate->setSprite(core::TableArt::plate());
    // No one sits here yet.
    plate->gameObject()->setActive(false);
    // The labels move to the end of the seat's children, to draw above the plate and the ring.
    for (engine::Text* label : {name, wallet})
        if (label) {
            // Going by way of the plate makes the next call a real change of parent, which is what
            // puts the label last.
            label->gameObject()->setParent(plate->gameObject(), false);
            label->gameObject()->setParent(seat, false);
        }
    return plate->gameObject();
}

engine::Image* felt(const core::UiFactory& ui, engine::GameObject* table, const QColor& colour) {
    engine::Image* felt = ui.image(table, QStringLiteral("Felt"), Qt::white);
    felt->setRaycastTarget(false);
    // The image is made first because its size decides how large the felt is drawn; fractions of a
    // unit are cut off.
    const QVector2D size = felt->rectTransform()->sizeDelta();
    felt->setSprite(core::TableArt::felt(QSize(int(size.x()), int(size.y())), colour));
    return felt;
}

} // namespace rummy::SeatLook
