/*
 * Fills and opens a panel of points from the first status record the connection holds. showpoints
 * turns that record into a sheet of strings, by DealRules for a series of deals and by PoolRules
 * otherwise, then writes the headers and clones one row per sheet row. closeshowpoints removes the
 * rows and hides the panel. The panel is a snapshot: a status that arrives while it is open shows
 * at the next showpoints.
 */
#include "rummy/table/PointsTable.h"

#include "core/ui/CommonUtil.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "rummy/table/CachetaConnection.h"
#include "rummy/table/DealRules.h"
#include "rummy/table/PoolRules.h"

namespace rummy {

void PointsTable::showpoints() {
    if (!connection || !showpointpanel || !pointshowprefab || !pointscontent)
        return;
    const CachetaGameData live =
        connection->gameDataList.empty() ? CachetaGameData() : connection->gameDataList.front();
    // A pool counts its rounds; a series of deals has its points list, two rows a deal.
    const bool deals = connection->kind.dealSeries;
    // At a pool, round 2 is the first with a finished round behind it: the sheet has round - 1
    // rows, so round 3 gives two.
    if (deals ? live.points.empty() : live.round < 2) {
        core::CommonUtil::showToast(QStringLiteral("Please play atleast one round to see the points"));
        return;
    }
    const PoolRules::PointsSheet sheet =
        deals ? DealRules::pointsSheet(live.points)
              : PoolRules::pointsSheet(live.points, live.game_users, live.round);
    for (size_t i = 0; i < headers.size(); ++i)
        if (headers[i]) {
            headers[i]->gameObject()->setActive(i < sheet.headers.size());
            if (i < sheet.headers.size())
                headers[i]->setText(sheet.headers[i]);
        }
    // The old rows go first, as showpoints may run again without closeshowpoints in between and
    // would otherwise add to them.
    for (engine::GameObject* row : pointscontent->children())
        destroy(row);
    for (size_t r = 0; r < sheet.rows.size(); ++r) {
        engine::GameObject* row = instantiate(*pointshowprefab.get(), pointscontent.get());
        row->setActive(true);
        row->transform()->setLocalScale(QVector3D(1, 1, 1));
        // Cell0 holds the row's number, so cell n reads value n - 1; a row of two values shows
        // Cell0 to Cell2 and hides Cell3 to Cell6.
        for (int cell = 0; cell <= columns; ++cell) {
            engine::GameObject* box = row->findPath(QStringLiteral("Cell%1").arg(cell));
            engine::Text* text = box ? box->getComponent<engine::Text>() : nullptr;
            if (!text)
                continue;
            const bool shown = cell == 0 || size_t(cell) <= sheet.rows[r].size();
            box->setActive(shown);
            if (shown)
                text->setText(cell == 0 ? QString::number(r + 1) : sheet.rows[r][size_t(cell - 1)]);
        }
    }
    showpointpanel->setActive(true);
}

void PointsTable::closeshowpoints() {
    if (pointscontent)
        for (engine::GameObject* row : pointscontent->children())
            destroy(row);
    if (showpointpanel)
        showpointpanel->setActive(false);
}

void PointsTable::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("connection", connection);
    fields.ref("showpointpanel", showpointpanel);
    fields.ref("pointshowprefab", pointshowprefab);
    fields.ref("pointscontent", pointscontent);
    fields.refs("headers", headers);
}

} // namespace rummy
