#pragma once

#include "ludo/LudoRecords.h"

#include <vector>

namespace ludo {

class LudoPreferences;

// An avatar on sale: free, or bought once for its price in Ludo coins.
struct AvatarOffer {
    bool isFree = false;
    int price = 0;
};

// The avatars the player may pick, over the stored "AvatarDetails" (owned avatars), "avtarNo" (the
// chosen one) and "Totalchips" (the coins that pay). Unreadable stored details count as nothing owned.
class AvatarShelf {
public:
    enum class Choice { Selected, Bought, NotEnoughCoins, NoSuchAvatar };

    AvatarShelf() = default;
    explicit AvatarShelf(std::vector<AvatarOffer> offers) : m_offers(std::move(offers)) {}

    int count() const { return int(m_offers.size()); }
    const AvatarOffer& offer(int no) const { return m_offers[std::size_t(no)]; }
    // Bought, or a free one chosen once.
    bool owned(const LudoPreferences& preferences, int no) const;
    int selected(const LudoPreferences& preferences) const;
    // Selects an owned or free avatar; buys any other when the coins cover its price, else takes nothing.
    Choice choose(LudoPreferences& preferences, int no) const;

private:
    std::vector<AvatarOffer> m_offers;
};

} // namespace ludo
