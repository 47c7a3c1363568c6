#pragma once

#include "support/EventWait.h"

#include <QByteArray>
#include <QFile>
#include <QLibraryInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

// Packs files (path under ":/content/" to bytes) into a binary resource file with Qt's rcc, as the bundle
// tool does; rccArguments choose the format and compression. Empty when rcc fails.
inline QByteArray packResources(const QMap<QString, QByteArray>& files,
                                const QStringList& rccArguments = {}) {
    QTemporaryDir dir;
    QString qrc = "<RCC><qresource prefix=\"/content\">";
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        const QString source = dir.filePath(QString::number(qHash(it.key())));
        QFile file(source);
        if (!file.open(QIODevice::WriteOnly) || file.write(it.value()) != it.value().size())
            return {};
        qrc += QString("<file alias=\"%1\">%2</file>").arg(it.key(), source);
    }
    qrc += "</qresource></RCC>";
    QFile qrcFile(dir.filePath("bundle.qrc"));
    if (!qrcFile.open(QIODevice::WriteOnly))
        return {};
    qrcFile.write(qrc.toUtf8());
    qrcFile.close();
    QProcess rcc;
    rcc.start(QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + "/rcc",
              QStringList{"--binary", "-o", dir.filePath("bundle.rcc")} + rccArguments +
                  QStringList{qrcFile.fileName()});
    if (!rcc.waitForFinished(support::EventWaitMs) || rcc.exitCode() != 0)
        return {};
    QFile out(dir.filePath("bundle.rcc"));
    return out.open(QIODevice::ReadOnly) ? out.readAll() : QByteArray();
}

// Where the parts of a resource file of version 2 or 3 begin: its header gives the tree, data and names
// offsets, a node takes 22 bytes.
struct ResourceLayout {
    explicit ResourceLayout(const QByteArray& bytes)
        : tree(read32(bytes, 8)), data(read32(bytes, 12)), names(read32(bytes, 16)) {}

    qint64 node(int index) const { return tree + 22 * index; }
    static quint32 read32(const QByteArray& bytes, qint64 at) {
        return at + 4 <= bytes.size() ? qFromBigEndian<quint32>(bytes.constData() + at) : 0;
    }

    qint64 tree;
    qint64 data;
    qint64 names;
};

inline QByteArray bigEndian32(quint32 value) {
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

inline QByteArray patched(QByteArray bytes, qint64 at, const QByteArray& replacement) {
    return bytes.replace(at, replacement.size(), replacement);
}
