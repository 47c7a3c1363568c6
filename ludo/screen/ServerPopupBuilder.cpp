/*
 * Builds the game screen's toast and server popup in code and links them to the screen. Each is a
 * component on the game object that drives a separate panel, and both panels start hidden. A popup
 * button's tap goes to CommonPopupOffline with the button's index, and the popup's invoke function
 * passes a method name on to the screen's PopupButtonMethod.
 */
#include "ludo/screen/ServerPopupBuilder.h"

#include "core/build/SceneLayout.h"
#include "core/build/UiFactory.h"
#include "engine/render/ProceduralArt.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/WhileAlive.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ludo/screen/CommonPopupOffline.h"
#include "ludo/screen/DialogPopUp.h"
#include "ludo/screen/LudoNumberGsNewOffline.h"
#include "ludo/screen/LudoNumberTostMessageOffline.h"

namespace ludo {

namespace TypeSize = core::SceneStyle::TypeSize;

void buildServerPopups(const core::UiFactory& ui, engine::GameObject* game, LudoNumberGsNewOffline* screen) {
    auto* toasts = game->addComponent<LudoNumberTostMessageOffline>();
    engine::Image* toast = ui.panel(game, QStringLiteral("WaitForPlayer"));
    // The toast lies over the game, so it must not catch taps meant for what is beneath it.
    toast->setRaycastTarget(false);
    ui.label(toast->gameObject(), QStringLiteral("Message"), TypeSize::Large);
    // ShowToastMessages moves the toast to its start position only when it finds it inactive, so
    // it has to begin that way.
    toast->gameObject()->setActive(false);
    toasts->waitForPlayerToast = toast->gameObject();
    screen->tostMessage = toasts;

    auto* popup = game->addComponent<CommonPopupOffline>();
    engine::GameObject* panel = ui.node(game, QStringLiteral("CommonPopup"));
    ui.image(panel, QStringLiteral("Shade"), QColor(0, 0, 0, 160));
    engine::GameObject* box = ui.panel(panel, QStringLiteral("Box"))->gameObject();
    popup->title = ui.label(box, QStringLiteral("Title"), TypeSize::Headline);
    popup->message = ui.label(box, QStringLiteral("Message"), TypeSize::Large);
    popup->message->setWrap(true);
    // The index is bound into each tap handler and is also the slot in buttons and buttonTexts, so
    // the three stay matched.
    for (int index = 0; index < CommonPopupOffline::maxButtons; ++index) {
        engine::Button* button =
            ui.button(box, QStringLiteral("Button%1").arg(index),
                      engine::whileAlive(popup, &CommonPopupOffline::PopupButtonClick, index));
        popup->buttons[index] = button;
        popup->buttonTexts[index] = button->gameObject()->getComponentInChildren<engine::Text>();
    }
    // The size is read from a finished button, so this must come after the loop and needs at least
    // one button. Fractions are cut off for the pixel size: 200.7 becomes 200.
    const QVector2D size = popup->buttons[0]->gameObject()->rectTransform()->sizeDelta();
    const QSize pixels(int(size.x()), int(size.y()));
    popup->greenBtn = engine::ProceduralArt::button(pixels, QColor(46, 160, 79));
    popup->RedBtn = engine::ProceduralArt::button(pixels, QColor(214, 48, 49));
    // Only the box is the dialog's content; the shade is its sibling and stays outside it.
    panel->addComponent<DialogPopUp>()->content = box;
    panel->setActive(false);
    popup->serverCommonPopup = panel;
    const engine::Ref<LudoNumberGsNewOffline> shown(screen);
    // Once the screen is gone this returns false, the same answer as for a method name the screen
    // does not have.
    popup->invoke = [shown](const QString& method) { return shown && shown->PopupButtonMethod(method); };
    screen->commonPopup = popup;
}

} // namespace ludo
