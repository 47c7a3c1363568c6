#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"
#include "slotkit/WindowOptions.h"

#include <QString>

#include <functional>
#include <vector>

namespace engine {
class GameObject;
}

namespace slotkit {

class PopUpsController;
class WarningMessageController;

// The scene's window manager: makes windows from templates under itself (or a given parent), places and
// opens them, keeps the list of open windows, and closes and destroys them. Templates are inactive objects
// of the scene; a shown window is an active copy. One per scene: a second one destroys its own object. A
// controller kept across scene loads (the scene loader's) yields the instance to a scene's own.
class GuiController : public engine::Cloneable<GuiController> {
public:
    using WindowCallback = std::function<void(PopUpsController*)>;
    using Action = std::function<void()>;

    static GuiController* instance() { return s_instance.get(); }

    std::vector<engine::Ref<PopUpsController>> popUpPrefabs;
    engine::Ref<PopUpsController> messageWindowPrefab;
    bool isActive = true;

    // Shows a copy of the template: openCallBack runs once it has opened, closeCallBack once it has closed
    // and been destroyed. Null, opening nothing, when the template is missing.
    PopUpsController* showPopUp(PopUpsController* popup_prefab, WindowCallback openCallBack = {},
                                WindowCallback closeCallBack = {});
    PopUpsController* showPopUp(PopUpsController* popup_prefab, engine::GameObject* parent);
    PopUpsController* showPopUp(PopUpsController* popup_prefab, engine::GameObject* parent,
                                Position position);
    // The first template, or open window, whose description is exactly the text; null for an empty text.
    PopUpsController* showPopUpByDescription(const QString& description);
    PopUpsController* getPopUpWindowByDescription(const QString& description) const;

    std::vector<PopUpsController*> getAllPopUps() const;
    // No window is open (or the controller has not started yet).
    bool hasNoPopUp() const;

    // isActive, and every button, toggle, slider and input field under the controller.
    void setControlActivity(bool activity);

    // Message boxes from messageWindowPrefab. Only the buttons whose callbacks are given are shown; the
    // callback of the button pressed runs once the box has closed.
    WarningMessageController* showMessageWithCloseButton(const QString& caption, const QString& message,
                                                         Action cancelCallBack);
    WarningMessageController* showMessageWithYesCloseButton(const QString& caption, const QString& message,
                                                            Action yesCallBack, Action cancelCallBack);
    WarningMessageController* showMessageWithYesNoButton(const QString& caption, const QString& message,
                                                         Action yesCallBack, Action noCallBack);
    WarningMessageController* showMessageWithYesNoCloseButton(const QString& caption, const QString& message,
                                                              Action yesCallBack, Action cancelCallBack,
                                                              Action noCallBack);
    // A box without buttons that closes itself after showTime seconds, then runs completeCallBack.
    WarningMessageController* showMessage(const QString& caption, const QString& message, float showTime,
                                          Action completeCallBack);

protected:
    void declareFields(engine::FieldList& fields) override;
    void awake() override;
    // Makes the list of open windows.
    virtual void startUp();
    void start() override { startUp(); }
    void onDestroy() override;

private:
    PopUpsController* createWindow(PopUpsController* prefab, engine::GameObject* parent, bool usePosition,
                                   Position position);
    PopUpsController* show(PopUpsController* window, WindowCallback openCallBack,
                           WindowCallback closeCallBack);
    WarningMessageController* createMessage(const QString& caption, const QString& message,
                                            Action yesCallBack, Action cancelCallBack, Action noCallBack);

    static inline engine::Ref<GuiController> s_instance;

    std::vector<engine::Ref<PopUpsController>> m_popupsList;
    bool m_listMade = false;
};

} // namespace slotkit
