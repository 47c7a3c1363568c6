/*
 * Each way of showing a window comes down to two steps: CreateWindow copies and places the
 * template with its controls off, then show hooks up the events and starts the opening. The open
 * event puts the window in m_popupsList, the close event takes it out and destroys it, and the
 * lookups read that list, so a window still opening is not found yet. CreateMessage fills in a
 * message box between the two steps and picks the callback from the box's answer at closing.
 */
#include "core/GuiController.h"

#include "core/GuiFader_v2.h"
#include "core/Log.h"
#include "core/MessageAnswer.h"
#include "core/PopUpsController.h"
#include "core/WarningMessController.h"
#include "core/WindowPlacement.h"
#include "engine/FieldList.h"
#include "engine/GameObject.h"
#include "engine/ObjectMap.h"
#include "engine/RectTransform.h"
#include "engine/Selectable.h"

#include <algorithm>

namespace Torvik {

void GuiController::awake() {
    GuiController* existing = s_instance.get();
    // An earlier controller whose object is already due for destruction does not count, so the
    // controller of a new scene can take over while the old one is still going away.
    if (existing && existing != this && !existing->gameObject()->destroyPending()) {
        destroy(gameObject());
        return;
    }
    s_instance = this;
}

void GuiController::onDestroy() {
    // Only the registered controller clears the reference. A duplicate that destroyed itself in
    // awake also gets here, and must not unregister the one that stays.
    if (s_instance.get() == this)
        s_instance = nullptr;
}

void GuiController::startUp() {
    m_listMade = true;
}

PopUpsController* GuiController::CreateWindow(PopUpsController* prefab, GameObject* parent, bool usePosition,
                                              Position position) {
    GameObject* copy = instantiate(*prefab->gameObject(), parent ? parent : gameObject());
    auto* window = copy->getComponent<PopUpsController>();
    // Not interactable until it has opened.
    window->SetControlActivity(false);
    auto* fader = copy->getComponent<GuiFader_v2>();
    // With a fader only its panel is placed, which may be a part of the window; without one the
    // whole window is moved.
    RectTransform* panel = fader ? fader->panel() : copy->rectTransform();
    const RectTransform* area = copy->parent() ? copy->parent()->rectTransform() : nullptr;
    if (panel && area) {
        // A position given by the caller wins over the fader's own option, and a window with
        // neither stays where the template has it.
        const Position place = usePosition ? position
                               : fader     ? fader->winOptions.instantiatePosition
                                           : Position::AsIs;
        const QVector2D custom = fader ? fader->winOptions.position : QVector2D();
        WindowPlacement::place(panel, WindowPlacement::worldRect(area), place, custom);
    }
    // Recorded after the placement, because the fader treats this as the panel's resting position.
    // Taken earlier, it would be the template's place.
    if (fader && panel)
        fader->setStartPosition(panel->position());
    copy->setActive(true);
    return window;
}

// The listeners are added before ShowWindow, so an opening that completes at once is still
// noticed. They hold the controller by Ref, so the caller's callbacks still run when the
// controller is gone.
PopUpsController* GuiController::show(PopUpsController* window, WindowCallback openCallBack,
                                      WindowCallback closeCallBack) {
    const Ref<GuiController> self(this);
    window->OpenEvent.addListener([self, openCallBack](PopUpsController* opened) {
        if (GuiController* gui = self.get()) {
            // The search keeps a window from being listed twice if its open event fires again.
            if (std::find(gui->m_popupsList.begin(), gui->m_popupsList.end(), opened) ==
                gui->m_popupsList.end())
                gui->m_popupsList.emplace_back(opened);
        }
        if (openCallBack)
            openCallBack(opened);
    });
    // The window leaves the list before the caller's callback runs, so a callback that asks
    // HasNoPopUp no longer counts it. The callback still receives the window after destroy, and
    // message boxes read their answer from it then, so this order relies on destroy not freeing
    // the object at once.
    window->CloseEvent.addListener([self, closeCallBack](PopUpsController* closed) {
        if (GuiController* gui = self.get())
            std::erase(gui->m_popupsList, closed);
        destroy(closed->gameObject());
        if (closeCallBack)
            closeCallBack(closed);
    });
    window->ShowWindow();
    return window;
}

PopUpsController* GuiController::ShowPopUp(PopUpsController* popup_prefab, WindowCallback openCallBack,
                                           WindowCallback closeCallBack) {
    if (!popup_prefab) {
        qCWarning(lcSlotKit) << "ShowPopUp without a window template";
        return nullptr;
    }
    return show(CreateWindow(popup_prefab, nullptr, false, Position::AsIs), std::move(openCallBack),
                std::move(closeCallBack));
}

PopUpsController* GuiController::ShowPopUp(PopUpsController* popup_prefab, GameObject* parent) {
    if (!popup_prefab)
        return nullptr;
    return show(CreateWindow(popup_prefab, parent, false, Position::AsIs), {}, {});
}

PopUpsController* GuiController::ShowPopUp(PopUpsController* popup_prefab, GameObject* parent,
                                           Position position) {
    if (!popup_prefab)
        return nullptr;
    return show(CreateWindow(popup_prefab, parent, true, position), {}, {});
}

PopUpsController* GuiController::ShowPopUpByDescription(const QString& description) {
    if (description.isEmpty())
        return nullptr;
    // Empty slots are skipped, and where two templates share a description the earlier one in
    // popUpPrefabs is used.
    for (const Ref<PopUpsController>& prefab : popUpPrefabs)
        if (prefab && prefab->description == description)
            return ShowPopUp(prefab.get());
    return nullptr;
}

PopUpsController* GuiController::GetPopUpWindowByDescription(const QString& description) const {
    if (description.isEmpty())
        return nullptr;
    for (const Ref<PopUpsController>& window : m_popupsList)
        if (window && window->description == description)
            return window.get();
    return nullptr;
}

// Entries whose window no longer exists are left out, so a window destroyed without its close
// event does not count as open.
std::vector<PopUpsController*> GuiController::GetAllPopUps() const {
    std::vector<PopUpsController*> windows;
    for (const Ref<PopUpsController>& window : m_popupsList)
        if (window)
            windows.push_back(window.get());
    return windows;
}

bool GuiController::HasNoPopUp() const {
    return !m_listMade || GetAllPopUps().empty();
}

// Windows are created under the controller unless another parent is given, so this also switches
// the controls of those windows, inactive ones included.
void GuiController::SetControlActivity(bool activity) {
    IsActive = activity;
    for (Selectable* control : getComponentsInChildren<Selectable>(true))
        control->setInteractable(activity);
}

WarningMessController* GuiController::CreateMessage(const QString& caption, const QString& message,
                                                    Action yesCallBack, Action cancelCallBack,
                                                    Action noCallBack) {
    // The field holds the base window type, so the cast yields null both for an empty field and
    // for a template that is not a message window.
    auto* prefab = dynamic_cast<WarningMessController*>(MessageWindowPrefab.get());
    if (!prefab) {
        qCWarning(lcSlotKit) << "Message box without a message window template";
        return nullptr;
    }
    // The static cast holds because the copy comes from a template that has just passed the
    // dynamic cast.
    auto* box = static_cast<WarningMessController*>(CreateWindow(prefab, nullptr, false, Position::AsIs));
    // Whether each callback is set is passed on as a flag, so the box knows its buttons before it
    // opens.
    box->SetMessage(caption, message, bool(yesCallBack), bool(cancelCallBack), bool(noCallBack));
    show(box, {}, [yesCallBack, cancelCallBack, noCallBack](PopUpsController* closed) {
        // The answer is read at closing, not when the box is made. At most one callback runs, and
        // None runs nothing.
        switch (static_cast<WarningMessController*>(closed)->Answer) {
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
            break;
        }
    });
    return box;
}

WarningMessController* GuiController::ShowMessageWithCloseButton(const QString& caption,
                                                                 const QString& message,
                                                                 Action cancelCallBack) {
    // The empty callbacks become false flags in CreateMessage, which leaves the yes and no buttons
    // out.
    return CreateMessage(caption, message, {}, std::move(cancelCallBack), {});
}

WarningMessController* GuiController::ShowMessageWithYesCloseButton(const QString& caption,
                                                                    const QString& message,
                                                                    Action yesCallBack,
                                                                    Action cancelCallBack) {
    return CreateMessage(caption, message, std::move(yesCallBack), std::move(cancelCallBack), {});
}

WarningMessController* GuiController::ShowMessageWithYesNoButton(const QString& caption,
                                                                 const QString& message, Action yesCallBack,
                                                                 Action noCallBack) {
    return CreateMessage(caption, message, std::move(yesCallBack), {}, std::move(noCallBack));
}

WarningMessController*
GuiController::ShowMessageWithYesNoCloseButton(const QString& caption, const QString& message,
                                               Action yesCallBack, Action cancelCallBack, Action noCallBack) {
    return CreateMessage(caption, message, std::move(yesCallBack), std::move(cancelCallBack),
                         std::move(noCallBack));
}

WarningMessController* GuiController::ShowMessage(const QString& caption, const QString& message,
                                                  float showTime, Action completeCallBack) {
    // No callbacks means no buttons, so the timed CloseWindow is what ends the box. If the box
    // could not be made, completeCallBack is not called.
    WarningMessController* box = CreateMessage(caption, message, {}, {}, {});
    if (box)
        box->CloseWindow(showTime, std::move(completeCallBack));
    return box;
}

void GuiController::declareFields(FieldList& fields) {
    fields.refs("popUpPrefabs", popUpPrefabs);
    fields.ref("MessageWindowPrefab", MessageWindowPrefab);
}

} // namespace Torvik
