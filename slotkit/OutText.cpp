/*
 * Puts a value into the format and writes the result to the text; numbers become decimal strings
 * first and take the same path.
 */
#include "slotkit/OutText.h"

#include "engine/scene/FieldList.h"
#include "engine/ui/Text.h"

namespace slotkit {

void OutText::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("text", text);
}

void OutText::Out(const QString& value) const {
    // The replacement works on a copy, so format keeps its placeholder for the next call.
    if (text)
        text->setText(QString(format).replace(QStringLiteral("{0}"), value));
}

void OutText::Out(qint64 value) const {
    Out(QString::number(value));
}

} // namespace slotkit
