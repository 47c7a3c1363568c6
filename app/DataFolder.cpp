#include "app/DataFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace app {

namespace DataFolder {

QString prepare(const QString& path) {
    if (path.isEmpty())
        return QStringLiteral("data folder: no folder given and no home folder to default to");
    const QFileInfo info(path);
    if (info.exists() && !info.isDir())
        return QStringLiteral("data folder: %1 is not a folder").arg(path);
    if (!info.exists()) {
        if (!QDir().mkpath(path))
            return QStringLiteral("data folder: cannot create %1").arg(path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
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
