#pragma once

#include <QString>

namespace engine {

// The player's key-value preferences (login, balances, switches, table choices). Every value is text;
// a key that was never written reads as the empty text, never as a null QString.
//
// Backed by an INI settings file in the user's data folder, readable by the user only (mode 0600).
// Writes reach the file at the latest on save(); once save() has returned true the values survive the
// process being killed. Until open() is called the store lives in memory only.
class PreferenceStore {
public:
    // Chooses the backing file, creating it (and its folder) when missing, and loads what it holds.
    // Values set before open() are dropped. Returns false, and stays in memory, when the file cannot be
    // created or read.
    static bool open(const QString& filePath);
    // Writes pending changes and detaches from the file; the store is then empty and in memory.
    static void close();
    static QString filePath();

    static bool has(const QString& key);
    static QString getString(const QString& key);
    // An empty key is refused (logged).
    static void setString(const QString& key, const QString& value);
    static void deleteKey(const QString& key);
    static void deleteAll();

    // Flushes every change to the file. Returns false when the file could not be written.
    static bool save();
};

} // namespace engine
