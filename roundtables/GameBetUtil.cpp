/*
 * Keeps the chip buttons, selection and glow of a rack in step with the balance, checks stake
 * texts, and animates chips on the table. The rack's currentGlow is the shared state of the glow
 * methods, with -1 for none lit. Chip flights are chains of tweens: every step starts the next
 * from its completion callback, and the end-of-round gathering shares its counters and flags
 * between the chips through shared pointers.
 */
#include "roundtables/GameBetUtil.h"

#include "core/audio/AudioManager.h"
#include "engine/platform/RandomSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "roundtables/ChipLanding.h"
#include "roundtables/ChipRack.h"
#include "roundtables/Log.h"

#include <algorithm>
#include <climits>
#include <memory>

namespace roundtables {

namespace {

void playMultipleCoins() {
    if (auto* audio = core::AudioManager::instance())
        audio->playMultipleCoinDrop();
}

// Lights a glow without the toggle of onButtonClickParticle. A glow already playing is left alone,
// since passing it on would put it out at every balance update.
void lightGlow(int index, ChipRack& rack) {
    if (index == rack.currentGlow && index >= 0 && index < int(rack.glows.size()) && rack.glows[index] &&
        rack.glows[index]->isPlaying())
        return;
    GameBetUtil::onButtonClickParticle(index, rack);
}

} // namespace

// The wallet text is parsed before gameStart is looked at, so an unreadable balance leaves the
// buttons as they were even between rounds. Otherwise the buttons are set first, and the selection
// moves only if its own chip became too dear.
void GameBetUtil::updateButtonInteractability(const QString& walletAmount, ChipRack& rack, bool gameStart) {
    const std::optional<engine::Money> stored = engine::Money::parse(walletAmount);
    if (!stored) {
        qCWarning(lcRoundtables) << "Invalid wallet amount.";
        return;
    }
    if (!gameStart) {
        disableAllButtons(rack);
        return;
    }
    const engine::Money balance = *stored;
    bool selectionLost = false;
    for (int i = 0; i < int(rack.buttons.size()); ++i) {
        const std::optional<engine::Money> value = rack.value(i);
        if (!value)
            continue;
        // A chip equal to the balance still counts as affordable. With chips 10, 50 and 100 and a
        // balance of 60, the 100 goes dark, and if it was selected the selection drops to 50.
        const bool affordable = *value <= balance;
        rack.buttons[i]->setInteractable(affordable);
        if (!affordable && i == rack.selected)
            selectionLost = true;
    }
    if (selectionLost) {
        // Clearing the glows also resets currentGlow, so lightGlow below starts the new chip's
        // glow from a clean state.
        stopAllParticles(rack);
        const int last = findLastInteractableButton(balance, rack);
        rack.select(last >= 0 ? last : 0);
        // Nothing is affordable, for example a balance of 5 with a lowest chip of 10. The first
        // chip stays selected and enabled, but the stake becomes zero and no glow is lit.
        if (last < 0) {
            rack.betAmount = QStringLiteral("0");
            if (!rack.buttons.empty() && rack.buttons[0])
                rack.buttons[0]->setInteractable(true);
            return;
        }
    } else {
        rack.select(rack.selected);
    }
    lightGlow(rack.selected, rack);
    if (rack.selected == 0 && balance < rack.value(0).value_or(engine::Money()))
        rack.betAmount = QStringLiteral("0");
}

// The selection and the stake text stay as they are; only the buttons and glows change.
void GameBetUtil::disableAllButtons(ChipRack& rack) {
    for (const engine::Ref<engine::Button>& button : rack.buttons)
        if (button)
            button->setInteractable(false);
    stopAllParticles(rack);
}

// Scans by position, not by value, so the result is the highest affordable chip when the rack is
// in ascending order: 120 against 10, 50, 100, 500, 1000 gives index 2.
int GameBetUtil::findLastInteractableButton(const engine::Money& walletAmount, const ChipRack& rack) {
    for (int i = int(rack.buttons.size()) - 1; i >= 0; --i) {
        const std::optional<engine::Money> value = rack.value(i);
        if (value && *value <= walletAmount)
            return i;
    }
    return -1;
}

void GameBetUtil::stopAllParticles(ChipRack& rack) {
    for (const engine::Ref<engine::ParticleSystem>& glow : rack.glows)
        if (glow)
            glow->stop(true);
    // Without this reset the rack would still name a stopped glow as the lit one.
    rack.currentGlow = -1;
}

// At most one glow is tracked as lit: the previous one is stopped before the new one plays. An
// index without a glow returns early and leaves the present one burning.
void GameBetUtil::onButtonClickParticle(int index, ChipRack& rack) {
    qCDebug(lcRoundtables) << "Particle num " << index;
    if (index < 0 || index >= int(rack.glows.size()) || !rack.glows[index])
        return;
    engine::ParticleSystem* glow = rack.glows[index].get();
    if (index == rack.currentGlow && glow->isPlaying()) {
        glow->stop(true);
        rack.currentGlow = -1;
        return;
    }
    if (rack.currentGlow >= 0 && rack.currentGlow < int(rack.glows.size()) && rack.glows[rack.currentGlow])
        rack.glows[rack.currentGlow]->stop(true);
    glow->play();
    rack.currentGlow = index;
}

// Characters other than 0 to 9 are skipped, signs and decimal points included: "1,250" gives 1250,
// and "12.50" gives 1250 as well.
int GameBetUtil::getIntegerFromString(const QString& input) {
    long long value = 0;
    bool any = false;
    for (const QChar c : input) {
        if (c < u'0' || c > u'9')
            continue;
        any = true;
        value = value * 10 + (c.unicode() - u'0');
        // Checked after every digit, so value never exceeds INT_MAX before the next multiplication
        // and cannot overflow long long.
        if (value > INT_MAX)
            return INT_MAX;
    }
    return any ? int(value) : 0;
}

// Text that does not parse whole is refused, so "10.5" and "1,000" fail, as do "0" and negative
// numbers.
bool GameBetUtil::isStake(const QString& amount) {
    bool ok = false;
    const qint64 value = amount.toLongLong(&ok);
    return ok && value >= 1;
}

QVector3D GameBetUtil::getRandomPositionInCollider(const engine::RectTransform* area, float chipRadius) {
    if (!area)
        return {};
    engine::RandomSource& random = engine::RandomSource::shared();
    const auto pointIn = [&random](const QRectF& part) {
        return QVector3D(random.range(float(part.left()), float(part.right())),
                         random.range(float(part.top()), float(part.bottom())), 0.0f);
    };
    const std::vector<QRectF> parts = ChipLanding::freeParts(area, chipRadius);
    qreal total = 0;
    for (const QRectF& part : parts)
        total += part.width() * part.height();
    if (total <= 0)
        return parts.empty() ? pointIn(area->rect()) : pointIn(parts.front());
    // Each part as likely as its size, so chips spread evenly over the free room.
    qreal pick = random.range(0.0f, float(total));
    for (const QRectF& part : parts) {
        // Walks the parts until the pick is used up. With areas 300 and 100, a pick of 350 leaves
        // 50 after the first part and falls in the second; picks up to 300 stay in the first.
        pick -= part.width() * part.height();
        if (pick <= 0)
            return pointIn(part);
    }
    // Reached when rounding leaves a small remainder after the last part.
    return pointIn(parts.back());
}

void GameBetUtil::flyChipOnto(engine::GameObject* chip, engine::RectTransform* area, float placedScale,
                              float lyingScale) {
    if (!chip || !area)
        return;
    chip->setParent(area->gameObject());
    // Under the area's labels, which stay readable over the stack.
    chip->setAsFirstSibling();
    chip->transform()->setLocalScale(QVector3D(1, 1, 1) * placedScale);
    engine::Transform* transform = chip->transform();
    // The larger of the two scales sets the radius, so the chosen point has room for the chip both
    // in flight and at rest.
    const float radius = ChipLanding::radiusOf(chip->rectTransform(), std::max(placedScale, lyingScale));
    engine::Tweens::localMove(transform, getRandomPositionInCollider(area, radius), 0.8f)
        .onComplete([transform, lyingScale] { engine::Tweens::scale(transform, lyingScale, 0.2f); });
}

// The index moves on while the list closes up behind it, and the limit is taken from the shrinking
// size. Nine chips lose the first, third and fifth, leaving six; two leave one.
void GameBetUtil::thinChips(std::vector<engine::Ref<engine::GameObject>>& chips) {
    for (std::size_t i = 0; i < chips.size() / 2; ++i) {
        if (chips[i])
            engine::Object::destroy(chips[i].get());
        chips.erase(chips.begin() + std::ptrdiff_t(i));
    }
}

// The gathering moves into shared ownership because the callbacks run after this call has
// returned. The lambdas are defined in reverse order of flight: a chip runs toArea, then toSeat,
// then arrive.
void GameBetUtil::moveAllCoinsIntoTop(Gathering gathering) {
    thinChips(gathering.chips);
    auto shared = std::make_shared<Gathering>(std::move(gathering));
    auto toPlayer = std::make_shared<int>(0);
    auto firstLeft = std::make_shared<bool>(false);
    auto firstLanded = std::make_shared<bool>(false);
    auto inFlight = std::make_shared<int>(0);
    for (const engine::Ref<engine::GameObject>& held : shared->chips) {
        engine::GameObject* chip = held.get();
        if (!chip || !shared->firstMovePosition || !shared->winningArea)
            continue;
        // The chip becomes a child of its target, so flying to local zero brings it to that
        // target's origin.
        chip->setParent(shared->firstMovePosition.get());
        const engine::Ref<engine::GameObject> ref(chip);
        ++*inFlight;
        auto arrive = [shared, ref, inFlight] {
            if (ref && shared->onChipArrived)
                shared->onChipArrived(ref.get());
            if (ref)
                engine::Object::destroy(ref.get());
            // The last chip to arrive brings the count to zero and reports the end of the
            // gathering.
            if (--*inFlight == 0 && shared->onAllArrived)
                shared->onAllArrived();
        };
        auto toSeat = [shared, ref, toPlayer, arrive] {
            if (!ref)
                return;
            // Decided per chip as it lands, with playerWon asked last. If the player has won
            // before the first landing, 14 chips split into 10 for the player and 4 for random
            // seats.
            const bool toUser = shared->playerStaked && shared->userChipPoint && *toPlayer < 10 &&
                                shared->playerWon && shared->playerWon();
            engine::GameObject* seat = nullptr;
            if (toUser) {
                ++*toPlayer;
                seat = shared->userChipPoint.get();
                playMultipleCoins();
            } else if (!shared->seatChipPoints.empty()) {
                const int pick = engine::RandomSource::shared().range(0, int(shared->seatChipPoints.size()));
                seat = shared->seatChipPoints[pick].get();
            }
            // With no seat to fly to, the chip counts as arrived where it lies, so the count still
            // reaches zero.
            if (!seat) {
                arrive();
                return;
            }
            ref->setParent(seat);
            engine::Tweens::localMove(ref->transform(), QVector3D(), 0.7f).onComplete(arrive);
        };
        auto toArea = [shared, ref, firstLeft, firstLanded, toSeat] {
            if (!ref || !shared->winningArea)
                return;
            // Parented before the flight, because the random target is in the area's local
            // coordinates.
            ref->setParent(shared->winningArea->gameObject());
            ref->setAsFirstSibling();
            if (!*firstLeft) {
                *firstLeft = true;
                playMultipleCoins();
            }
            engine::Tweens::localMove(
                ref->transform(),
                getRandomPositionInCollider(
                    shared->winningArea.get(),
                    ChipLanding::radiusOf(ref->rectTransform(), ref->transform()->localScale().x())),
                0.6f)
                .onComplete([firstLanded, toSeat] {
                    if (!*firstLanded) {
                        *firstLanded = true;
                        playMultipleCoins();
                    }
                    toSeat();
                });
        };
        engine::Tweens::localMove(chip->transform(), QVector3D(), 0.6f).onComplete(toArea);
    }
    // No chip took off, because the list was empty or a target was missing, so no landing will
    // make this call.
    if (*inFlight == 0 && shared->onAllArrived)
        shared->onAllArrived();
}

} // namespace roundtables
