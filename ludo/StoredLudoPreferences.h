#pragma once

#include "ludo/LudoPreferences.h"

namespace ludo {

// The Ludo values in the client's preference store; every write is saved at once, so coins and
// statistics survive the app being killed right after a game.
class StoredLudoPreferences : public LudoPreferences {
public:
    QString value(const QString& key) const override;
    void setValue(const QString& key, const QString& value) override;
};

} // namespace ludo
