#pragma once

#include <QString>

namespace ludo {

// The Ludo module's stored values, over the client's preference store (text values, empty when absent).
class LudoPreferences {
public:
    // Keys the rules write.
    static inline const QString totalChips = QStringLiteral("Totalchips");
    static inline const QString gameWon = QStringLiteral("gameWon");
    static inline const QString gameLoss = QStringLiteral("gameLoss");

    virtual ~LudoPreferences() = default;

    virtual QString value(const QString& key) const = 0;
    virtual void setValue(const QString& key, const QString& value) = 0;

    // A whole number; an absent or unreadable value reads as 0.
    int intValue(const QString& key) const;
    void setIntValue(const QString& key, int value) { setValue(key, QString::number(value)); }
    void addToInt(const QString& key, int amount) { setIntValue(key, intValue(key) + amount); }
};

} // namespace ludo
