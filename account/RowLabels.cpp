/*
 * Both overloads look up the child in their own way and share one setter, which ignores a missing
 * child or one without a Text; the row itself must not be null.
 */
#include "account/RowLabels.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace account {

namespace {

void setText(engine::GameObject* child, const QString& text) {
    if (engine::Text* label = child ? child->getComponent<engine::Text>() : nullptr)
        label->setText(text);
}

} // namespace

void setLabel(engine::GameObject* row, int index, const QString& text) {
    setText(row->child(index), text);
}

void setLabel(engine::GameObject* row, const QString& path, const QString& text) {
    setText(row->findPath(path), text);
}

} // namespace account
