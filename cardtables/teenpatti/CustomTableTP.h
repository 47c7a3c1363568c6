#pragma once

#include "cardtables/teenpatti/BootPanel.h"
#include "engine/scene/Cloneable.h"

namespace cardtables {

// The custom-boot panel: a table at a boot of the player's choosing, from the slider or typed, from 1 up
// to the wallet.
class CustomTableTP : public engine::Cloneable<CustomTableTP, BootPanel> {
public:
    // The slider's boot, a whole number.
    int m_bootValue = 1;

    void createtable();

protected:
    void declareFields(engine::FieldList& fields) override;
    void awake() override;
    void onEnable() override;
};

} // namespace cardtables
