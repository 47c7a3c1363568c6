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

// The custom-boot panel: a table at a boot of the player's choosing, from the slider or typed, from 1 up
// to the wallet.
class CustomTableTP : public engine::Cloneable<CustomTableTP> {
public:
    void createtable();

    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> valueText, minvalue, maxvalue, chipstext1;
    engine::Ref<engine::InputField> bootinputfield;
    engine::Ref<engine::GameObject> choice;
    engine::Ref<TeenPattiSocketManager> table;
    // The slider's boot, a whole number.
    int m_bootValue = 1;

protected:
    void declareFields(engine::FieldList& fields) override;
    void awake() override;
    void onEnable() override;

private:
    engine::Routine create(int boot);

    bool m_sending = false;
};

} // namespace cardtables
