/*
 * Keeps a player's coins, win, level and level progress, and tells listeners when they change.
 * Coins are read back from the preference store on each access, while the other three live in
 * members and the level and progress are stored too when saveData is set. Setters clamp to zero,
 * return early if nothing changed, then store and raise the event. Progress feeds the level, and a
 * level gain can feed the coins.
 */
#include "slotkit/SlotPlayer.h"

#include "engine/platform/PreferenceStore.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "slotkit/Log.h"

#include <algorithm>

namespace slotkit {

namespace {

void store(const QString& key, const QString& value) {
    engine::PreferenceStore::setString(key, value);
    engine::PreferenceStore::save();
}

// The exact amount with at least two decimals, as the app stores balances.
QString amountText(engine::Money amount) {
    QString text = amount.toText();
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    if (point < 0)
        return text + QStringLiteral(".00");
    // A difference of 2 means the point and a single digit: "12.5" becomes "12.50", while "12.345"
    // keeps its digits.
    return text.size() - point == 2 ? text + QLatin1Char('0') : text;
}

} // namespace

void SlotPlayer::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.value("Coins", [this] { return Coins().twoDecimals(); });
    fields.value("WinCoins", m_winCoins);
    fields.value("Level", m_level);
    fields.value("LevelProgress", m_levelProgress);
}

void SlotPlayer::awake() {
    if (s_instance && s_instance.get() != this) {
        engine::Object::destroy(gameObject());
        return;
    }
    s_instance = this;
    defFBCoinsCount = std::max(defFBCoinsCount, 0);
    levelUpReward = std::max(levelUpReward, 0);
    // Seeds the default once, when the key does not exist yet; a purse spent down to zero is
    // therefore not refilled at the next start.
    if (coinsKey != WalletKey && !engine::PreferenceStore::has(coinsKey))
        store(coinsKey, amountText(std::max(defCoinsCount, engine::Money())));
    qCInfo(lcSlotKit).noquote() << "Defalut coins::" + Coins().twoDecimals();
    LoadCoins();
    LoadLevel();
    const QString progress = saveData ? engine::PreferenceStore::getString(saveLevelProgressKey) : QString();
    // Runs after LoadLevel, which overwrites m_level and would discard a level gained from the
    // progress.
    SetLevelProgress(progress.toFloat(), false);
    LoadLevelProgressEvent.invoke(m_levelProgress);
}

void SlotPlayer::onDestroy() {
    // A duplicate destroyed in awake() also ends up here and must not clear the registered purse.
    if (s_instance.get() == this)
        s_instance = nullptr;
}

engine::Money SlotPlayer::Coins() const {
    return engine::Money::parse(engine::PreferenceStore::getString(coinsKey)).value_or(engine::Money());
}

void SlotPlayer::SetCoinsCount(engine::Money count, bool raiseEvent) {
    const engine::Money value = std::max(count, engine::Money());
    // Compared after clamping, so taking coins from an empty purse raises no event.
    const bool changed = value != Coins();
    if (!changed)
        return;
    store(coinsKey, amountText(value));
    if (saveData)
        store(saveCoinsKey, amountText(value));
    if (raiseEvent)
        ChangeCoinsEvent.invoke(value);
}

// The balance is the server's: loading shows it and never writes over it.
void SlotPlayer::LoadCoins() {
    LoadCoinsEvent.invoke(Coins());
}

void SlotPlayer::SetWinCoinsCount(int count) {
    const int value = std::max(count, 0);
    if (value == m_winCoins)
        return;
    m_winCoins = value;
    ChangeWinCoinsEvent.invoke(value);
}

void SlotPlayer::TakeWin() {
    const int win = m_winCoins;
    SetCoinsCount(Coins() + engine::Money::fromWhole(win), true);
    m_winCoins = 0;
    if (win > 0)
        ChangeWinCoinsEvent.invoke(0);
}

void SlotPlayer::SetLevel(int count, bool raiseEvent) {
    const int old = m_level;
    m_level = std::max(count, 0);
    if (m_level == old)
        return;
    if (saveData)
        store(saveLevelKey, QString::number(m_level));
    if (!raiseEvent)
        return;
    // Widened to 64 bits before multiplying. Going from level 3 to 5 at 3000 gives 6000; a drop in
    // level gives 0.
    const qint64 reward = std::max<qint64>(qint64(levelUpReward) * (m_level - old), 0);
    if (useLevelUpReward && reward > 0 && PaysRewards())
        AddCoins(engine::Money::fromWhole(reward));
    ChangeLevelEvent.invoke(m_level, reward, useLevelUpReward);
}

void SlotPlayer::LoadLevel() {
    m_level = saveData ? std::max(engine::PreferenceStore::getString(saveLevelKey).toInt(), 0) : 0;
    LoadLevelEvent.invoke(m_level);
}

void SlotPlayer::SetLevelProgress(float value, bool raiseEvent) {
    float v = std::max(value, 0.0f);
    if (v >= 100.0f) {
        // The remainder is dropped: 250 adds two levels and leaves 0, not 50. AddLevel raises its
        // event even if raiseEvent is false here.
        AddLevel(int(v) / 100);
        v = 0.0f;
    }
    if (v == m_levelProgress)
        return;
    m_levelProgress = v;
    if (saveData)
        store(saveLevelProgressKey, QString::number(v));
    if (raiseEvent)
        ChangeLevelProgressEvent.invoke(v);
}

} // namespace slotkit
