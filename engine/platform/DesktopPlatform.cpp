/*
 * Provides the platform services on a desktop. Clipboard, links, image picking, device id, memory
 * and toasts are carried out through Qt, the system or the engine's own UI, while phone features
 * such as vibration, orientation and sharing only write to the log. Whatever needs the engine's UI
 * checks that the Engine exists first. Two values are kept between calls: the scripted answer for
 * the next pick and the device id.
 */
#include "engine/platform/DesktopPlatform.h"

#include "engine/Log.h"
#include "engine/platform/ImageChooser.h"
#include "engine/scene/Engine.h"
#include "engine/ui/ToastOverlay.h"

#include <QClipboard>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTimer>
#include <QUuid>

#ifdef __GLIBC__
#include <malloc.h>
#include <utility>
#endif

namespace engine {

namespace {

// The clipboard needs a GUI application; tests and tools may run on a core one.
QClipboard* clipboard() {
    // The cast also gives null when there is no application at all; callers have to cope with a
    // null clipboard.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        qCWarning(lcEngine) << "No clipboard without a GUI application";
        return nullptr;
    }
    return QGuiApplication::clipboard();
}

} // namespace

QString DesktopPlatform::clipboardText() {
    QClipboard* board = clipboard();
    return board ? board->text() : QString();
}

void DesktopPlatform::setClipboardText(const QString& text) {
    if (QClipboard* board = clipboard())
        board->setText(text);
}

// Compared in lower case, so "HTTPS" passes; a scheme outside the list, such as file, is refused.
bool DesktopPlatform::isOpenableScheme(const QString& scheme) {
    static const QStringList schemes = {"http", "https", "mailto", "tg", "upi"};
    return schemes.contains(scheme.toLower());
}

bool DesktopPlatform::openUrl(const QUrl& url) {
    if (!url.isValid() || !isOpenableScheme(url.scheme())) {
        qCWarning(lcEngine) << "Address not opened, scheme not allowed:" << url.scheme();
        return false;
    }
    // True means the desktop took the request, not that the page has loaded.
    return QDesktopServices::openUrl(url);
}

void DesktopPlatform::share(const QString& text, const QString& chooserTitle) {
    qCInfo(lcEngine) << "Share sheet" << chooserTitle << "with" << text.size() << "characters";
}

void DesktopPlatform::pickImage(PickHandler handler) {
    // Emptied as it is read, so a scripted answer serves one pick, even if it is then rejected.
    if (std::optional<QString> scripted = std::exchange(m_scriptedPick, std::nullopt)) {
        std::optional<QString> answer;
        // A path that fails the check leaves the answer empty, which the handler sees as a
        // cancelled pick.
        if (ImageChooser::isPicture(QFileInfo(*scripted)))
            answer = QFileInfo(*scripted).absoluteFilePath();
        else
            qCWarning(lcEngine).noquote()
                << "not a picture within the size limit, pick cancelled:" << *scripted;
        // Posted to the event loop, so the handler runs after pickImage has returned and the
        // caller has finished its own work.
        QTimer::singleShot(0, [handler = std::move(handler), answer] { handler(answer); });
        return;
    }
    // The chooser is part of the engine's UI; without an Engine the pick counts as cancelled.
    if (!Engine::exists()) {
        QTimer::singleShot(0, [handler = std::move(handler)] { handler(std::nullopt); });
        return;
    }
    // The home folder steps in when the Pictures folder is unknown or doesn't exist on disk.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    ImageChooser::open(folder, std::move(handler));
}

// Not checked until the pick happens; a second call before that replaces the first.
void DesktopPlatform::answerNextPick(const QString& filePath) {
    m_scriptedPick = filePath;
}

bool DesktopPlatform::isAppInstalled(const QString& packageName) {
    Q_UNUSED(packageName);
    return false;
}

void DesktopPlatform::setKeepAwake(bool keepAwake) {
    qCDebug(lcEngine) << "Keep awake" << keepAwake;
}

void DesktopPlatform::setOrientation(Orientation orientation) {
    qCDebug(lcEngine) << "Orientation" << (orientation == Orientation::Portrait ? "portrait" : "landscape");
}

void DesktopPlatform::setRunInBackground(bool run) {
    qCDebug(lcEngine) << "Run in background" << run;
}

void DesktopPlatform::routeVolumeKeysToMusic() {
    qCDebug(lcEngine) << "Volume keys drive the music";
}

bool DesktopPlatform::hasVibrator() {
    return false;
}

void DesktopPlatform::vibrate() {
    qCDebug(lcEngine) << "Vibrate";
}

QString DesktopPlatform::deviceId() {
    // Worked out once and kept, so the random fallback stays the same for the life of this object.
    if (m_deviceId.isEmpty()) {
        const QByteArray machine = QSysInfo::machineUniqueId();
        // Both branches give 32 hex digits: a UUID without dashes, or the first half of a SHA-256
        // of the machine id. The prefix is part of the hashed input, so changing it changes the id
        // of every machine that has one.
        m_deviceId = machine.isEmpty()
                         ? QUuid::createUuid().toString(QUuid::Id128)
                         : QString::fromLatin1(QCryptographicHash::hash("client-device:" + machine,
                                                                        QCryptographicHash::Sha256)
                                                   .toHex()
                                                   .left(32));
    }
    return m_deviceId;
}

qint64 DesktopPlatform::pagedMemoryBytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    // Systems without /proc end up here; 0 stands for "not known".
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // Files under /proc report no size, so read the whole text; the line reads "VmRSS:    123456 kB".
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray& line : lines) {
        if (!line.startsWith("VmRSS:"))
            continue;
        bool ok = false;
        // Cutting the label and collapsing blanks leaves "123456 kB"; the first part times 1024
        // gives 126418944 bytes.
        const qint64 kilobytes = line.mid(6).simplified().split(' ').value(0).toLongLong(&ok);
        return ok ? kilobytes * 1024 : 0;
    }
    return 0;
}

void DesktopPlatform::reclaimMemory() {
#ifdef __GLIBC__
    // Asks glibc to return free heap memory to the system, with no spare kept at the top; with
    // other C libraries this method does nothing.
    malloc_trim(0);
#endif
}

void DesktopPlatform::showToast(const QString& text, double seconds) {
    // Logged even without an Engine, so the text of a toast can still be found when nothing is
    // drawn.
    qCInfo(lcEngine).noquote() << "Toast (" << seconds << "s):" << text;
    if (Engine::exists())
        ToastOverlay::show(text, seconds);
}

void DesktopPlatform::hideToast(const QString& text) {
    if (Engine::exists())
        ToastOverlay::hide(text);
}

} // namespace engine
