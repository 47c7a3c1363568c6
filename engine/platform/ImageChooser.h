#pragma once

#include "engine/platform/Platform.h"
#include "engine/scene/Cloneable.h"

#include <QFileInfo>
#include <QString>

namespace engine {

// The desktop's gallery: a panel over the screen, built from the engine's widgets, that lists the
// sub-folders and picture files of one folder a page at a time. A tap on a folder opens it, on a picture
// picks it; "Cancel", or the panel going with its scene, answers nothing. The handler runs once.
class ImageChooser : public Cloneable<ImageChooser> {
public:
    // Rows shown per page.
    static constexpr int pageSize = 8;
    // Larger files are not offered: a picked picture is sent whole as Base64 text.
    static constexpr qint64 maxBytes = 8 * 1024 * 1024;

    // Whether file may be picked: a PNG, JPEG, WebP, BMP or GIF file of at most maxBytes.
    static bool isPicture(const QFileInfo& file);
    // Opens the panel on folder as a root object "ImageChooser" of the active scene.
    static ImageChooser* open(const QString& folder, Platform::PickHandler handler);

    const QString& folder() const { return m_folder; }
    // What the rows list, folders first, then pictures, each by name.
    const QFileInfoList& entries() const { return m_entries; }

    void showFolder(const QString& folder);
    void choose(const QFileInfo& entry);
    void nextPage();
    void cancel();

protected:
    void declareFields(FieldList& fields) override;
    void onDestroy() override;

private:
    void answer(std::optional<QString> filePath);
    void showPage();

    QString m_folder;
    QFileInfoList m_entries;
    int m_page = 0;
    Platform::PickHandler m_handler;
};

} // namespace engine
