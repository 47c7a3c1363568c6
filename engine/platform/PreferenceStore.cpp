#include "engine/platform/PreferenceStore.h"

#include "engine/Log.h"
#include "engine/platform/PrivateFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSettings>

#include <memory>

namespace engine {

namespace {

constexpr QFileDevice::Permissions ownerOnly = PrivateFiles::FileMode;
constexpr QFileDevice::Permissions groupOrOther = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                  QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                  QFileDevice::WriteOther | QFileDevice::ExeOther;

struct Store {
    QHash<QString, QString> values;
    std::unique_ptr<QSettings> file;
};

Store& store() {
    static Store instance;
    return instance;
}

// QSettings reads "/" and "\" in a key as group separators; escape them so every key round-trips.
QString fileKey(const QString& key) {
    QString escaped = key;
    escaped.replace(u'%', QStringLiteral("%25"))
        .replace(u'/', QStringLiteral("%2F"))
        .replace(u'\\', QStringLiteral("%5C"));
    return escaped;
}

QString storeKey(const QString& fileKey) {
    QString key = fileKey;
    key.replace(QStringLiteral("%2F"), QStringLiteral("/"))
        .replace(QStringLiteral("%5C"), QStringLiteral("\\"))
        .replace(QStringLiteral("%25"), QStringLiteral("%"));
    return key;
}

// QSettings keeps the mode of an existing file when it rewrites it, so the file is created owner-only
// before anything is written, and an existing one is narrowed to owner-only.
bool prepareFile(const QString& path) {
    const QFileInfo info(path);
    if (!PrivateFiles::makePath(info.absolutePath())) {
        qCWarning(lcEngine) << "Preference folder cannot be created:" << info.absolutePath();
        return false;
    }
    QFile file(path);
    if (!info.exists()) {
        if (!PrivateFiles::createFile(file)) {
            qCWarning(lcEngine) << "Preference file cannot be created:" << path << file.errorString();
            return false;
        }
        return true;
    }
    const bool narrow = (file.permissions() & groupOrOther) || (file.permissions() & ownerOnly) != ownerOnly;
    if (narrow && !file.setPermissions(ownerOnly)) {
        qCWarning(lcEngine) << "Preference file cannot be made owner-only:" << path;
        return false;
    }
    return true;
}

} // namespace

bool PreferenceStore::open(const QString& filePath) {
    close();
    if (!prepareFile(filePath))
        return false;
    auto file = std::make_unique<QSettings>(filePath, QSettings::IniFormat);
    if (file->status() != QSettings::NoError) {
        qCWarning(lcEngine) << "Preference file cannot be read:" << filePath;
        return false;
    }
    Store& s = store();
    const QStringList keys = file->allKeys();
    for (const QString& key : keys)
        s.values.insert(storeKey(key), file->value(key).toString());
    s.file = std::move(file);
    return true;
}

void PreferenceStore::close() {
    Store& s = store();
    if (s.file)
        s.file->sync();
    s.file.reset();
    s.values.clear();
}

QString PreferenceStore::filePath() {
    const Store& s = store();
    return s.file ? s.file->fileName() : QString();
}

bool PreferenceStore::has(const QString& key) {
    return store().values.contains(key);
}

QString PreferenceStore::getString(const QString& key) {
    // Never the null text, which a payload would carry as null instead of "" (an INI entry written from a
    // null text also reads back null).
    const QString value = store().values.value(key);
    return value.isNull() ? QStringLiteral("") : value;
}

void PreferenceStore::setString(const QString& key, const QString& value) {
    if (key.isEmpty()) {
        qCWarning(lcEngine) << "Preference with an empty key ignored";
        return;
    }
    Store& s = store();
    s.values.insert(key, value);
    if (s.file)
        s.file->setValue(fileKey(key), value);
}

void PreferenceStore::deleteKey(const QString& key) {
    // QSettings reads an empty key as "everything"; no value is ever stored under it.
    if (key.isEmpty())
        return;
    Store& s = store();
    s.values.remove(key);
    if (s.file)
        s.file->remove(fileKey(key));
}

void PreferenceStore::deleteAll() {
    Store& s = store();
    s.values.clear();
    if (s.file)
        s.file->clear();
}

bool PreferenceStore::save() {
    Store& s = store();
    if (!s.file)
        return true;
    s.file->sync();
    if (s.file->status() != QSettings::NoError) {
        qCWarning(lcEngine) << "Preference file cannot be written:" << s.file->fileName();
        return false;
    }
    return true;
}

} // namespace engine
