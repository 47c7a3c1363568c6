#pragma once

#include "engine/format/Money.h"

#include <QString>
#include <QtTest>

namespace engine {
// Amounts in Qt Test's failure messages, as exact decimal text.
inline char* toString(const Money& amount) {
    return qstrdup(amount.toText().toUtf8().constData());
}
} // namespace engine

// An amount written as decimal text; a test's own literals always parse.
inline engine::Money amount(const char* text) {
    return engine::Money::parse(QString::fromLatin1(text)).value();
}
