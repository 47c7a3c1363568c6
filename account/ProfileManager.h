#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Singleton.h"

namespace engine {
class Text;
}

namespace account {

// Shows the app's version, and holds a profile loader a scene button may start. One process-wide
// instance, kept across scene loads; a second one destroys its own object after handing its label to the
// instance, so each visit of the home screen shows the version. (The Ludo entry's once-per-run flag lives
// with the entry itself, GameSelection::ludoloaded.)
class ProfileManager : public engine::Cloneable<ProfileManager>, public engine::Singleton<ProfileManager> {
public:
    // Shows "Version " followed by the app's version.
    engine::Ref<engine::Text> versionText;

    // The profile call with the app's version: on 200 it stores the player's figures, refreshes the cached
    // pictures and opens the home scene; on 411 it shows the reply's message and opens the login scene,
    // keeping the store. Both scenes open without the loading pop-up.
    void getProfileDetails();

protected:
    void declareFields(engine::FieldList& fields) override;
    void awake() override;
    void start() override;

private:
    void showVersion();
    engine::Routine profileDetails();
};

} // namespace account
