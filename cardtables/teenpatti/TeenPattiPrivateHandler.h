#pragma once

#include "cardtables/teenpatti/TeenPattiRecords.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"

namespace engine {
class InputField;
class Slider;
class Text;
} // namespace engine

namespace cardtables {

class TeenPattiSocketManager;

// The private table panel: creates a table with a chosen boot (the slider or a typed amount, from 1 up to
// the wallet) or joins one by its code.
class TeenPattiPrivateHandler : public engine::Cloneable<TeenPattiPrivateHandler> {
public:
    static constexpr int maxBlindTimes = 32;
    static constexpr int potLimitTimes = 256;

    void createtable();
    void JoinTPPrivate();
    // Shows a boot being chosen with the blind and pot limits it gives.
    void showBoot(const QString& boot);

    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> valueText, minvalue, maxvalue, potvalue, maxbet, chipstext1;
    engine::Ref<engine::InputField> joincode;
    engine::Ref<engine::InputField> bootinputfield;
    engine::Ref<engine::GameObject> choice;
    engine::Ref<TeenPattiSocketManager> table;
    // The boot on display, sent as it is when it is allowed.
    QString boot_value;

protected:
    void declareFields(engine::FieldList& fields) override;
    void awake() override;
    void onEnable() override;

private:
    engine::Routine create(int boot);
    engine::Routine join(QString code);

    bool m_sending = false;
};

} // namespace cardtables
