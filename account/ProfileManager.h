#pragma once

#include "engine/Cloneable.h"
#include "engine/Ref.h"
#include "engine/Singleton.h"

class Text;

// Shows the app's version and holds the Ludo entry's flag for the whole run. One process-wide instance,
// kept across scene loads; a second one destroys its own object.
class ProfileManager : public Cloneable<ProfileManager>, public Singleton<ProfileManager> {
public:
    // Read and set by the Ludo entry.
    bool ludoloaded{false};
    // Shows "Version " followed by the app's version.
    Ref<Text> VersionText;

protected:
    void awake() override;
    void start() override;
};
