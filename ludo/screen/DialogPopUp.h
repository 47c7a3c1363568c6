#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

namespace ludo {

// A dialog of the game screen: it opens by showing itself and growing its content from nothing to full
// size, and closes by shrinking the content to nothing before it hides.
class DialogPopUp : public engine::Cloneable<DialogPopUp> {
public:
    static constexpr float Seconds = 0.25f;

    // Either works on a panel without this component: it shows or hides at once.
    static void open(const engine::Ref<engine::GameObject>& panel);
    static void close(const engine::Ref<engine::GameObject>& panel);

    void open();
    void close();

    engine::Ref<engine::GameObject> content;

protected:
    void declareFields(engine::FieldList& fields) override;

private:
    // Full size and taking taps: a script waits for it before it taps the dialog's buttons.
    bool m_opened{false};
};

} // namespace ludo
