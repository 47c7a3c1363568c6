/*
 * Takes a window through one opening and one closing, each a flag, a sound, a fade and an event.
 * ShowWindow leads to opened() and CloseWindow to closed(), either from the fader's callback or
 * directly when there is no fader. The callbacks hold a Ref, so a window destroyed during a fade
 * is left alone.
 */
#include "core/PopUpsController.h"

#include "core/GuiController.h"
#include "core/GuiFader_v2.h"
#include "core/SoundMaster.h"
#include "core/TweenExt.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Selectable.h"
#include "engine/Text.h"

namespace Torvik {

// The state flags are not in this list and so start as false. A setting added to the class must be
// added here too, or copies shown from a template lose it.
PopUpsController::PopUpsController(const PopUpsController& other)
    : Cloneable(other), description(other.description), openClip(other.openClip), closeClip(other.closeClip),
      playOpen(other.playOpen), playClose(other.playClose), OpenEvent(other.OpenEvent),
      CloseEvent(other.CloseEvent) {}

GuiFader_v2* PopUpsController::fader() const {
    return getComponent<GuiFader_v2>();
}

void PopUpsController::ShowWindow(bool playSound) {
    if (m_open)
        return;
    // Set before the fade, so a second call during it is ignored.
    m_open = true;
    playOpen = playSound;
    if (SoundMaster* sound = SoundMaster::Instance(); sound && playSound) {
        if (openClip.isValid())
            sound->PlayClip(0.0f, openClip);
        else
            sound->SoundPlayOpenWindow(0.0f, {});
    }
    if (GuiFader_v2* f = fader()) {
        const Ref<PopUpsController> self(this);
        f->FadeIn([self] {
            if (PopUpsController* window = self.get())
                window->opened();
        });
    } else {
        opened();
    }
}

void PopUpsController::opened() {
    // A close begun during the fade-in wins: the controls stay off and OpenEvent is not sent.
    if (m_close)
        return;
    SetControlActivity(true);
    m_isVisible = true;
    OpenEvent.invoke(this);
}

void PopUpsController::CloseWindow(bool playSound) {
    if (m_close)
        return;
    m_close = true;
    // Switched off before the fade, so the controls cannot be used on a window that is already
    // going.
    SetControlActivity(false);
    playClose = playSound;
    if (SoundMaster* sound = SoundMaster::Instance(); sound && playSound) {
        if (closeClip.isValid())
            sound->PlayClip(0.0f, closeClip);
        else
            sound->SoundPlayCloseWindow(0.0f, {});
    }
    if (GuiFader_v2* f = fader()) {
        const Ref<PopUpsController> self(this);
        f->FadeOut([self] {
            if (PopUpsController* window = self.get())
                window->closed();
        });
    } else {
        closed();
    }
}

void PopUpsController::closed() {
    // The window counts as visible until the fade-out has ended; CloseEvent listeners already see
    // it as not visible.
    m_isVisible = false;
    CloseEvent.invoke(this);
}

void PopUpsController::CloseWindow(float delay, std::function<void()> completeCallBack) {
    const Ref<PopUpsController> self(this);
    TweenExt::DelayAction(gameObject(), delay, [self, completeCallBack] {
        PopUpsController* window = self.get();
        // When the window is destroyed during the delay, completeCallBack does not run.
        if (!window)
            return;
        // Added before the close, because without a fader CloseEvent is sent inside the
        // CloseWindow call.
        if (completeCallBack)
            window->CloseEvent.addListener([completeCallBack](PopUpsController*) { completeCallBack(); });
        // playClose is a bool, so this picks the overload that closes now, not the delayed one.
        window->CloseWindow(window->playClose);
    });
}

PopUpsController* PopUpsController::CreateWindow() {
    GuiController* gui = GuiController::Instance();
    return gui ? gui->ShowPopUp(this) : nullptr;
}

PopUpsController* PopUpsController::CreateWindowAndClose(float closeTime) {
    PopUpsController* window = CreateWindow();
    if (window)
        window->CloseWindow(closeTime);
    return window;
}

// Either callback may be empty and is then skipped; those given join the listeners already there.
void PopUpsController::PopUpInit(Callback openDel, Callback closeDel) {
    if (openDel)
        OpenEvent.addListener(std::move(openDel));
    if (closeDel)
        CloseEvent.addListener(std::move(closeDel));
}

void PopUpsController::SetControlActivity(bool activity) {
    // Inactive children are included, so a control shown later has the same state as the others.
    for (Selectable* control : getComponentsInChildren<Selectable>(true))
        control->setInteractable(activity);
}

void PopUpsController::SetTextString(Text* text, const QString& value) {
    if (text)
        text->setText(value);
}

void PopUpsController::SetImageSprite(Image* image, const Sprite& sprite) {
    if (image)
        image->setSprite(sprite);
}

} // namespace Torvik
