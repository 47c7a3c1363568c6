#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

class QFile;

namespace engine {

// Folders and files the user alone may open, whatever the process's umask: the client keeps its session,
// preferences and downloaded content in them.
namespace PrivateFiles {

inline constexpr QFileDevice::Permissions FolderMode =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
inline constexpr QFileDevice::Permissions FileMode = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Makes the folder path with every missing parent, each FolderMode; folders already there keep their mode.
// Whether path is a folder afterwards.
bool makePath(const QString& path);
// Narrows a folder of the client's own to FolderMode (one an older client made open to others).
bool narrowFolder(const QString& path);
// Opens file for writing as a new FileMode file, in place of any file left at its name.
bool createFile(QFile& file);
// Puts bytes at path in one step: written to a new FileMode file beside it, flushed to disk and renamed
// over it. Empty on success, else why not; nothing is left behind on failure.
QString replaceFile(const QString& path, const QByteArray& bytes);

} // namespace PrivateFiles

} // namespace engine
