#pragma once

#include "engine/Cloneable.h"
#include "engine/Ref.h"
#include "engine/Singleton.h"

class Text;

// Shows the app's version. One process-wide instance, kept across scene loads; a second one destroys its
// own object. (The Ludo entry's once-per-run flag lives with the entry itself, GameSelection::ludoloaded.)
class ProfileManager : public Cloneable<ProfileManager>, public Singleton<ProfileManager> {
public:
    // Shows "Version " followed by the app's version.
    Ref<Text> VersionText;

protected:
    void declareFields(FieldList& fields) override;
    void awake() override;
    void start() override;
};
