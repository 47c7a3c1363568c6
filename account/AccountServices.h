#pragma once

// The account layer's process-wide services on one object kept across scene loads: the image service
// (ImageUtil), the picture cache (SpriteManager, whose session check starts at once when an id is
// stored) and ProfileManager. Build it in the app's first scene; built again, the copies go.
class AccountServices {
public:
    static void Build();
};
