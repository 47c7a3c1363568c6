#pragma once

#include "engine/format/Money.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "slotkit/TweenLongValue.h"

#include <QString>

#include <memory>

namespace engine {
class Text;
}

namespace slotkit {

// Shows the purse's coins, counting up to a higher balance at 100 coins a second (1 to 3 s); a lower one
// shows at once. Amounts keep their two decimals.
class BalanceGUIController : public engine::Cloneable<BalanceGUIController> {
public:
    engine::Ref<engine::Text> balanceAmountText;
    QString coinsFormat{QStringLiteral("#,0.00")};

    void Refresh();

protected:
    void declareFields(engine::FieldList& fields) override;
    void start() override;
    void onCopied(const engine::ObjectMap& copies) override;

private:
    engine::Routine follow();
    void show(engine::Money amount);
    void showCents(qint64 cents);

    std::shared_ptr<TweenLongValue> m_balanceTween;
};

} // namespace slotkit
