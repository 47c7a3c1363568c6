/*
 * Turns the host's JSON into a list of checked bundles and answers lookups on it. Parsing is all
 * or nothing: parse() hands the array's entries to readBundle() in order, and the first bad or
 * repeated one ends it with no catalogue, so a partly read list is not returned. The helpers
 * before it tell an absent member from one of the wrong type, and the reason for a failure goes
 * into the caller's error text. Lookups scan the list from its start.
 */
#include "engine/content/ContentCatalog.h"

#include "net/JsonReader.h"

#include <QRegularExpression>
#include <QSet>

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// Exactly representable in a double, so a JSON number up to this is a whole byte count.
constexpr double largestSize = 9007199254740992.0;

QString text(const Json& value) {
    return value.is_string() ? QString::fromStdString(value.get_ref<const std::string&>()) : QString();
}

const Json* member(const Json& object, const char* key) {
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// An absent member is accepted and adds nothing, but a present one must be an array of non-empty
// strings. On false, `out` may already hold the items before the bad one, so the caller has to
// drop it.
bool readStrings(const Json* value, QStringList& out) {
    if (!value)
        return true;
    if (!value->is_array())
        return false;
    for (const Json& item : *value) {
        if (!item.is_string() || item.get_ref<const std::string&>().empty())
            return false;
        out.append(text(item));
    }
    return true;
}

// A whole, non-negative byte count, or -1.
qint64 readSize(const Json* value) {
    if (!value || !value->is_number())
        return -1;
    const double size = value->get<double>();
    // The range is tested first because converting a double beyond qint64 is undefined. The round
    // trip then rejects fractions: 12.5 becomes 12, which differs, so the answer is -1, while 1e3
    // passes as 1000.
    return size >= 0 && size <= largestSize && size == double(qint64(size)) ? qint64(size) : -1;
}

std::optional<ContentBundle> readBundle(const Json& value, QString* error) {
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{64}$"));
    ContentBundle b;
    if (value.is_object())
        if (const Json* name = member(value, "name"))
            b.name = text(*name);
    // Checked before the other members because their messages quote the name. A name that is
    // absent or no string is still empty here and fails the same test.
    if (!value.is_object() || !ContentCatalog::isValidBundleName(b.name)) {
        *error = QStringLiteral("bundle without a valid name");
        return std::nullopt;
    }
    b.size = readSize(member(value, "size"));
    if (b.size < 0) {
        *error = QStringLiteral("bundle %1 has no valid size").arg(b.name);
        return std::nullopt;
    }
    if (const Json* sha = member(value, "sha256"))
        b.sha256 = text(*sha).toLower().toLatin1();
    if (!hex.match(QString::fromLatin1(b.sha256)).hasMatch()) {
        *error = QStringLiteral("bundle %1 has no valid sha256").arg(b.name);
        return std::nullopt;
    }
    if (!readStrings(member(value, "keys"), b.keys) || !readStrings(member(value, "labels"), b.labels)) {
        *error = QStringLiteral("bundle %1 has bad keys or labels").arg(b.name);
        return std::nullopt;
    }
    return b;
}

} // namespace

bool ContentCatalog::isValidBundleName(const QString& name) {
    static const QRegularExpression pattern(
        QStringLiteral("^[A-Za-z0-9_-]([A-Za-z0-9_.-]{0,98}[A-Za-z0-9_-])?$"));
    // The pattern lets inner dots stand side by side, so "a..b" matches it and needs the second
    // test to be refused.
    return pattern.match(name).hasMatch() && !name.contains(QStringLiteral(".."));
}

std::optional<ContentCatalog> ContentCatalog::parse(const QByteArray& json, QString* error) {
    QString ignored;
    if (!error)
        error = &ignored;
    const std::optional<Json> doc = net::JsonReader::parse(json.constData(), std::size_t(json.size()));
    if (!doc || !doc->is_object()) {
        *error = QStringLiteral("catalogue is not a JSON object");
        return std::nullopt;
    }
    const Json* bundles = member(*doc, "bundles");
    if (!bundles || !bundles->is_array()) {
        *error = QStringLiteral("catalogue has no bundle list");
        return std::nullopt;
    }
    ContentCatalog catalog;
    QSet<QString> names;
    for (const Json& value : *bundles) {
        auto bundle = readBundle(value, error);
        if (!bundle)
            return std::nullopt;
        // Names must be unique because bundle() stops at the first match and the cache keeps its
        // records by bundle name.
        if (names.contains(bundle->name)) {
            *error = QStringLiteral("bundle %1 is listed twice").arg(bundle->name);
            return std::nullopt;
        }
        names.insert(bundle->name);
        catalog.m_bundles.append(*bundle);
    }
    return catalog;
}

// The pointer leads into this catalogue's own list, so it must not be kept once the catalogue is
// replaced or destroyed.
const ContentBundle* ContentCatalog::bundle(const QString& name) const {
    for (const ContentBundle& b : m_bundles) {
        if (b.name == name)
            return &b;
    }
    return nullptr;
}

QList<ContentBundle> ContentCatalog::bundlesFor(const QString& keyOrLabel) const {
    QList<ContentBundle> found;
    for (const ContentBundle& b : m_bundles) {
        if (b.keys.contains(keyOrLabel) || b.labels.contains(keyOrLabel))
            found.append(b);
    }
    return found;
}

} // namespace engine
