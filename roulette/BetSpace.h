#pragma once

#include "engine/format/Money.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

#include <QSizeF>

#include <vector>

namespace roulette {

enum class BetType {
    Straight,
    Split,
    Corner,
    Street,
    DoubleStreet,
    Row,
    Dozen,
    Low,
    High,
    Even,
    Odd,
    Red,
    Black
};

// The chips lying on one space, drawn as stacked cylinders from the bottom up. Each chip has its own id so
// the request that laid it can take it back.
class ChipStack : public engine::Cloneable<ChipStack, engine::Renderer> {
public:
    static constexpr int CHIP_VALUES[] = {1, 5, 10, 50, 100, 500};
    // Where the collected chips of a winning space go, from the space.
    static constexpr float CollectSeconds = 1.0f, CollectDelay = 1.5f;

    struct Chip {
        int id = 0;
        int value = 0;
    };

    // Lays one chip of that value; its id.
    int add(int value);
    // Takes back the chip of that id; false when it is no longer there.
    bool remove(int chipId);
    // Takes every chip away; the old value.
    int clear();
    // Moves the chips off the table, then clears them.
    void collectChips();

    int value() const;
    const std::vector<Chip>& chips() const { return m_chips; }
    // The space's stake, written on the top chip.
    engine::Money stake;

    void render(QPainter& painter, const engine::ScreenProjection& projection) override;

protected:
    void declareFields(engine::FieldList& fields) override;
    void update() override;

private:
    std::vector<Chip> m_chips;
    int m_nextId = 1;
    float m_collecting = -1.0f;
};

// One space of the cloth: a named rectangle a ray can hit (its BoxCollider), the numbers it covers, its
// chips and the stake shown on it. A space takes one chip a round; later bets only raise its stake.
class BetSpace : public engine::Cloneable<BetSpace> {
public:
    // The wheel's payout: 38 until a wheel starts.
    static inline int numLenght = 38;
    static inline bool BetsEnabled = true;

    BetType betType = BetType::Straight;
    std::vector<int> winningNumbers;
    QSizeF size{1.0, 1.0};
    engine::Ref<ChipStack> stack;
    engine::Ref<engine::Text> text_for_bet;
    int betnum = 0;
    engine::Money total_bet;
    bool highlighted = false;

    // Puts a bet of a chip's value on the space: a chip on the first bet of the round, a higher stake on
    // later ones. The id of the chip laid (0 when none was).
    int ApplyBet(int value);
    // A repeated earlier bet: one chip, of the stake's whole part, on the space's first bet of the round;
    // a later one only raises the stake.
    int ApplyPreviousBet(engine::Money amount);
    // Undoes one bet that the server did not book: its chip (if it laid one) and its stake.
    void RefuseBet(int chipId, int value);
    // A bet the server turned down with a chip left lying: the stake goes, the chip stays.
    void RefuseStake(int value);
    // Takes one booked bet off the space: its stake, and the chip when the space holds no stake after it.
    void RemoveBet(engine::Money value);
    // The local estimate of the win on result (numLenght over the numbers covered, times the chips); clears
    // a losing space and collects a winning one.
    engine::Money ResolveBet(int result);
    void Clear();
    void NewRound() { betnum = 0; }

protected:
    void declareFields(engine::FieldList& fields) override;

private:
    void showStake();
};

} // namespace roulette
