#pragma once

#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace engine {

// The device services game code asks for. The app runs on DesktopPlatform; tests install a
// RecordingPlatform. Every call comes from the main thread, and every callback arrives on it, never
// from inside the call that asked for it.
class Platform {
public:
    enum class Orientation { LandscapeLeft, Portrait };
    // The picked file's path, or nothing when the user cancelled or the pick was refused.
    using PickHandler = std::function<void(std::optional<QString> filePath)>;

    virtual ~Platform() = default;

    static Platform& instance();
    // Replaces the platform without taking ownership; nullptr restores the desktop one.
    static void install(Platform* platform);

    virtual QString clipboardText() = 0;
    virtual void setClipboardText(const QString& text) = 0;
    // Opens the address in the app that handles it (the browser for web pages). False when nothing
    // accepted it.
    virtual bool openUrl(const QUrl& url) = 0;
    // The system share sheet for plain text, under the given chooser title.
    virtual void share(const QString& text, const QString& chooserTitle) = 0;
    // Lets the user pick one picture from the gallery. The handler runs once; callers whose owner may be
    // gone by then guard it themselves.
    virtual void pickImage(PickHandler handler) = 0;
    // For scripted runs: the next pick answers with filePath at once, without asking the user.
    virtual void answerNextPick(const QString& filePath) = 0;
    // Whether an app with this package name is installed ("org.telegram.messenger").
    virtual bool isAppInstalled(const QString& packageName) = 0;

    virtual void setKeepAwake(bool keepAwake) = 0;
    virtual void setOrientation(Orientation orientation) = 0;
    virtual void setRunInBackground(bool run) = 0;
    // Makes the volume keys drive the music stream instead of the ringer.
    virtual void routeVolumeKeysToMusic() = 0;
    virtual bool hasVibrator() = 0;
    virtual void vibrate() = 0;

    // A stable identifier of this device for this app.
    virtual QString deviceId() = 0;
    // The process's paged (resident) memory in bytes; 0 when unknown.
    virtual qint64 pagedMemoryBytes() = 0;
    // Asks the runtime to give back memory that nothing references any more.
    virtual void reclaimMemory() = 0;

    // A short system message over the app.
    virtual void showToast(const QString& text, double seconds) = 0;
    // Takes down the toasts of this text still showing, before their seconds are up.
    virtual void hideToast(const QString& text) = 0;
};

} // namespace engine
