#pragma once

#include "engine/format/Money.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Listeners.h"
#include "engine/scene/Ref.h"

#include <QString>

namespace slotkit {

// The purse of a kit machine. Its coins are the stored text under coinsKey, read and written at the
// server's precision on every access (never rounded, never kept apart). Over the app's "wallet" the purse
// always shows what the app's replies last stored; a scene of local play coins names its own key, which
// starts at defCoinsCount and is paid the meta-game's rewards (a level-up's coins among them). It also
// keeps the kit's player level and level progress.
class SlotPlayer : public engine::Cloneable<SlotPlayer> {
public:
    static inline const QString WalletKey = QStringLiteral("wallet");

    // The first purse that woke; a later one destroys its own object.
    static SlotPlayer* Instance() { return s_instance.get(); }

    QString coinsKey{WalletKey};
    engine::Money defCoinsCount = engine::Money::fromWhole(500);
    int defFBCoinsCount = 100;
    bool useLevelUpReward = true;
    int levelUpReward = 3000;
    bool useBigWinCongratulation = true;
    int minWin = 5000;
    bool saveData = false;
    QString saveCoinsKey{QStringLiteral("tv_slot_coins")};
    QString saveFbCoinsKey{QStringLiteral("tv_slot_fbcoins")};
    QString saveLevelKey{QStringLiteral("tv_slot_level")};
    QString saveLevelProgressKey{QStringLiteral("tv_slot_level_progress")};

    engine::Listeners<engine::Money> ChangeCoinsEvent;
    engine::Listeners<engine::Money> LoadCoinsEvent;
    engine::Listeners<float> ChangeLevelProgressEvent;
    engine::Listeners<float> LoadLevelProgressEvent;
    engine::Listeners<int, qint64, bool> ChangeLevelEvent;
    engine::Listeners<int> LoadLevelEvent;
    engine::Listeners<int> ChangeWinCoinsEvent;

    // The stored coins; zero when they are no decimal number.
    engine::Money Coins() const;
    int WinCoins() const { return m_winCoins; }
    int Level() const { return m_level; }
    float LevelProgress() const { return m_levelProgress; }

    void AddCoins(engine::Money count) { SetCoinsCount(Coins() + count); }
    void SetCoinsCount(engine::Money count) { SetCoinsCount(count, true); }
    // Not below 0; stored under "wallet" when it changed.
    void SetCoinsCount(engine::Money count, bool raiseEvent);
    void LoadCoins();
    void AddWinCoins(int count) { SetWinCoinsCount(m_winCoins + count); }
    void SetWinCoinsCount(int count);
    void TakeWin();
    void AddLevel(int count) { SetLevel(m_level + count, true); }
    void SetLevel(int count, bool raiseEvent);
    void LoadLevel();
    void AddLevelProgress(float count) { SetLevelProgress(m_levelProgress + count, true); }
    // 100 or more raises the level by the whole hundreds and starts the progress again at 0.
    void SetLevelProgress(float value, bool raiseEvent);
    void SetDefaultData() { SetCoinsCount(defCoinsCount); }
    bool HasMoneyForBet(engine::Money totalBet) const { return totalBet <= Coins(); }
    // Rewards are paid only into a purse of local play coins: the wallet's balance is the server's.
    bool PaysRewards() const { return coinsKey != WalletKey; }

protected:
    void declareFields(engine::FieldList& fields) override;
    void awake() override;
    void onDestroy() override;

private:
    static inline engine::Ref<SlotPlayer> s_instance;

    int m_winCoins = 0;
    int m_level = 0;
    float m_levelProgress = 0.0f;
};

} // namespace slotkit
