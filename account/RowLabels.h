#pragma once

#include <QString>

namespace engine {
class GameObject;
}

namespace account {

// The text of a list row's label: its child at index, or the child at a path; a row without it is left as
// it is.
void setLabel(engine::GameObject* row, int index, const QString& text);
void setLabel(engine::GameObject* row, const QString& path, const QString& text);

} // namespace account
