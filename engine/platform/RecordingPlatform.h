#pragma once

#include "engine/platform/Platform.h"

#include <QList>
#include <QSet>
#include <QVariant>

namespace engine {

// The platform of tests: records every call with its arguments and answers as configured. The
// clipboard behaves like one; gallery picks wait until the test finishes them.
class RecordingPlatform : public Platform {
public:
    struct Call {
        QString name; // the method's name, "openUrl"
        QVariantList args;
    };

    const QList<Call>& calls() const { return m_calls; }
    QList<Call> callsNamed(const QString& name) const;
    void clearCalls() { m_calls.clear(); }

    void setOpenUrlAnswer(bool accepted) { m_openUrlAnswer = accepted; }
    void setInstalledApps(const QSet<QString>& packageNames) { m_installedApps = packageNames; }
    void setVibrator(bool present) { m_hasVibrator = present; }
    void setDeviceId(const QString& id) { m_deviceId = id; }
    void setPagedMemoryBytes(qint64 bytes) { m_pagedMemoryBytes = bytes; }

    int pendingPicks() const { return int(m_picks.size()); }
    // Completes the oldest waiting pick with a path, or with nothing for a cancel. False when none waits.
    bool finishPick(std::optional<QString> filePath);

    bool keepAwake() const { return m_keepAwake; }
    Orientation orientation() const { return m_orientation; }
    bool runInBackground() const { return m_runInBackground; }

    QString clipboardText() override;
    void setClipboardText(const QString& text) override;
    bool openUrl(const QUrl& url) override;
    void share(const QString& text, const QString& chooserTitle) override;
    void pickImage(PickHandler handler) override;
    // The next pick waits no more: it answers filePath on the next event-loop turn.
    void answerNextPick(const QString& filePath) override;
    bool isAppInstalled(const QString& packageName) override;
    void setKeepAwake(bool keepAwake) override;
    void setOrientation(Orientation orientation) override;
    void setRunInBackground(bool run) override;
    void routeVolumeKeysToMusic() override;
    bool hasVibrator() override;
    void vibrate() override;
    QString deviceId() override;
    qint64 pagedMemoryBytes() override;
    void reclaimMemory() override;
    void showToast(const QString& text, double seconds) override;
    void hideToast(const QString& text) override;

private:
    void record(const QString& name, const QVariantList& args = {});

    QList<Call> m_calls;
    QList<PickHandler> m_picks;
    std::optional<QString> m_scriptedPick;
    QString m_clipboard;
    bool m_openUrlAnswer{true};
    QSet<QString> m_installedApps;
    bool m_hasVibrator{true};
    QString m_deviceId{QStringLiteral("test-device")};
    qint64 m_pagedMemoryBytes{0};
    bool m_keepAwake{false};
    Orientation m_orientation{Orientation::LandscapeLeft};
    bool m_runInBackground{false};
};

} // namespace engine
