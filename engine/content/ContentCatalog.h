#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace engine {

// One downloadable bundle: a Qt binary resource file "<name>.rcc" on the content host whose files read
// under ":/content/<key>/..." once it is mounted.
struct ContentBundle {
    QString name;
    qint64 size = 0;
    QByteArray sha256;  // lower-case hex
    QStringList keys;   // the scene keys it serves ("HomePage")
    QStringList labels; // the groups it belongs to ("Login-Home")
};

// The content host's list of bundles, read from its "catalog.json":
//   {"bundles": [{"name": "home", "size": 1234, "sha256": "<64 hex digits>",
//                 "keys": ["HomePage"], "labels": ["Login-Home"]}]}
// Unknown members are ignored. Bundle names are letters, digits, "_", "-" and inner "."; they become file
// names, so nothing else is accepted.
class ContentCatalog {
public:
    // Nothing, with `error` set, when the text is not a valid catalogue.
    static std::optional<ContentCatalog> parse(const QByteArray& json, QString* error);
    static bool isValidBundleName(const QString& name);

    const QList<ContentBundle>& bundles() const { return m_bundles; }
    const ContentBundle* bundle(const QString& name) const;
    // The bundles that serve a key or belong to a label, in catalogue order; empty when none does.
    QList<ContentBundle> bundlesFor(const QString& keyOrLabel) const;

private:
    QList<ContentBundle> m_bundles;
};

} // namespace engine
