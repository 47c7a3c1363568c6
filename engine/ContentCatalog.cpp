/*
 * Reads a JSON catalogue of bundles and answers lookups in it. parse() checks the outer object,
 * passes each entry to readBundle() and refuses repeated names; readBundle() checks the name
 * first, since its later errors quote it. One bad entry fails the whole parse, so a catalogue
 * returned by parse() holds only checked bundles. Lookups scan the list in catalogue order.
 */
#include "engine/ContentCatalog.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

namespace {

// Exactly representable in a double, so a JSON number up to this is a whole byte count.
constexpr double largestSize = 9007199254740992.0;

// A missing list counts as empty, but null, another type or an empty string among the items is
// refused. On refusal, out may already hold the items before the bad one.
bool readStrings(const QJsonValue& value, QStringList& out) {
    if (value.isUndefined())
        return true;
    if (!value.isArray())
        return false;
    for (const QJsonValue& item : value.toArray()) {
        if (!item.isString() || item.toString().isEmpty())
            return false;
        out.append(item.toString());
    }
    return true;
}

std::optional<ContentBundle> readBundle(const QJsonValue& value, QString* error) {
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{64}$"));
    const QJsonObject o = value.toObject();
    ContentBundle b;
    b.name = o.value("name").toString();
    if (!value.isObject() || !ContentCatalog::isValidBundleName(b.name)) {
        *error = QStringLiteral("bundle without a valid name");
        return std::nullopt;
    }
    const double size = o.value("size").toDouble(-1);
    // The cast there and back catches fractions: 10.5 becomes 10 and no longer matches. The range
    // tests must come first, because casting a double that does not fit a qint64 is undefined.
    if (!o.value("size").isDouble() || size < 0 || size > largestSize || size != double(qint64(size))) {
        *error = QStringLiteral("bundle %1 has no valid size").arg(b.name);
        return std::nullopt;
    }
    b.size = qint64(size);
    // Lower case before the pattern test, so a catalogue may write the hash in capitals and it
    // still equals the toHex() text BundleFetcher compares it with.
    b.sha256 = o.value("sha256").toString().toLower().toLatin1();
    if (!hex.match(QString::fromLatin1(b.sha256)).hasMatch()) {
        *error = QStringLiteral("bundle %1 has no valid sha256").arg(b.name);
        return std::nullopt;
    }
    if (!readStrings(o.value("keys"), b.keys) || !readStrings(o.value("labels"), b.labels)) {
        *error = QStringLiteral("bundle %1 has bad keys or labels").arg(b.name);
        return std::nullopt;
    }
    return b;
}

} // namespace

// A dot may stand only between other characters and never next to another dot: "a.b" passes, while
// ".a", "a." and "a..b" fail. A slash never passes, so a name cannot lead into another folder. The
// longest form of the pattern is 1 + 98 + 1 = 100 characters.
bool ContentCatalog::isValidBundleName(const QString& name) {
    static const QRegularExpression pattern(
        QStringLiteral("^[A-Za-z0-9_-]([A-Za-z0-9_.-]{0,98}[A-Za-z0-9_-])?$"));
    return pattern.match(name).hasMatch() && !name.contains(QStringLiteral(".."));
}

std::optional<ContentCatalog> ContentCatalog::parse(const QByteArray& json, QString* error) {
    // Stands in for a null error, so the failure paths can write their message without a check.
    QString ignored;
    if (!error)
        error = &ignored;
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (!doc.isObject()) {
        *error = QStringLiteral("catalogue is not a JSON object");
        return std::nullopt;
    }
    const QJsonValue bundles = doc.object().value("bundles");
    if (!bundles.isArray()) {
        *error = QStringLiteral("catalogue has no bundle list");
        return std::nullopt;
    }
    ContentCatalog catalog;
    QSet<QString> names;
    for (const QJsonValue& value : bundles.toArray()) {
        auto bundle = readBundle(value, error);
        if (!bundle)
            return std::nullopt;
        if (names.contains(bundle->name)) {
            *error = QStringLiteral("bundle %1 is listed twice").arg(bundle->name);
            return std::nullopt;
        }
        names.insert(bundle->name);
        catalog.m_bundles.append(*bundle);
    }
    return catalog;
}

// The pointer leads into this catalogue's own list, so it must not be used after the catalogue is
// gone.
const ContentBundle* ContentCatalog::bundle(const QString& name) const {
    for (const ContentBundle& b : m_bundles) {
        if (b.name == name)
            return &b;
    }
    return nullptr;
}

// Returns copies, and a bundle comes once even when both its keys and its labels match.
QList<ContentBundle> ContentCatalog::bundlesFor(const QString& keyOrLabel) const {
    QList<ContentBundle> found;
    for (const ContentBundle& b : m_bundles) {
        if (b.keys.contains(keyOrLabel) || b.labels.contains(keyOrLabel))
            found.append(b);
    }
    return found;
}
