/*
 * Shows the user's referrals for one level at a time. Enabling the panel and pressing a level
 * button both pass through onLevelBtnClick to levelWiseRefer, which numbers each request. load
 * posts the request for m_level and hands the reply to showRows if its number is still the newest,
 * and showRows then replaces all rows.
 */
#include "account/LevelWiseReferHistory.h"

#include "account/FormRequest.h"
#include "account/RowLabels.h"
#include "core/build/SceneStyle.h"
#include "core/config/Configuration.h"
#include "core/network/WebRequest.h"
#include "core/ui/CommonUtil.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace account {

namespace {

void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object)
        object->setActive(active);
}

} // namespace

void LevelWiseReferHistory::onEnable() {
    // m_level survives hiding, so the panel reopens on the level last chosen, with the buttons
    // tinted afresh.
    onLevelBtnClick(m_level);
}

void LevelWiseReferHistory::levelWiseRefer() {
    // With level 0 loading as visit 1, a press on level 2 starts visit 2; when the first reply
    // arrives, 1 no longer equals m_visit and it is dropped.
    startRoutine(load(++m_visit));
}

void LevelWiseReferHistory::onLevelBtnClick(int level) {
    // Levels is 5, so 0 to 4 pass; another value changes neither the level nor the running
    // request.
    if (level < 0 || level >= Levels)
        return;
    m_level = level;
    for (std::size_t i = 0; i < levelButtons.size(); ++i)
        if (levelButtons[i])
            levelButtons[i]->setColor(int(i) == level ? QColor(Qt::white) : core::SceneStyle::IdleTint);
    levelWiseRefer();
}

engine::Routine LevelWiseReferHistory::load(int visit) {
    setActive(loadinganim, true);
    const engine::Task<std::optional<records::LevelWiseRefer>> call =
        core::WebRequest::postForm<records::LevelWiseRefer>(
            core::Configuration::adminUrl("/api/User/reffer_level"),
            {{"user_id", FormRequest::userId()},
             {"token", FormRequest::token()},
             {"level", QString::number(m_level)}},
            QStringLiteral("referral history"));
    const std::optional<records::LevelWiseRefer> reply = co_await call;
    // The loading sign is left on here: a newer visit is still using it, and a hidden panel loads
    // again when enabled.
    if (visit != m_visit || !isActiveAndEnabled())
        co_return;
    setActive(loadinganim, false);
    // A failed request keeps the rows drawn before, because showRows is not reached.
    if (!reply) {
        core::CommonUtil::showToast(FormRequest::failedText());
        co_return;
    }
    showRows(*reply);
}

void LevelWiseReferHistory::showRows(const records::LevelWiseRefer& reply) {
    // The list holds just the copies made below, so the prefab and anything else under content
    // survive.
    for (const engine::Ref<engine::GameObject>& row : listoflevelwisereferprefab)
        if (row)
            destroy(row.get());
    listoflevelwisereferprefab.clear();
    // Set before the check on prefab and content, so the empty notice is right even when no rows
    // can be made.
    setActive(noData, reply.refferearnlog.empty());
    if (!prefab || !content)
        return;
    for (const records::Refferearnlog& entry : reply.refferearnlog) {
        engine::GameObject* row = instantiate(*prefab, content.get());
        // Switched on explicitly, so a prefab that is kept hidden still gives visible rows.
        row->setActive(true);
        setLabel(row, QStringLiteral("sr_no"), entry.referred_user_id);
        setLabel(row, QStringLiteral("coin"), entry.name);
        setLabel(row, QStringLiteral("status"), core::CommonUtil::money(entry.coin));
        setLabel(row, QStringLiteral("added_date"), entry.added_date);
        listoflevelwisereferprefab.emplace_back(row);
    }
}

void LevelWiseReferHistory::declareFields(engine::FieldList& fields) {
    fields.ref("content", content);
    fields.ref("prefab", prefab);
    fields.ref("loadinganim", loadinganim);
    fields.ref("noData", noData);
    fields.refs("listoflevelwisereferprefab", listoflevelwisereferprefab);
    fields.refs("levelButtons", levelButtons);
    // The level is listed under "level", without the member's prefix; the visit number is not
    // listed.
    fields.value("level", m_level);
}

} // namespace account
