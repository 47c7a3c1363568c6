/*
 * Reads a scene's JSON data once and answers lookups by path or name from it. load accepts only a
 * JSON object, and a default layout holds an empty one, so the lookups can search the root without
 * testing it. A missing or wrongly typed entry gives nothing, the fallback or an empty text
 * instead of an error.
 */
#include "core/build/SceneLayout.h"

#include "core/Log.h"
#include "engine/content/ContentCache.h"
#include "engine/ui/ColorUtility.h"
#include "net/JsonReader.h"

#include <QFile>

namespace core {

SceneLayout SceneLayout::load(const QString& key) {
    QFile file(engine::ContentCache::resourcePath(key, QStringLiteral("scene.json")));
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcCore) << "no scene data for" << key;
        return {};
    }
    const QByteArray text = file.readAll();
    std::optional<records::Json> data = net::JsonReader::parse(text.constData(), std::size_t(text.size()));
    if (!data || !data->is_object()) {
        qCWarning(lcCore) << "the scene data of" << key << "is not a JSON object";
        return {};
    }
    SceneLayout layout;
    // Moves the parsed tree out of the optional rather than copying it.
    layout.m_data = *std::move(data);
    return layout;
}

// The path is one flat key and is not split at its separators. The result's x and y hold the
// centre's offset, not a corner, so QRectF's own center() does not give the object's centre.
std::optional<QRectF> SceneLayout::rect(const QString& path) const {
    const auto layout = m_data.find("layout");
    if (layout == m_data.end() || !layout->is_object())
        return std::nullopt;
    const auto entry = layout->find(path.toStdString());
    // The size is checked before the four elements are read by index below.
    if (entry == layout->end() || !entry->is_array() || entry->size() != 4)
        return std::nullopt;
    for (const records::Json& value : *entry)
        if (!value.is_number())
            return std::nullopt;
    return QRectF((*entry)[0].get<double>(), (*entry)[1].get<double>(), (*entry)[2].get<double>(),
                  (*entry)[3].get<double>());
}

QColor SceneLayout::color(const char* name, const QColor& fallback) const {
    const auto colors = m_data.find("colors");
    if (colors == m_data.end() || !colors->is_object())
        return fallback;
    const auto entry = colors->find(name);
    if (entry == colors->end() || !entry->is_string())
        return fallback;
    // Text that does not parse as a colour ends in the fallback too, just as a missing entry does.
    return engine::ColorUtility::tryParseHtmlString(QString::fromStdString(entry->get<std::string>()))
        .value_or(fallback);
}

QString SceneLayout::text(const QString& path) const {
    const auto texts = m_data.find("texts");
    if (texts == m_data.end() || !texts->is_object())
        return {};
    const auto entry = texts->find(path.toStdString());
    if (entry == texts->end() || !entry->is_string())
        return {};
    return QString::fromStdString(entry->get<std::string>());
}

} // namespace core
