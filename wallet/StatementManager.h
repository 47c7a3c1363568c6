#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "wallet/WalletRecords.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace wallet {

// The account statement: every movement of the wallet with the balance after it, fetched each time the
// panel is shown and numbered from 1; hiding the panel removes the rows.
class StatementManager : public engine::Cloneable<StatementManager> {
public:
    void loadStatements();
    // Starts the fetch and returns at once.
    void fetchAndDisplayStatements();

    // Set by the scene: a row of five children (0, 1, 2 and 4 hold one label each as their first child,
    // 3 holds the balance and the amount labels) and the rows' parent.
    engine::Ref<engine::GameObject> rowTemplate;
    engine::Ref<engine::GameObject> parent;

    std::vector<engine::Ref<engine::GameObject>> statementobj;
    int itemcount = 0;

protected:
    void declareFields(engine::FieldList& fields) override;
    void onEnable() override;
    void onDisable() override;

private:
    engine::Routine fetch(quint64 visit);
    // False when the entry cannot be shown (an amount or a date in the wrong form).
    bool addRow(const Statement& entry);
    void clearRows();

    quint64 m_visit = 0;
};

} // namespace wallet
