#include "app/DataFolder.h"

#include "engine/platform/PrivateFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <sys/stat.h>

namespace app {

namespace DataFolder {

QString prepare(const QString& path) {
    // From here on whatever the client makes, Qt's lock and temporary files included, is the user's alone.
    ::umask(077);
    if (path.isEmpty())
        return QStringLiteral("data folder: no folder given and no home folder to default to");
    const QFileInfo info(path);
    if (info.exists() && !info.isDir())
        return QStringLiteral("data folder: %1 is not a folder").arg(path);
    if (!engine::PrivateFiles::makePath(path))
        return QStringLiteral("data folder: cannot create %1").arg(path);
    // One an older client made under an open umask is closed again.
    engine::PrivateFiles::narrowFolder(path);
    QTemporaryFile probe(QDir(path).filePath(QStringLiteral(".write-check-XXXXXX")));
    if (!probe.open())
        return QStringLiteral("data folder: cannot write in %1").arg(path);
    return {};
}

QString contentFolder(const QString& path) {
    return QDir(path).filePath(QStringLiteral("content"));
}

} // namespace DataFolder

} // namespace app
