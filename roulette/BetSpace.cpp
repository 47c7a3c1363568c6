/*
 * Keeps the stake of one table space and draws its chips. BetSpace holds the exact total and the
 * betnum flag, while ChipStack holds the chips and slides them away after a win. The first bet
 * puts down a chip and sets betnum to 1; later bets only raise the total, which is written on the
 * top chip. A change of total_bet is followed by showStake, because the stack and the label show
 * copies of it.
 */
#include "roulette/BetSpace.h"

#include "core/ui/CommonUtil.h"
#include "engine/render/ScreenProjection.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include <QPainter>

#include <algorithm>

namespace roulette {

namespace {

constexpr float ChipRadius = 0.3f, ChipHeight = 0.06f;

// Values outside the listed ones are to be expected, since ApplyPreviousBet puts a whole earlier
// stake on one chip; they share the last colour.
QColor chipColor(int value) {
    switch (value) {
    case 1:
        return QColor(0xF2, 0xF2, 0xF2);
    case 5:
        return QColor(0xC0, 0x1F, 0x1F);
    case 10:
        return QColor(0x3A, 0x6E, 0xA5);
    case 50:
        return QColor(0x5B, 0x8C, 0x5A);
    case 100:
        return QColor(0x1A, 0x1A, 0x1A);
    case 500:
        return QColor(0x8C, 0x5A, 0x8C);
    }
    return QColor(0xE0, 0x9A, 0x1F);
}

} // namespace

int ChipStack::add(int value) {
    // Negative means no collection is running. Without this, a slide in progress would end by
    // clearing the new chip as well.
    m_collecting = -1.0f;
    m_chips.push_back({m_nextId, value});
    // Ids keep counting up across clear, so a late removal cannot hit a newer chip by mistake.
    return m_nextId++;
}

// False means the chip is already gone, for instance through clear.
bool ChipStack::remove(int chipId) {
    const auto chip =
        std::find_if(m_chips.begin(), m_chips.end(), [chipId](const Chip& c) { return c.id == chipId; });
    if (chip == m_chips.end())
        return false;
    m_chips.erase(chip);
    return true;
}

int ChipStack::clear() {
    // Summed before the chips go, as it is the return value.
    const int old = value();
    m_chips.clear();
    m_collecting = -1.0f;
    // Undoes the offset of the slide, so that the next chips lie on the space again.
    transform()->setLocalPosition(QVector3D());
    return old;
}

void ChipStack::collectChips() {
    // Zero starts the clock; update does the moving and, at the end, the clearing.
    m_collecting = 0.0f;
}

int ChipStack::value() const {
    int sum = 0;
    for (const Chip& chip : m_chips)
        sum += chip.value;
    return sum;
}

void ChipStack::update() {
    if (m_collecting < 0.0f)
        return;
    m_collecting += engine::Time::deltaTime();
    // t stays 0 during CollectDelay, then grows to 1 over CollectSeconds. Squaring it makes the
    // slide speed up: halfway the offset is -1.5, at the end -6.
    const float t = std::clamp((m_collecting - CollectDelay) / CollectSeconds, 0.0f, 1.0f);
    // Towards the player's side of the table, off the cloth.
    transform()->setLocalPosition(QVector3D(0.0f, -6.0f * t * t, 0.0f));
    if (t >= 1.0f)
        clear();
}

void ChipStack::render(QPainter& painter, const engine::ScreenProjection& projection) {
    if (m_chips.empty())
        return;
    const QVector3D base = transform()->position();
    const float pixels = projection.pixelsPerUnit(base);
    // Drawn from the bottom up, so that higher chips cover lower ones.
    for (std::size_t i = 0; i < m_chips.size(); ++i) {
        // The cloth faces the camera along -z: a chip higher up the stack sits nearer it.
        const QVector3D at = base - QVector3D(0.0f, 0.0f, ChipHeight * float(i));
        bool visible = false;
        const QPointF centre = projection.toScreen(at, &visible);
        if (!visible)
            continue;
        const QPointF top = projection.toScreen(at - QVector3D(0.0f, 0.0f, ChipHeight));
        // The flattened ellipse suggests a tilted view: at 100 pixels per unit rx is 30 and ry
        // 16.5.
        const double rx = ChipRadius * pixels, ry = rx * 0.55;
        const QColor color = chipColor(m_chips[i].value);
        painter.setPen(QPen(color.darker(160), 1.0));
        // The darker ellipse underneath serves as the chip's edge, the lighter one above as its
        // face.
        painter.setBrush(color.darker(130));
        painter.drawEllipse(centre, rx, ry);
        painter.setBrush(color);
        painter.drawEllipse(top, rx, ry);
        painter.setPen(QPen(Qt::white, 1.5, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(top, rx * 0.7, ry * 0.7);
        // Only the top chip carries a figure, and it is the stake of the space, not the chip's own
        // value.
        if (i + 1 == m_chips.size() && stake.isPositive()) {
            // Dark figures on a light chip, light ones on the others.
            painter.setPen(color.lightness() > 160 ? QColor(0x1A, 0x1A, 0x1A) : QColor(Qt::white));
            painter.drawText(QRectF(top.x() - rx, top.y() - ry, 2 * rx, 2 * ry), Qt::AlignCenter,
                             core::CommonUtil::money(stake));
        }
    }
}

void ChipStack::declareFields(engine::FieldList& fields) {
    fields.value("value", [this] { return value(); });
    fields.value("chips", [this] { return int(m_chips.size()); });
}

// Returns the id of a newly laid chip, to be handed to RefuseBet if the bet is turned down; 0
// means no chip was added.
int BetSpace::ApplyBet(int value) {
    if (betnum == 1) {
        total_bet += engine::Money::fromWhole(value);
        showStake();
        return 0;
    }
    if (!BetsEnabled || value <= 0 || !stack)
        return 0;
    const int chip = stack->add(value);
    total_bet += engine::Money::fromWhole(value);
    betnum = 1;
    showStake();
    return chip;
}

int BetSpace::ApplyPreviousBet(engine::Money amount) {
    if (!amount.isPositive() || !stack)
        return 0;
    if (betnum == 1) {
        total_bet += amount;
        showStake();
        return 0;
    }
    // The chip takes the whole part while the total keeps the exact amount: 12.50 lays a chip of
    // 12.
    const int chip = stack->add(int(amount.units() / engine::Money::unitsPerWhole));
    total_bet += amount;
    betnum = 1;
    showStake();
    return chip;
}

// With chipId 0 only the stake goes back: after bets of 10 and 20, refusing the 20 leaves the chip
// and a total of 10.
void BetSpace::RefuseBet(int chipId, int value) {
    if (chipId != 0 && stack)
        stack->remove(chipId);
    total_bet = std::max(engine::Money(), total_bet - engine::Money::fromWhole(value));
    // With no chip left the space counts as unused, so the next bet lays a chip again.
    if (stack && stack->chips().empty()) {
        betnum = 0;
        total_bet = engine::Money();
    }
    showStake();
}

// Lowers the total alone; chips and betnum stay as they are.
void BetSpace::RefuseStake(int value) {
    total_bet = std::max(engine::Money(), total_bet - engine::Money::fromWhole(value));
    showStake();
}

void BetSpace::RemoveBet(engine::Money value) {
    total_bet = std::max(engine::Money(), total_bet - value);
    // The chips stay while some stake remains: taking 20 from 30 keeps them, taking the last 10
    // clears them.
    if (!total_bet.isPositive()) {
        if (stack)
            stack->clear();
        betnum = 0;
    }
    showStake();
}

engine::Money BetSpace::ResolveBet(int result) {
    total_bet = engine::Money();
    showStake();
    const int covered = int(winningNumbers.size());
    // This check also protects the division below from a zero divisor.
    if (covered == 0 || !stack)
        return {};
    const int multiplier = numLenght / covered;
    // Losing chips vanish at once, whereas winning ones stay for the collect slide.
    if (std::find(winningNumbers.begin(), winningNumbers.end(), result) == winningNumbers.end()) {
        stack->clear();
        return {};
    }
    // Assigned rather than only set, so a win on another bet type switches an earlier highlight
    // off.
    highlighted = betType == BetType::Straight;
    const engine::Money win = engine::Money::fromWhole(stack->value()) * multiplier;
    if (win.isPositive())
        stack->collectChips();
    return win;
}

void BetSpace::Clear() {
    if (stack)
        stack->clear();
    betnum = 0;
    total_bet = engine::Money();
    showStake();
}

void BetSpace::showStake() {
    if (stack)
        stack->stake = total_bet;
    // A zero stake empties the label instead of showing a zero amount.
    if (text_for_bet)
        text_for_bet->setText(total_bet.isPositive() ? core::CommonUtil::money(total_bet) : QString());
}

void BetSpace::declareFields(engine::FieldList& fields) {
    fields.ref("stack", stack);
    fields.ref("text_for_bet", text_for_bet);
    fields.value("betnum", betnum);
    fields.value("total_bet", [this] { return total_bet.toText(); });
}

} // namespace roulette
