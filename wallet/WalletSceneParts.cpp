/*
 * Builds the objects the wallet screens share. controllers() has to run before homeButton(), which
 * looks up the GameSelection that controllers() put on its object. Apart from the button, the
 * objects start inactive and their users switch them on when needed.
 */
#include "wallet/WalletSceneParts.h"

#include "core/scenes/GameSelection.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace wallet::WalletSceneParts {

engine::GameObject* controllers(engine::GameObject* canvas, const QString& name) {
    engine::GameObject* object =
        engine::GameObject::create(name, canvas, engine::GameObject::TransformKind::Rect);
    // Switched off before any component is added, so controllers added afterwards do not wake with
    // their references still unset.
    object->setActive(false);
    object->addComponent<core::GameSelection>();
    return object;
}

void homeButton(const core::UiFactory& ui, engine::GameObject* parent, engine::GameObject* controllers) {
    const engine::Ref<core::GameSelection> selection(controllers->getComponent<core::GameSelection>());
    ui.button(parent, QStringLiteral("CloseButton"), [selection] {
        // Tested at the click, because the controllers may be gone by then.
        if (selection)
            selection->loadscene(0);
    });
}

engine::GameObject* dimmer(const core::UiFactory& ui, engine::GameObject* canvas) {
    engine::GameObject* object = ui.fill(canvas, QStringLiteral("Blackin"));
    // Black at an alpha of 160 out of 255, about 63 percent, so the screen beneath stays visible.
    object->addComponent<engine::Image>()->setColor(QColor(0, 0, 0, 160));
    object->setActive(false);
    return object;
}

engine::GameObject* templates(const core::UiFactory& ui, engine::GameObject* canvas) {
    engine::GameObject* holder = ui.fill(canvas, QStringLiteral("Templates"));
    holder->setActive(false);
    return holder;
}

} // namespace wallet::WalletSceneParts
