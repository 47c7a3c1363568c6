/*
 * Reads and writes the Ludo values as strings through the shared preference store, saving after
 * every write.
 */
#include "ludo/StoredLudoPreferences.h"

#include "engine/platform/PreferenceStore.h"

namespace ludo {

QString StoredLudoPreferences::value(const QString& key) const {
    return engine::PreferenceStore::getString(key);
}

void StoredLudoPreferences::setValue(const QString& key, const QString& value) {
    engine::PreferenceStore::setString(key, value);
    engine::PreferenceStore::save();
}

} // namespace ludo
