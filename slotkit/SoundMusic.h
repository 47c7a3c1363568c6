#pragma once

namespace slotkit {

// Which of the kit's settings a button shows.
enum class SoundMusic { Sound = 0, Music = 1 };

} // namespace slotkit
