/*
 * Fetches the wallet statement and lists it as rows. Enabling the panel runs loadStatements, which
 * removes the old rows, restarts the numbering and starts fetch; fetch posts the request, drops a
 * reply whose visit is no longer current and passes the entries to addRow in the server's order.
 * addRow clones the template and finds its labels by child position, so these indexes and the
 * template's layout must change together.
 */
#include "wallet/StatementManager.h"

#include "core/config/Configuration.h"
#include "core/network/APIManager.h"
#include "core/ui/CommonUtil.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TaskError.h"
#include "engine/ui/Text.h"
#include "wallet/BalanceRefresh.h"
#include "wallet/Log.h"
#include "wallet/WalletFormat.h"

namespace wallet {

namespace {

// The label index-th among the labels under a row's child.
engine::Text* labelOf(engine::GameObject* row, int child, int index = 0) {
    // A missing cell, holder or text component gives null, which setText ignores: a row with
    // another layout leaves that label unfilled.
    engine::GameObject* cell = row->child(child);
    engine::GameObject* holder = cell ? cell->child(index) : nullptr;
    return holder ? holder->getComponent<engine::Text>() : nullptr;
}

// Without a colour the label keeps the one it was cloned with.
void setText(engine::Text* label, const QString& text, std::optional<QColor> color = std::nullopt) {
    if (!label)
        return;
    label->setText(text);
    if (color)
        label->setColor(*color);
}

} // namespace

void StatementManager::onEnable() {
    loadStatements();
}

void StatementManager::onDisable() {
    // A request sent as visit 1 comes back after this made it 2, so its reply adds no rows to the
    // hidden panel.
    ++m_visit;
    clearRows();
}

void StatementManager::loadStatements() {
    clearRows();
    itemcount = 0;
    qCInfo(lcWallet) << "Loading statements...";
    fetchAndDisplayStatements();
}

void StatementManager::clearRows() {
    for (const engine::Ref<engine::GameObject>& row : statementobj)
        if (row)
            destroy(row.get());
    statementobj.clear();
}

// Removes nothing itself: new rows join those already listed, and the numbering goes on from
// itemcount. loadStatements clears both first.
void StatementManager::fetchAndDisplayStatements() {
    startRoutine(fetch(++m_visit));
}

engine::Routine StatementManager::fetch(quint64 visit) {
    qCInfo(lcWallet).noquote() << "statement of user" << core::Configuration::getId() << "from"
                               << core::Configuration::adminUrl("/api/User/getStatement");
    const engine::Task<StatementOutputs> call = core::APIManager::post<StatementOutputs>(
        core::Configuration::adminUrl("/api/User/getStatement"), sessionFields());
    StatementOutputs reply;
    try {
        reply = co_await call;
    } catch (const engine::TaskError& error) {
        qCCritical(lcWallet).noquote() << "Failed to fetch statements: " + error.message();
        co_return;
    }
    if (visit != m_visit)
        co_return;
    if (reply.statement.empty()) {
        qCWarning(lcWallet) << "No statements available.";
        co_return;
    }
    // The first entry that cannot be shown ends the list; the rows before it stay.
    for (const Statement& entry : reply.statement)
        if (!addRow(entry))
            co_return;
}

bool StatementManager::addRow(const Statement& entry) {
    const std::optional<engine::Money>& amount = entry.amount;
    // Amount and date are tested before the row is made, so a malformed entry takes no number and
    // leaves no half-filled row.
    const std::optional<QString> date = WalletFormat::formatDateTime(entry.added_date);
    if (!amount || !date) {
        qCCritical(lcWallet).noquote()
            << "Failed to fetch statements: an entry's amount or date is not in the "
               "expected form";
        return false;
    }
    if (!rowTemplate || !parent)
        return false;
    ++itemcount;
    engine::GameObject* row = instantiate(*rowTemplate, parent.get());
    row->setActive(true);
    statementobj.push_back(row);
    setText(labelOf(row, 0), QString::number(itemcount));
    setText(labelOf(row, 1), entry.source);
    setText(labelOf(row, 2), entry.source_id);
    // Child 3 holds two labels: the balance at index 0 and the amount, in its own colour, at index
    // 1.
    setText(labelOf(row, 3, 0), core::CommonUtil::money(entry.current_wallet));
    setText(labelOf(row, 3, 1), WalletFormat::formatBracketAmount(*amount),
            WalletFormat::getAmountColor(*amount));
    setText(labelOf(row, 4), *date);
    return true;
}

void StatementManager::declareFields(engine::FieldList& fields) {
    fields.ref("rowTemplate", rowTemplate);
    fields.ref("parent", parent);
    fields.refs("statementobj", statementobj);
    fields.value("itemcount", itemcount);
}

} // namespace wallet
