#pragma once

#include "cardtables/teenpatti/BootPanel.h"
#include "engine/scene/Cloneable.h"

namespace cardtables {

// The private table panel: creates a table with a chosen boot (the slider or a typed amount, from 1 up to
// the wallet) or joins one by its code.
class TeenPattiPrivateHandler : public engine::Cloneable<TeenPattiPrivateHandler, BootPanel> {
public:
    static constexpr int maxBlindTimes = 32;
    static constexpr int potLimitTimes = 256;

    void createtable();
    void JoinTPPrivate();
    // Shows a boot being chosen with the blind and pot limits it gives.
    void showBoot(const QString& boot);

    engine::Ref<engine::Text> potvalue, maxbet;
    engine::Ref<engine::InputField> joincode;
    // The boot on display, sent as it is when it is allowed.
    QString boot_value;

protected:
    void declareFields(engine::FieldList& fields) override;
    void awake() override;
    void onEnable() override;

private:
    engine::Routine join(QString code);
};

} // namespace cardtables
