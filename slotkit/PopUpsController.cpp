/*
 * Drives a window through opening and closing. showWindow() and closeWindow() set their flag, play
 * a sound and start a fade; the end of the fade calls opened() or closed(), which tell the
 * listeners. Without a fader those two run inside the call itself. The open and close flags are
 * never reset, so one window object goes through the cycle once.
 */
#include "slotkit/PopUpsController.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "slotkit/GuiController.h"
#include "slotkit/GuiFader_v2.h"
#include "slotkit/SoundMaster.h"
#include "slotkit/TweenExt.h"

namespace slotkit {

PopUpsController::PopUpsController(const PopUpsController& other)
    : Cloneable(other), description(other.description), openClip(other.openClip), closeClip(other.closeClip),
      playOpen(other.playOpen), playClose(other.playClose), openEvent(other.openEvent),
      closeEvent(other.closeEvent) {}

GuiFader_v2* PopUpsController::fader() const {
    return getComponent<GuiFader_v2>();
}

void PopUpsController::showWindow(bool playSound) {
    if (m_open)
        return;
    // Set before the fade starts, so a second call during the fade is stopped as well.
    m_open = true;
    playOpen = playSound;
    if (SoundMaster* sound = SoundMaster::instance(); sound && playSound) {
        if (openClip.isValid())
            sound->playClip(0.0f, openClip);
        else
            sound->soundPlayOpenWindow(0.0f, {});
    }
    if (GuiFader_v2* f = fader()) {
        const engine::Ref<PopUpsController> self(this);
        // The fade may outlast the window, so the callback holds a Ref and does nothing once the
        // window is gone.
        f->fadeIn([self] {
            if (PopUpsController* window = self.get())
                window->opened();
        });
    } else {
        opened();
    }
}

void PopUpsController::opened() {
    // Closing may have begun during the fade-in; the controls then stay off and openEvent is not
    // sent.
    if (m_close)
        return;
    setControlActivity(true);
    m_isVisible = true;
    openEvent.invoke(this);
}

void PopUpsController::closeWindow(bool playSound) {
    if (m_close)
        return;
    m_close = true;
    setControlActivity(false);
    playClose = playSound;
    if (SoundMaster* sound = SoundMaster::instance(); sound && playSound) {
        if (closeClip.isValid())
            sound->playClip(0.0f, closeClip);
        else
            sound->soundPlayCloseWindow(0.0f, {});
    }
    if (GuiFader_v2* f = fader()) {
        const engine::Ref<PopUpsController> self(this);
        f->fadeOut([self] {
            if (PopUpsController* window = self.get())
                window->closed();
        });
    } else {
        closed();
    }
}

void PopUpsController::closed() {
    // Visibility ends here and not when closing starts, so isVisible() stays true while an opened
    // window fades out.
    m_isVisible = false;
    closeEvent.invoke(this);
}

void PopUpsController::closeWindow(float delay, std::function<void()> completeCallBack) {
    const engine::Ref<PopUpsController> self(this);
    TweenExt::delayAction(gameObject(), delay, [self, completeCallBack] {
        PopUpsController* window = self.get();
        if (!window)
            return;
        // Added before closeWindow() is called, because without a fader closeEvent fires inside
        // that call.
        if (completeCallBack)
            window->closeEvent.addListener([completeCallBack](PopUpsController*) { completeCallBack(); });
        // The sound depends on playClose as it stands when the delay ends, not when the close was
        // requested.
        window->closeWindow(window->playClose);
    });
}

PopUpsController* PopUpsController::createWindow() {
    GuiController* gui = GuiController::instance();
    return gui ? gui->showPopUp(this) : nullptr;
}

PopUpsController* PopUpsController::createWindowAndClose(float closeTime) {
    PopUpsController* window = createWindow();
    // The float argument picks the delayed overload, so the caller gets the window back before the
    // delay is over.
    if (window)
        window->closeWindow(closeTime);
    return window;
}

void PopUpsController::popUpInit(Callback openDel, Callback closeDel) {
    if (openDel)
        openEvent.addListener(std::move(openDel));
    if (closeDel)
        closeEvent.addListener(std::move(closeDel));
}

void PopUpsController::setControlActivity(bool activity) {
    // Sets the same value on every control found, so one switched off before the window opened is
    // switched on again by opened().
    for (engine::Selectable* control : getComponentsInChildren<engine::Selectable>(true))
        control->setInteractable(activity);
}

void PopUpsController::setTextString(engine::Text* text, const QString& value) {
    if (text)
        text->setText(value);
}

void PopUpsController::setImageSprite(engine::Image* image, const engine::Sprite& sprite) {
    if (image)
        image->setSprite(sprite);
}

} // namespace slotkit
