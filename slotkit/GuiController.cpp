/*
 * Creates windows from templates, shows them and keeps a list of the open ones. The showPopUp()
 * forms and createMessage() go through createWindow(), which copies and places the window, and
 * then show(), which hooks up its events and opens it. The open event adds the window to
 * m_popupsList; the close event removes it and destroys its object. The scene's controller is
 * reached through s_instance, which awake() and onDestroy() maintain.
 */
#include "slotkit/GuiController.h"

#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectMap.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "slotkit/GuiFader_v2.h"
#include "slotkit/Log.h"
#include "slotkit/MessageAnswer.h"
#include "slotkit/PopUpsController.h"
#include "slotkit/WarningMessageController.h"
#include "slotkit/WindowPlacement.h"

#include <algorithm>

namespace slotkit {

void GuiController::awake() {
    GuiController* existing = s_instance.get();
    // The app's own controller, kept across scene loads for the loading window, is not a scene's: a scene's
    // controller takes over from it.
    if (existing && existing != this && !existing->gameObject()->destroyPending() &&
        !existing->gameObject()->keptOnLoad()) {
        // A second controller gives way to the one already in place and removes its whole object.
        // One that is itself about to be destroyed does not count.
        destroy(gameObject());
        return;
    }
    s_instance = this;
}

void GuiController::onDestroy() {
    // Cleared only by its current holder: a rejected duplicate, or a controller that has been
    // replaced, must not wipe out the one in charge.
    if (s_instance.get() == this)
        s_instance = nullptr;
}

void GuiController::startUp() {
    m_listMade = true;
}

// Returns a window that is placed and active but not yet opened, so a caller can still fill it in
// before passing it to show().
PopUpsController* GuiController::createWindow(PopUpsController* prefab, engine::GameObject* parent,
                                              bool usePosition, Position position) {
    engine::GameObject* copy = instantiate(*prefab->gameObject(), parent ? parent : gameObject());
    auto* window = copy->getComponent<PopUpsController>();
    // Not interactable until it has opened.
    window->setControlActivity(false);
    auto* fader = copy->getComponent<GuiFader_v2>();
    // With a fader its panel is what gets placed, otherwise the window's own rectangle.
    engine::RectTransform* panel = fader ? fader->panel() : copy->rectTransform();
    const engine::RectTransform* area = copy->parent() ? copy->parent()->rectTransform() : nullptr;
    if (panel && area) {
        // The caller's position wins, then the one in the fader's options; without either the
        // window stays where the template has it.
        const Position place = usePosition ? position
                               : fader     ? fader->winOptions.instantiatePosition
                                           : Position::AsIs;
        // Comes from the fader's options even when the caller chose the position.
        const QVector2D custom = fader ? fader->winOptions.position : QVector2D();
        WindowPlacement::place(panel, WindowPlacement::worldRect(area), place, custom);
    }
    // Has to follow the placing, so the fader records the final place and not the template's.
    if (fader && panel)
        fader->setStartPosition(panel->position());
    copy->setActive(true);
    return window;
}

// Both listeners are added before showWindow(), so an event fired during that call is not missed.
// The window joins the list only with its open event; until then the list's getters do not report
// it.
PopUpsController* GuiController::show(PopUpsController* window, WindowCallback openCallBack,
                                      WindowCallback closeCallBack) {
    // The window may outlive the controller. The list is then left alone, but the window is still
    // destroyed on closing and the callbacks still run.
    const engine::Ref<GuiController> self(this);
    window->openEvent.addListener([self, openCallBack](PopUpsController* opened) {
        if (GuiController* gui = self.get()) {
            // A window that fires its open event again is not listed twice.
            if (std::find(gui->m_popupsList.begin(), gui->m_popupsList.end(), opened) ==
                gui->m_popupsList.end())
                gui->m_popupsList.emplace_back(opened);
        }
        if (openCallBack)
            openCallBack(opened);
    });
    window->closeEvent.addListener([self, closeCallBack](PopUpsController* closed) {
        if (GuiController* gui = self.get())
            std::erase(gui->m_popupsList, closed);
        // The callback below still receives the window, and createMessage() reads its Answer
        // there, so destroy() must not free the object at once.
        destroy(closed->gameObject());
        if (closeCallBack)
            closeCallBack(closed);
    });
    window->showWindow();
    return window;
}

PopUpsController* GuiController::showPopUp(PopUpsController* popup_prefab, WindowCallback openCallBack,
                                           WindowCallback closeCallBack) {
    if (!popup_prefab) {
        qCWarning(lcSlotKit) << "ShowPopUp without a window template";
        return nullptr;
    }
    return show(createWindow(popup_prefab, nullptr, false, Position::AsIs), std::move(openCallBack),
                std::move(closeCallBack));
}

PopUpsController* GuiController::showPopUp(PopUpsController* popup_prefab, engine::GameObject* parent) {
    if (!popup_prefab)
        return nullptr;
    return show(createWindow(popup_prefab, parent, false, Position::AsIs), {}, {});
}

PopUpsController* GuiController::showPopUp(PopUpsController* popup_prefab, engine::GameObject* parent,
                                           Position position) {
    if (!popup_prefab)
        return nullptr;
    return show(createWindow(popup_prefab, parent, true, position), {}, {});
}

// Searches the templates in order and opens a copy of the first match;
// getPopUpWindowByDescription() searches the open windows instead.
PopUpsController* GuiController::showPopUpByDescription(const QString& description) {
    // An empty text would otherwise match the first template that has no description.
    if (description.isEmpty())
        return nullptr;
    for (const engine::Ref<PopUpsController>& prefab : popUpPrefabs)
        if (prefab && prefab->description == description)
            return showPopUp(prefab.get());
    return nullptr;
}

PopUpsController* GuiController::getPopUpWindowByDescription(const QString& description) const {
    if (description.isEmpty())
        return nullptr;
    for (const engine::Ref<PopUpsController>& window : m_popupsList)
        if (window && window->description == description)
            return window.get();
    return nullptr;
}

std::vector<PopUpsController*> GuiController::getAllPopUps() const {
    std::vector<PopUpsController*> windows;
    // Refs whose window is gone are left out, so the result holds no null pointers.
    for (const engine::Ref<PopUpsController>& window : m_popupsList)
        if (window)
            windows.push_back(window.get());
    return windows;
}

bool GuiController::hasNoPopUp() const {
    // Before startUp() the answer is true whatever the list holds.
    return !m_listMade || getAllPopUps().empty();
}

void GuiController::setControlActivity(bool activity) {
    isActive = activity;
    // Sets one value throughout, inactive controls included, and does not remember earlier states:
    // true also enables controls that were off before. Windows shown without a parent sit under
    // this object and are affected too.
    for (engine::Selectable* control : getComponentsInChildren<engine::Selectable>(true))
        control->setInteractable(activity);
}

// Which callbacks are given decides what SetMessage() is told to offer, so a choice with an empty
// callback is passed as false. The callbacks do not run on the click itself but once the box has
// closed, picked by its Answer.
WarningMessageController* GuiController::createMessage(const QString& caption, const QString& message,
                                                       Action yesCallBack, Action cancelCallBack,
                                                       Action noCallBack) {
    auto* prefab = dynamic_cast<WarningMessageController*>(messageWindowPrefab.get());
    if (!prefab) {
        qCWarning(lcSlotKit) << "Message box without a message window template";
        return nullptr;
    }
    // The cast relies on the template check above: the copy's PopUpsController is of the same type
    // as long as the template's object carries just that one.
    auto* box = static_cast<WarningMessageController*>(createWindow(prefab, nullptr, false, Position::AsIs));
    // Filled in before show(), so the texts are set by the time the box opens.
    box->SetMessage(caption, message, bool(yesCallBack), bool(cancelCallBack), bool(noCallBack));
    show(box, {}, [yesCallBack, cancelCallBack, noCallBack](PopUpsController* closed) {
        switch (static_cast<WarningMessageController*>(closed)->Answer) {
        case MessageAnswer::Yes:
            if (yesCallBack)
                yesCallBack();
            break;
        case MessageAnswer::Cancel:
            if (cancelCallBack)
                cancelCallBack();
            break;
        case MessageAnswer::No:
            if (noCallBack)
                noCallBack();
            break;
        case MessageAnswer::None:
            // Closed without an answer, so no callback runs.
            break;
        }
    });
    return box;
}

WarningMessageController* GuiController::showMessageWithCloseButton(const QString& caption,
                                                                    const QString& message,
                                                                    Action cancelCallBack) {
    // An empty cancelCallBack leaves the box without any choice, just as in showMessage().
    return createMessage(caption, message, {}, std::move(cancelCallBack), {});
}

WarningMessageController* GuiController::showMessageWithYesCloseButton(const QString& caption,
                                                                       const QString& message,
                                                                       Action yesCallBack,
                                                                       Action cancelCallBack) {
    return createMessage(caption, message, std::move(yesCallBack), std::move(cancelCallBack), {});
}

WarningMessageController* GuiController::showMessageWithYesNoButton(const QString& caption,
                                                                    const QString& message,
                                                                    Action yesCallBack, Action noCallBack) {
    return createMessage(caption, message, std::move(yesCallBack), {}, std::move(noCallBack));
}

WarningMessageController*
GuiController::showMessageWithYesNoCloseButton(const QString& caption, const QString& message,
                                               Action yesCallBack, Action cancelCallBack, Action noCallBack) {
    return createMessage(caption, message, std::move(yesCallBack), std::move(cancelCallBack),
                         std::move(noCallBack));
}

// Offers no choices and closes through closeWindow(), which gets the time and the callback.
// Without a message template it returns null and completeCallBack is not passed on.
WarningMessageController* GuiController::showMessage(const QString& caption, const QString& message,
                                                     float showTime, Action completeCallBack) {
    WarningMessageController* box = createMessage(caption, message, {}, {}, {});
    if (box)
        box->closeWindow(showTime, std::move(completeCallBack));
    return box;
}

void GuiController::declareFields(engine::FieldList& fields) {
    fields.refs("popUpPrefabs", popUpPrefabs);
    fields.ref("MessageWindowPrefab", messageWindowPrefab);
}

} // namespace slotkit
