#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"

#include <QString>

namespace slotkit {

// The way back from a kit scene: the device's back key (Escape on the desktop) and the scene's back button
// open backScene. One at a time: one that wakes while another lives destroys its own object.
class BackButton : public engine::Cloneable<BackButton> {
public:
    QString backScene;

    static BackButton* Instance() { return s_instance.get(); }
    void Back();

protected:
    void declareFields(engine::FieldList& fields) override;
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    static inline engine::Ref<BackButton> s_instance;
    bool m_leaving = false;
};

} // namespace slotkit
