#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"

#include <QString>

#include <vector>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace core {

// The download-or-open sequence of one game tile. A tile whose content is on the device opens its scene
// through the scene loader at once; otherwise the tile downloads it with the progress drawn on its
// overlay and the artwork dimmed, shows "Download Successfully..." when done, and waits for the next
// tap to open it. That toast is the home screen's: the tap that opens a scene, or leaving the screen, takes
// it down so it never covers the scene that opens. The routines belong to the tile and end when its scene is
// left.
//
// The overlay and its parts are found in the tile's children when it wakes: the overlay is the third
// child (the first when the tile has fewer than three), its second child's image is the fill and its
// third child's label the text; the artwork is the images of the first child's children.
class LoaderScript : public engine::Cloneable<LoaderScript> {
public:
    // The scene key a tile key opens: "point", "pool", "deal" and "teenpatti" are short for
    // "PointTable", "Join_Table(Pool)", "Join_Table(Deal)" and "TeenPatti_GamePlay"; any other key is
    // the scene key itself.
    static QString sceneKey(const QString& key);

    // Downloads the content named by the tile key when it is not on the device, else opens its scene.
    // A size query that fails counts as content on the device.
    void checkAndDownload(const QString& scenename);
    // Hides the overlay, restores the artwork and opens the key's scene through the scene loader.
    void loadDynamic(const QString& scene);

    engine::Ref<engine::GameObject> Panel;
    engine::Ref<engine::Image> slider;
    engine::Ref<engine::Text> text;
    std::vector<engine::Ref<engine::Image>> allImages;

protected:
    void declareFields(engine::FieldList& fields) override;
    void awake() override;
    void onDestroy() override;

private:
    engine::Routine Check(QString key);
    engine::Routine Download(QString key, bool* succeeded);
    void updateTile(double fraction);
    // Dims the artwork (0 to 255) keeping its colours.
    void setAlpha(int alpha);
    void hidePanel();
    // Takes down the download's toast if this tile raised it.
    void dropToast();

    bool m_toastShown = false;
};

} // namespace core
