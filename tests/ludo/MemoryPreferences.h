/*
 * Keeps preferences in a hash for the life of one object; a key that was never set reads as a null
 * QString.
 */
#pragma once

#include "ludo/LudoPreferences.h"

#include <QHash>

class MemoryPreferences : public ludo::LudoPreferences {
public:
    QString value(const QString& key) const override { return values.value(key); }
    void setValue(const QString& key, const QString& value) override { values.insert(key, value); }

    QHash<QString, QString> values;
};
