/*
 * Creates the scene objects of a machine and wires their components to one another. A call to
 * reels() makes the columns and their row markers and returns both; the caller picks markers out
 * of those lists and hands them to line(), so the reels have to exist before the pay lines. The
 * tile template is built independently of both. The objects are made through one local helper or
 * with the same Rect transform kind, since their places are given as anchored positions.
 */
#include "slotkit/SlotMachineBuilder.h"

#include "engine/render/SpriteMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "slotkit/IconSpriteDeformerMesh.h"
#include "slotkit/LineBehavior.h"
#include "slotkit/RayCaster.h"
#include "slotkit/SlotGroupBehavior.h"
#include "slotkit/SlotSymbol.h"

namespace slotkit {

namespace {

engine::GameObject* rect(engine::GameObject* parent, const QString& name, const QVector2D& at,
                         const QVector2D& size) {
    engine::GameObject* object =
        engine::GameObject::create(name, parent, engine::GameObject::TransformKind::Rect);
    object->rectTransform()->setAnchoredPosition(at);
    object->rectTransform()->setSizeDelta(size);
    return object;
}

} // namespace

SlotMachineBuilder::Reels SlotMachineBuilder::reels(engine::GameObject* board, int count, int rows,
                                                    float spacing, const QSizeF& tile, float gap,
                                                    int tileCount) {
    Reels built;
    for (int k = 0; k < count; ++k) {
        // Centres the row of reels on the board: with 5 reels and spacing 100, k = 0 gives (0 - 2)
        // * 100 = -200 and k = 4 gives 200. An even count leaves the centre between two reels.
        const float x = (float(k) - float(count - 1) / 2.0f) * spacing;
        engine::GameObject* reel = rect(board, QStringLiteral("Reel%1").arg(k), QVector2D(x, 0),
                                        QVector2D(float(tile.width()), float(tile.height()) * float(rows)));
        auto* group = reel->addComponent<SlotGroupBehavior>();
        // Tile size and gap are filled in before the row loop, which asks this group for its row
        // heights.
        group->tileSizeY = float(tile.height());
        group->gapY = gap;
        std::vector<RayCaster*> markers;
        for (int r = 0; r < rows; ++r) {
            engine::GameObject* marker =
                rect(reel, QStringLiteral("Row%1").arg(r),
                     QVector2D(0, group->windowRowHeight(r, rows, tileCount)), QVector2D(8, 8));
            auto* caster = marker->addComponent<RayCaster>();
            // Rows are added in rising order, so a marker's ID equals its index in both the
            // group's list and the returned one.
            caster->ID = r;
            group->rayCasters.emplace_back(caster);
            markers.push_back(caster);
        }
        built.reels.push_back(group);
        built.markers.push_back(markers);
    }
    return built;
}

engine::GameObject* SlotMachineBuilder::tileTemplate(engine::GameObject* parent, const QSizeF& tile,
                                                     bool deformed) {
    engine::GameObject* object = rect(parent, QStringLiteral("TileTemplate"), QVector2D(),
                                      QVector2D(float(tile.width()), float(tile.height())));
    auto* symbol = object->addComponent<SlotSymbol>();
    engine::GameObject* icon = rect(object, QStringLiteral("Icon"), QVector2D(),
                                    QVector2D(float(tile.width()), float(tile.height())));
    if (deformed) {
        auto* mesh = icon->addComponent<engine::SpriteMesh>();
        // The picture takes no raycasts in either branch, so it does not catch taps meant for
        // something else.
        mesh->setRaycastTarget(false);
        auto* deformer = icon->addComponent<IconSpriteDeformerMesh>();
        deformer->mesh = mesh;
        symbol->deformer = deformer;
        symbol->useDeformer = true;
    } else {
        auto* picture = icon->addComponent<engine::Image>();
        picture->setPreserveAspect(true);
        picture->setRaycastTarget(false);
        symbol->sR = picture;
    }
    // Deactivated last, once the parts are wired; a copy has to be activated before it shows.
    object->setActive(false);
    return object;
}

LineBehavior* SlotMachineBuilder::line(engine::GameObject* parent, int number,
                                       const std::vector<RayCaster*>& markers, const QColor& color) {
    engine::GameObject* object =
        engine::GameObject::create(QString::number(number), parent, engine::GameObject::TransformKind::Rect);
    auto* line = object->addComponent<LineBehavior>();
    line->number = number;
    line->lineInfoColor = color;
    // The order of markers is kept, so the caller decides the order in which the line visits the
    // reels.
    for (RayCaster* marker : markers)
        line->rayCasters.emplace_back(marker);
    return line;
}

} // namespace slotkit
