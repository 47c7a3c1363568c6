#include "engine/platform/PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>
#include <unistd.h>

namespace engine {

namespace PrivateFiles {

bool makePath(const QString& path) {
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString prefix;
    for (const QString& part : absolute.split(u'/', Qt::SkipEmptyParts)) {
        prefix += u'/' + part;
        if (QFileInfo(prefix).isDir())
            continue;
        // mkdir leaves out what the umask masks; the mode is set again so it is exactly FolderMode.
        if (QDir().mkdir(prefix, FolderMode))
            QFile::setPermissions(prefix, FolderMode);
        else if (!QFileInfo(prefix).isDir())
            return false;
    }
    return QFileInfo(absolute).isDir();
}

bool narrowFolder(const QString& path) {
    return QFileInfo(path).isDir() && QFile::setPermissions(path, FolderMode);
}

bool createFile(QFile& file) {
    QFile::remove(file.fileName());
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly, FileMode) && file.setPermissions(FileMode);
}

QString replaceFile(const QString& path, const QByteArray& bytes) {
    const QFileInfo target(path);
    if (!makePath(target.absolutePath()))
        return QStringLiteral("cannot create the folder of %1").arg(path);
    QTemporaryFile file(target.absoluteFilePath() + QStringLiteral(".XXXXXX"));
    // On disk before it gets its name, so a crash never leaves the file with missing bytes.
    if (!file.open() || !file.setPermissions(FileMode) || file.write(bytes) != bytes.size() ||
        !file.flush() || ::fsync(file.handle()) != 0)
        return QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    file.close();
    // rename() replaces an older file of the same name in one step.
    if (std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        return QStringLiteral("cannot move %1 into place").arg(path);
    file.setAutoRemove(false);
    return {};
}

} // namespace PrivateFiles

} // namespace engine
