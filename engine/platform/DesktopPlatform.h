#pragma once

#include "engine/platform/Platform.h"

#include <optional>

namespace engine {

// The Linux desktop: the system clipboard and browser, the process's memory figures, toasts drawn over the
// running scenes (ToastOverlay); the other phone-only services are logged and otherwise do nothing. Only web,
// mail, Telegram and UPI addresses are opened, so an address from the network can never start a local file or
// program.
class DesktopPlatform : public Platform {
public:
    QString clipboardText() override;
    void setClipboardText(const QString& text) override;
    bool openUrl(const QUrl& url) override;
    void share(const QString& text, const QString& chooserTitle) override;
    // The desktop has no gallery: the in-app ImageChooser lists the pictures of the user's picture
    // folder (or home folder). Only pictures within ImageChooser's size limit are answered; anything else
    // is a cancel.
    void pickImage(PickHandler handler) override;
    void answerNextPick(const QString& filePath) override;
    bool isAppInstalled(const QString& packageName) override;

    void setKeepAwake(bool keepAwake) override;
    void setOrientation(Orientation orientation) override;
    void setRunInBackground(bool run) override;
    void routeVolumeKeysToMusic() override;
    bool hasVibrator() override;
    void vibrate() override;

    // Derived from the machine's id, so it stays the same across runs without exposing that id.
    QString deviceId() override;
    // The resident set size (VmRSS) from /proc/self/status.
    qint64 pagedMemoryBytes() override;
    // Returns the allocator's free memory to the system.
    void reclaimMemory() override;

    // Logged, and drawn over every scene while an Engine runs (the desktop has no system toast).
    void showToast(const QString& text, double seconds) override;
    void hideToast(const QString& text) override;

    static bool isOpenableScheme(const QString& scheme);

private:
    QString m_deviceId;
    std::optional<QString> m_scriptedPick;
};

} // namespace engine
