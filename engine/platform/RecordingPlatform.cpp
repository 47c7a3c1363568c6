#include "engine/platform/RecordingPlatform.h"

#include <QTimer>

#include <utility>

namespace engine {

QList<RecordingPlatform::Call> RecordingPlatform::callsNamed(const QString& name) const {
    QList<Call> named;
    for (const Call& call : m_calls) {
        if (call.name == name)
            named.append(call);
    }
    return named;
}

bool RecordingPlatform::finishPick(std::optional<QString> filePath) {
    if (m_picks.isEmpty())
        return false;
    const PickHandler handler = m_picks.takeFirst();
    handler(std::move(filePath));
    return true;
}

QString RecordingPlatform::clipboardText() {
    record("clipboardText");
    return m_clipboard;
}

void RecordingPlatform::setClipboardText(const QString& text) {
    record("setClipboardText", {text});
    m_clipboard = text;
}

bool RecordingPlatform::openUrl(const QUrl& url) {
    record("openUrl", {url});
    return m_openUrlAnswer;
}

void RecordingPlatform::share(const QString& text, const QString& chooserTitle) {
    record("share", {text, chooserTitle});
}

void RecordingPlatform::pickImage(PickHandler handler) {
    record("pickImage");
    if (std::optional<QString> scripted = std::exchange(m_scriptedPick, std::nullopt)) {
        QTimer::singleShot(0, [handler = std::move(handler), scripted] { handler(scripted); });
        return;
    }
    m_picks.append(std::move(handler));
}

void RecordingPlatform::answerNextPick(const QString& filePath) {
    record("answerNextPick", {filePath});
    m_scriptedPick = filePath;
}

bool RecordingPlatform::isAppInstalled(const QString& packageName) {
    record("isAppInstalled", {packageName});
    return m_installedApps.contains(packageName);
}

void RecordingPlatform::setKeepAwake(bool keepAwake) {
    record("setKeepAwake", {keepAwake});
    m_keepAwake = keepAwake;
}

void RecordingPlatform::setOrientation(Orientation orientation) {
    record("setOrientation", {QVariant::fromValue(int(orientation))});
    m_orientation = orientation;
}

void RecordingPlatform::setRunInBackground(bool run) {
    record("setRunInBackground", {run});
    m_runInBackground = run;
}

void RecordingPlatform::routeVolumeKeysToMusic() {
    record("routeVolumeKeysToMusic");
}

bool RecordingPlatform::hasVibrator() {
    record("hasVibrator");
    return m_hasVibrator;
}

void RecordingPlatform::vibrate() {
    record("vibrate");
}

QString RecordingPlatform::deviceId() {
    record("deviceId");
    return m_deviceId;
}

qint64 RecordingPlatform::pagedMemoryBytes() {
    record("pagedMemoryBytes");
    return m_pagedMemoryBytes;
}

void RecordingPlatform::reclaimMemory() {
    record("reclaimMemory");
}

void RecordingPlatform::showToast(const QString& text, double seconds) {
    record("showToast", {text, seconds});
}

void RecordingPlatform::hideToast(const QString& text) {
    record("hideToast", {text});
}

void RecordingPlatform::record(const QString& name, const QVariantList& args) {
    m_calls.append({name, args});
}

} // namespace engine
