#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"

#include <QString>

namespace engine {
class Text;
} // namespace engine

namespace slotkit {

// Writes values into a text through format, where "{0}" stands for the value (a counter, a score).
class OutText : public engine::Cloneable<OutText> {
public:
    engine::Ref<engine::Text> text;
    QString format = QStringLiteral("{0}");

    void Out(const QString& value) const;
    void Out(qint64 value) const;

protected:
    void declareFields(engine::FieldList& fields) override;
};

// The same writer for the kit's picture texts and world texts: the engine draws both as a Text.
class SpriteText : public engine::Cloneable<SpriteText, OutText> {};
class OutTextMesh : public engine::Cloneable<OutTextMesh, OutText> {};

} // namespace slotkit
