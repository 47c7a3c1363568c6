#pragma once

#include "engine/Cloneable.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Text.h"
#include "records/AccountRecords.h"

#include <QString>

// A tournament-type tile of the home screen: its name and picture; a click opens the tournament list of
// that type.
class Tournamenttypedata : public Cloneable<Tournamenttypedata> {
public:
    // Shows the type's name and downloads its picture.
    void SetData(const DataItem& item);
    // The tile's button: stores "tournament_type_id" and opens the tournament list, once.
    void OnClick();

    // Set by the scene.
    Ref<Image> img;
    Ref<Text> txt;

    // The type id in decimal.
    QString id;

protected:
    void declareFields(FieldList& fields) override;

private:
    Routine downloadPicture(QString url);

    bool opened = false;
};
