#pragma once

#include "core/WindowOptions.h"
#include "engine/Cloneable.h"
#include "engine/Ref.h"

#include <QString>

#include <functional>
#include <vector>

class GameObject;

namespace Torvik {

class PopUpsController;
class WarningMessController;

// The scene's window manager: makes windows from templates under itself (or a given parent), places and
// opens them, keeps the list of open windows, and closes and destroys them. Templates are inactive objects
// of the scene; a shown window is an active copy. One per scene: a second one destroys its own object.
class GuiController : public Cloneable<GuiController> {
public:
    using WindowCallback = std::function<void(PopUpsController*)>;
    using Action = std::function<void()>;

    static GuiController* Instance() { return s_instance.get(); }

    std::vector<Ref<PopUpsController>> popUpPrefabs;
    Ref<PopUpsController> MessageWindowPrefab;
    bool IsActive = true;

    // Shows a copy of the template: openCallBack runs once it has opened, closeCallBack once it has closed
    // and been destroyed. Null, opening nothing, when the template is missing.
    PopUpsController* ShowPopUp(PopUpsController* popup_prefab, WindowCallback openCallBack = {},
                                WindowCallback closeCallBack = {});
    PopUpsController* ShowPopUp(PopUpsController* popup_prefab, GameObject* parent);
    PopUpsController* ShowPopUp(PopUpsController* popup_prefab, GameObject* parent, Position position);
    // The first template, or open window, whose description is exactly the text; null for an empty text.
    PopUpsController* ShowPopUpByDescription(const QString& description);
    PopUpsController* GetPopUpWindowByDescription(const QString& description) const;

    std::vector<PopUpsController*> GetAllPopUps() const;
    // No window is open (or the controller has not started yet).
    bool HasNoPopUp() const;

    // IsActive, and every button, toggle, slider and input field under the controller.
    void SetControlActivity(bool activity);

    // Message boxes from MessageWindowPrefab. Only the buttons whose callbacks are given are shown; the
    // callback of the button pressed runs once the box has closed.
    WarningMessController* ShowMessageWithCloseButton(const QString& caption, const QString& message,
                                                      Action cancelCallBack);
    WarningMessController* ShowMessageWithYesCloseButton(const QString& caption, const QString& message,
                                                         Action yesCallBack, Action cancelCallBack);
    WarningMessController* ShowMessageWithYesNoButton(const QString& caption, const QString& message,
                                                      Action yesCallBack, Action noCallBack);
    WarningMessController* ShowMessageWithYesNoCloseButton(const QString& caption, const QString& message,
                                                           Action yesCallBack, Action cancelCallBack,
                                                           Action noCallBack);
    // A box without buttons that closes itself after showTime seconds, then runs completeCallBack.
    WarningMessController* ShowMessage(const QString& caption, const QString& message, float showTime,
                                       Action completeCallBack);

protected:
    void declareFields(FieldList& fields) override;
    void awake() override;
    // Makes the list of open windows.
    virtual void startUp();
    void start() override { startUp(); }
    void onDestroy() override;

private:
    PopUpsController* CreateWindow(PopUpsController* prefab, GameObject* parent, bool usePosition,
                                   Position position);
    PopUpsController* show(PopUpsController* window, WindowCallback openCallBack,
                           WindowCallback closeCallBack);
    WarningMessController* CreateMessage(const QString& caption, const QString& message, Action yesCallBack,
                                         Action cancelCallBack, Action noCallBack);

    static inline Ref<GuiController> s_instance;

    std::vector<Ref<PopUpsController>> m_popupsList;
    bool m_listMade = false;
};

} // namespace Torvik
