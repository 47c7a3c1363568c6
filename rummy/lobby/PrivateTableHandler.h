#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

#include <QString>

namespace core {
class GameSelection;
}
namespace engine {
class InputField;
class Slider;
class Text;
} // namespace engine

namespace rummy {

// The private table panel: creates a points table at a boot of the player's choosing (the slider, or a
// typed whole number, from 1 up to the wallet) or joins one by its code, then opens the points table.
// One request at a time; a refusal or a failed call changes nothing but a toast.
class PrivateTableHandler : public engine::Cloneable<PrivateTableHandler> {
public:
    static constexpr const char* TableScene = "Rummy_13";

    void setSliderRange(float minValue, float maxValue);
    void printSliderValue(float value);
    // The create button.
    void createtable();
    // The join button.
    void JoinRummyPrivate();
    void showtoastmessage(const QString& message);

    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> valueText, minvalue, maxvalue, chipstext1, chipstext2;
    engine::Ref<engine::InputField> bootinputfield, joincode;
    engine::Ref<core::GameSelection> gameSelection;

protected:
    void declareFields(engine::FieldList& fields) override;
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void start() override;

private:
    engine::Routine postGetPrivateTable(int boot);
    engine::Routine postJoinPrivateTable(QString code);
    void openTable();

    float m_bootValue = 0.0f;
    bool m_sending = false;
};

} // namespace rummy
