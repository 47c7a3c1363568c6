#pragma once

#include "records/RecordJson.h"

#include <QColor>
#include <QRectF>
#include <QString>

#include <optional>

namespace core {

// The scene data of a downloadable scene: "scene.json" of its key in the content bundle. It holds the
// rectangle of each object under "layout", keyed by the object's path below the canvas, as
// [x, y, width, height] (the centre's offset from the parent's centre, y up), the named colours under
// "colors", label texts under "texts" (also by path), and whatever else the scene keeps (its lists, its
// tiles) for the builder to read from data().
class SceneLayout {
public:
    SceneLayout() = default;
    // The scene data of key, or empty data (logged) when the content is missing or not a JSON object.
    static SceneLayout load(const QString& key);

    const records::Json& data() const { return m_data; }
    std::optional<QRectF> rect(const QString& path) const;
    // The colour text named under "colors" ("#RRGGBB", "#RRGGBBAA" with the alpha last, or a colour name),
    // fallback when it is missing or does not parse.
    QColor color(const char* name, const QColor& fallback) const;
    // Empty when the data names no text for path.
    QString text(const QString& path) const;

private:
    records::Json m_data = records::Json::object();
};

} // namespace core
