#pragma once

#include "engine/AudioClip.h"
#include "engine/Cloneable.h"
#include "engine/Listeners.h"
#include "engine/Ref.h"

#include <QString>

#include <functional>

class GameObject;
class Image;
class Sprite;
class Text;

namespace Torvik {

class GuiFader_v2;

// Base of every kit window: opens and closes through the GuiFader_v2 on its object (at once without one),
// with its sounds through the scene's SoundMaster,
// keeping its controls not interactable until it has opened and from the moment it starts closing.
// Opening and closing each happen once: a second ShowWindow or CloseWindow does nothing.
class PopUpsController : public Cloneable<PopUpsController> {
public:
    using Callback = std::function<void(PopUpsController*)>;

    PopUpsController() = default;
    // A copy is a new window: settings and listeners come along, the open and close state does not.
    PopUpsController(const PopUpsController& other);

    // The window's lookup name.
    QString description;
    // Played when the window opens or closes with sound; the sound master's window sounds when empty.
    AudioClip openClip;
    AudioClip closeClip;
    bool playOpen = true;
    bool playClose = true;
    Listeners<PopUpsController*> OpenEvent;
    Listeners<PopUpsController*> CloseEvent;

    bool IsVisible() const { return m_isVisible; }
    // Opening or closing has started.
    bool isOpening() const { return m_open; }
    bool isClosing() const { return m_close; }

    void ShowWindow() { ShowWindow(playOpen); }
    void ShowWindow(bool playSound);
    void CloseWindow() { CloseWindow(playClose); }
    void CloseWindow(bool playSound);
    // Closes after delay seconds of game time, then runs completeCallBack once the window has closed.
    void CloseWindow(float delay, std::function<void()> completeCallBack = {});

    // This template shown through the scene's GuiController; the shown copy, or null.
    PopUpsController* CreateWindow();
    PopUpsController* CreateWindowAndClose(float closeTime);

    void PopUpInit(Callback openDel, Callback closeDel);
    // Every button, toggle, slider and input field of the window.
    void SetControlActivity(bool activity);
    void SetTextString(Text* text, const QString& value);
    void SetImageSprite(Image* image, const Sprite& sprite);
    bool IsSceneObject() const { return false; }

    // Redraws the window's contents; the base has nothing to redraw.
    virtual void RefreshWindow() {}

private:
    GuiFader_v2* fader() const;
    void opened();
    void closed();

    bool m_isVisible = false;
    bool m_open = false;
    bool m_close = false;
};

} // namespace Torvik
