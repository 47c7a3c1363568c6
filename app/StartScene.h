#pragma once

namespace app {

// Builds the scene the client opens with. The one place to change what the app shows first.
void buildStartScene();

} // namespace app
