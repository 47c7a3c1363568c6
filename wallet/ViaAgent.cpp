/*
 * Lists the payment agents the server names for the player, one button each. Every showing starts
 * loadAgents, which removes the old rows, asks for the agents and builds new rows from
 * rowTemplate. m_visit ties a reply to the showing that asked for it, and agnetlist remembers the
 * rows so the next load can remove them. A tap hands the agent's id and picture to the
 * ShowQRForAgent panel.
 */
#include "wallet/ViaAgent.h"

#include "core/config/Configuration.h"
#include "core/network/APIManager.h"
#include "core/ui/CommonUtil.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TaskError.h"
#include "engine/ui/Text.h"
#include "wallet/DepositRecords.h"
#include "wallet/Log.h"
#include "wallet/ShowQRForAgent.h"

namespace wallet {

// Hides the template itself, which is why each copy is switched on separately in loadAgents.
void ViaAgent::onEnable() {
    if (rowTemplate)
        rowTemplate->gameObject()->setActive(false);
    startRoutine(loadAgents(++m_visit));
}

engine::Routine ViaAgent::loadAgents(int visit) {
    // Only rows recorded in agnetlist are destroyed, so other objects under Content survive. A row
    // that is already gone is an empty Ref and is skipped.
    for (const engine::Ref<engine::GameObject>& row : agnetlist)
        if (row)
            destroy(row.get());
    agnetlist.clear();
    const engine::Task<RootViaAgent> call = core::APIManager::post<RootViaAgent>(
        core::Configuration::adminUrl("/api/User/get_payment_method_by_user_id"),
        {{"user_id", core::Configuration::getId()}, {"token", core::Configuration::getToken()}});
    std::optional<RootViaAgent> reply;
    try {
        reply = co_await call;
    } catch (const engine::TaskError& error) {
        qCWarning(lcWallet).noquote() << "agent list failed:" << error.message();
        core::CommonUtil::showToast(QStringLiteral("Could not reach the server, please try again"));
    }
    // Without the visit test, two quick showings would both add their rows and each agent would
    // appear twice.
    if (!reply || visit != m_visit || !isActiveAndEnabled())
        co_return;
    if (NoAgentFound)
        NoAgentFound->setActive(reply->data.empty());
    if (!rowTemplate || !Content)
        co_return;
    for (const DatumViaAgnet& agent : reply->data) {
        engine::Button* row = instantiate(*rowTemplate, Content.get());
        row->gameObject()->setActive(true);
        if (auto* label = row->gameObject()->getComponentInChildren<engine::Text>())
            label->setText(agent.name);
        // The listener outlives this coroutine and its reply, so it takes its own copies of the id
        // and picture; a reference to agent would dangle. The panel is held as a Ref and tested at
        // the tap.
        const engine::Ref<ShowQRForAgent> panel(showQRForAgent);
        const QString id = agent.id;
        const QString image = agent.image;
        row->onClick.addListener([panel, id, image] {
            if (panel)
                panel->showFor(id, image);
        });
        agnetlist.emplace_back(row->gameObject());
    }
}

void ViaAgent::declareFields(engine::FieldList& fields) {
    fields.ref("NoAgentFound", NoAgentFound);
    fields.ref("Content", Content);
    fields.ref("rowTemplate", rowTemplate);
    fields.ref("showQRForAgent", showQRForAgent);
    fields.refs("agnetlist", agnetlist);
}

} // namespace wallet
