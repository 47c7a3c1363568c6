#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Listeners.h"
#include "engine/scene/Ref.h"

#include <QString>

#include <functional>

namespace engine {
class GameObject;
class Image;
class Sprite;
class Text;
} // namespace engine

namespace slotkit {

class GuiFader_v2;

// Base of every kit window: opens and closes through the GuiFader_v2 on its object (at once without one),
// with its sounds through the scene's SoundMaster,
// keeping its controls not interactable until it has opened and from the moment it starts closing.
// Opening and closing each happen once: a second showWindow or closeWindow does nothing.
class PopUpsController : public engine::Cloneable<PopUpsController> {
public:
    using Callback = std::function<void(PopUpsController*)>;

    PopUpsController() = default;
    // A copy is a new window: settings and listeners come along, the open and close state does not.
    PopUpsController(const PopUpsController& other);

    // The window's lookup name.
    QString description;
    // Played when the window opens or closes with sound; the sound master's window sounds when empty.
    engine::AudioClip openClip;
    engine::AudioClip closeClip;
    bool playOpen = true;
    bool playClose = true;
    engine::Listeners<PopUpsController*> openEvent;
    engine::Listeners<PopUpsController*> closeEvent;

    bool isVisible() const { return m_isVisible; }
    // Opening or closing has started.
    bool isOpening() const { return m_open; }
    bool isClosing() const { return m_close; }

    void showWindow() { showWindow(playOpen); }
    void showWindow(bool playSound);
    void closeWindow() { closeWindow(playClose); }
    void closeWindow(bool playSound);
    // Closes after delay seconds of game time, then runs completeCallBack once the window has closed.
    void closeWindow(float delay, std::function<void()> completeCallBack = {});

    // This template shown through the scene's GuiController; the shown copy, or null.
    PopUpsController* createWindow();
    PopUpsController* createWindowAndClose(float closeTime);

    void popUpInit(Callback openDel, Callback closeDel);
    // Every button, toggle, slider and input field of the window.
    void setControlActivity(bool activity);
    void setTextString(engine::Text* text, const QString& value);
    void setImageSprite(engine::Image* image, const engine::Sprite& sprite);
    bool isSceneObject() const { return false; }

    // Redraws the window's contents; the base has nothing to redraw.
    virtual void refreshWindow() {}

private:
    GuiFader_v2* fader() const;
    void opened();
    void closed();

    bool m_isVisible = false;
    bool m_open = false;
    bool m_close = false;
};

} // namespace slotkit
