#include "ludo/StoredLudoPreferences.h"

#include "engine/PreferenceStore.h"

namespace ludo {

QString StoredLudoPreferences::value(const QString& key) const {
    return PreferenceStore::getString(key);
}

void StoredLudoPreferences::setValue(const QString& key, const QString& value) {
    PreferenceStore::setString(key, value);
    PreferenceStore::save();
}

} // namespace ludo
