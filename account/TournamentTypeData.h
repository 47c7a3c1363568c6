#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "records/AccountRecords.h"

#include <QString>

namespace account {

// A tournament-type tile of the home screen: its name and picture; a click opens the tournament list of
// that type.
class TournamentTypeData : public engine::Cloneable<TournamentTypeData> {
public:
    // Shows the type's name and downloads its picture.
    void setData(const records::DataItem& item);
    // The tile's button: stores "tournament_type_id" and opens the tournament list; a tap while it opens
    // does nothing, and a list that fails to download leaves the tile ready for another tap.
    void onClick();

    // Set by the scene.
    engine::Ref<engine::Image> img;
    engine::Ref<engine::Text> txt;

    // The type id in decimal.
    QString id;

protected:
    void declareFields(engine::FieldList& fields) override;

private:
    engine::Routine downloadPicture(QString url);
    engine::Routine openList();

    bool opened = false;
};

} // namespace account
