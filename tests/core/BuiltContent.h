#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QtGlobal>

// The content host's files as the build packs them (content/host under the build folder): the catalogue
// and the login-home bundle of the group "Login-Home".
namespace BuiltContent {

inline QString hostDir() {
    const QString build = qEnvironmentVariable("CLIENT_BINARY_DIR");
    return build.isEmpty() ? QString() : QDir(build).filePath("content/host");
}

inline QByteArray read(const QString& file) {
    QFile f(QDir(hostDir()).filePath(file));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline QByteArray catalog() {
    return read("catalog.json");
}

inline QByteArray loginHomeBundle() {
    return read("login-home.rcc");
}

} // namespace BuiltContent
