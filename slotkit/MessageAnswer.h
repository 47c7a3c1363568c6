#pragma once

namespace slotkit {

// Which button closed a message box.
enum class MessageAnswer { None = 0, Yes = 1, Cancel = 2, No = 3 };

} // namespace slotkit
