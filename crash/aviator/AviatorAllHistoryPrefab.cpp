/*
 * Fills one history row from a server record and tolerates absent parts: a missing label, image or
 * picture leaves that part of the row as it was. The coin, and the avatar of an all-bets row, are
 * picked anew on each setText call, so filling the same row twice can change its pictures.
 */
#include "crash/aviator/AviatorAllHistoryPrefab.h"

#include "account/SpriteManager.h"
#include "core/ui/CommonUtil.h"
#include "engine/platform/RandomSource.h"
#include "engine/scene/FieldList.h"

namespace crash {

namespace {

// The pointer leads into the caller's vector and holds only while that vector is unchanged; an
// empty vector gives null, which callers test before use.
const engine::Sprite* anyOf(const std::vector<engine::Sprite>& sprites) {
    if (sprites.empty())
        return nullptr;
    return &sprites[std::size_t(engine::RandomSource::shared().range(0, int(sprites.size())))];
}

} // namespace

void AviatorAllHistoryPrefab::declareFields(engine::FieldList& fields) {
    engine::Component::declareFields(fields);
    fields.ref("name", name);
    fields.ref("amount", amount);
    fields.ref("winningAmount", winningAmount);
    fields.ref("avatar", avatar);
    fields.ref("coin", coin);
}

void AviatorAllHistoryPrefab::setText(const AviatorgamehistorGameData& row,
                                      const std::vector<engine::Sprite>& coins, bool isAll) {
    if (name)
        name->setText(row.name);
    if (amount)
        amount->setText(core::CommonUtil::money(row.amount));
    if (winningAmount)
        winningAmount->setText(core::CommonUtil::money(row.winning_amount));
    if (const engine::Sprite* picture = anyOf(coins); picture && coin)
        coin->setSprite(*picture);
    auto* pictures = account::SpriteManager::instance();
    if (!avatar || !pictures)
        return;
    if (!isAll)
        avatar->setSprite(pictures->profile_image);
    else if (const engine::Sprite* picture = anyOf(pictures->avatar))
        avatar->setSprite(*picture);
}

} // namespace crash
