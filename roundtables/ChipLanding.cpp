/*
 * Works out where a chip's centre may lie on a betting area without the chip crossing the edge or
 * a text. freeParts shrinks the area and grows the texts by the chip's radius, so the chip can
 * then be treated as a point, and cuts what is left into rectangles with the help of gaps.
 * radiusOf supplies the radius for a scaled chip.
 */
#include "roundtables/ChipLanding.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace roundtables::ChipLanding {

namespace {

QRectF placeOf(const engine::RectTransform* child) {
    const QVector3D at = child->localPosition();
    return child->rect().translated(at.x(), at.y());
}

// The stretches of [from, to] that none of the taken stretches covers.
std::vector<std::pair<qreal, qreal>> gaps(qreal from, qreal to, std::vector<std::pair<qreal, qreal>> taken) {
    std::sort(taken.begin(), taken.end());
    std::vector<std::pair<qreal, qreal>> free;
    qreal at = from;
    for (const auto& [start, end] : taken) {
        if (start > at)
            free.emplace_back(at, std::min(start, to));
        at = std::max(at, end);
        if (at >= to)
            break;
    }
    if (at < to)
        free.emplace_back(at, to);
    return free;
}

} // namespace

std::vector<QRectF> freeParts(const engine::RectTransform* area, float chipRadius) {
    std::vector<QRectF> parts;
    if (!area)
        return parts;
    const qreal r = std::max(0.0f, chipRadius);
    const QRectF room = area->rect().adjusted(r, r, -r, -r);
    // A chip as wide or as high as the area leaves no width or height here, and the result is
    // empty.
    if (!room.isValid())
        return parts;
    std::vector<QRectF> texts;
    for (const engine::GameObject* child : area->gameObject()->children())
        if (child->activeSelf() && child->getComponent<engine::Text>() && child->rectTransform())
            texts.push_back(placeOf(child->rectTransform()).adjusted(-r, -r, r, r).intersected(room));
    // Bands between the texts' top and bottom edges; in each, the stretches no text crosses.
    std::vector<qreal> edges{room.top(), room.bottom()};
    for (const QRectF& text : texts)
        if (!text.isEmpty())
            edges.insert(edges.end(), {text.top(), text.bottom()});
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    // Every text edge is a band edge, so a text spans a band fully or not at all and testing the
    // band's middle is enough. One text in the centre of the room gives four parts: a full band on
    // either side of it and two pieces beside it.
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        const qreal top = edges[i];
        const qreal bottom = edges[i + 1];
        const qreal middle = (top + bottom) / 2;
        std::vector<std::pair<qreal, qreal>> taken;
        for (const QRectF& text : texts)
            if (!text.isEmpty() && text.top() < middle && text.bottom() > middle)
                taken.emplace_back(text.left(), text.right());
        for (const auto& [left, right] : gaps(room.left(), room.right(), taken))
            parts.emplace_back(QPointF(left, top), QPointF(right, bottom));
    }
    return parts;
}

float radiusOf(const engine::RectTransform* chip, float scale) {
    if (!chip)
        return 0.0f;
    const QVector2D size = chip->sizeDelta();
    // The longer side counts: a 40 by 30 chip at scale 0.5 has radius 10.
    return std::max(size.x(), size.y()) * scale / 2.0f;
}

} // namespace roundtables::ChipLanding
