/*
 * Spins one reel by turning a ring of tiles and rewriting them from the symbol strip as they near
 * the window. CreateSlotCylinder must run first, since it sets the tile count, angle step and feed
 * counters that a spin divides by and indexes with. NextRotateCylinderEase queues the tweens of a
 * spin; their updates go through turn() to layoutTiles() for placement and through
 * WrapSymbolTape() to feedTile() for new symbols. topSector, m_tempSectors and m_lastChanged
 * together remember how far the feeding has got.
 */
#include "slotkit/SlotGroupBehavior.h"

#include "engine/platform/RandomSource.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "slotkit/Log.h"
#include "slotkit/RayCaster.h"
#include "slotkit/SimpleTween.h"
#include "slotkit/SlotSymbol.h"

#include <QtMath>

#include <algorithm>
#include <cmath>
#include <memory>

namespace slotkit {

namespace {

constexpr float DegToRad = 0.0174532924f;

// Rounds halves to even, as the reel's sector counts do.
int roundEven(float value) {
    return int(std::nearbyint(value));
}

// Spread is a fraction of the value: 2 s with 0.2 gives something between 1.6 and 2.4 s.
float randomAround(float value, float spread) {
    return engine::RandomSource::shared().range(value * (1.0f - spread), value * (1.0f + spread));
}

} // namespace

void SlotGroupBehavior::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.refs("rayCasters", rayCasters);
    fields.ref("TilesGroup", m_tilesGroup);
    fields.refs("slotSymbols", m_slotSymbols);
    fields.value("CurrOrderPosition", CurrOrderPosition);
    fields.value("NextOrderPosition", NextOrderPosition);
    fields.value("rotating", m_rotating);
    fields.value("symbOrder", [this] {
        QStringList ids;
        for (int id : symbOrder)
            ids << QString::number(id);
        return ids;
    });
}

void SlotGroupBehavior::CreateSlotCylinder(const std::vector<SlotIcon>& sprites, int tileCount,
                                           const engine::GameObject* tileTemplate) {
    CurrOrderPosition = 0;
    m_sprites = sprites;
    // At least one tile, because the angle step and each modulo below divide by this count.
    m_tileCount = std::max(tileCount, 1);
    m_slotSymbols.clear();
    m_tileFeed.assign(std::max(tileCount, 1), -1);
    if (m_tilesGroup)
        engine::Object::destroy(m_tilesGroup.get());
    engine::GameObject* group =
        engine::GameObject::create(QStringLiteral("Reel(") + gameObject()->name() + QStringLiteral(")"),
                                   gameObject(), engine::GameObject::TransformKind::Rect);
    group->transform()->setLocalScale(QVector3D(1, 1, 1));
    m_tilesGroup = group;
    m_anglePerTileDeg = 360.0f / float(m_tileCount);
    const float anglePerTileRad = m_anglePerTileDeg * DegToRad;
    topSector = windowSize() - 1;
    // Angle of tile 0, which starts in the bottom row. With 12 tiles of 30 degrees, 3 rows start
    // at -30 (rows at -30, 0, 30) and 4 rows at -15 - 30 = -45 (rows at -45, -15, 15, 45).
    // windowRowHeight repeats this formula, so change both together or the markers leave the
    // tiles.
    m_initialAngle = windowSize() % 2 == 1
                         ? -m_anglePerTileDeg
                         : -m_anglePerTileDeg / 2.0f - float(windowSize() / 2 - 1) * m_anglePerTileDeg;
    // The radius at which flat tiles of this pitch meet edge to edge: half a pitch over the
    // tangent of half the step. With 12 tiles and a pitch of 3.48 it is 1.74 / tan(15 degrees),
    // about 6.49.
    m_radius = ((tileSizeY + gapY) * 0.5f) / std::tan(anglePerTileRad * 0.5f);
    m_angle = 0.0f;
    m_next = 0;
    for (int i = 0; i < m_tileCount; ++i) {
        engine::GameObject* tile =
            tileTemplate
                ? engine::Object::instantiate(*tileTemplate, group)
                : engine::GameObject::create(QString(), group, engine::GameObject::TransformKind::Rect);
        tile->setName(QStringLiteral("SlotSymbol: %1").arg(i, 2, 10, QLatin1Char('0')));
        tile->setActive(true);
        auto* symbol = tile->getComponent<SlotSymbol>();
        if (!symbol)
            symbol = tile->addComponent<SlotSymbol>();
        m_slotSymbols.emplace_back(symbol);
    }
    // m_next is 0 here, so tile i receives strip position i, modulo the strip length if the strip
    // is shorter than the ring.
    for (int i = 0; i < m_tileCount; ++i)
        feedTile(i);
    // Feeding resumes at the tile after this one, so the first tile to be rewritten is tile 0.
    m_lastChanged = m_tileCount - 1;
    CurrOrderPosition = 0;
    if (randomStartPosition && !symbOrder.empty()) {
        NextOrderPosition = engine::RandomSource::shared().range(0, int(symbOrder.size()));
        const float a = GetAngleToNextSymb(NextOrderPosition);
        topSector = (topSector + std::abs(roundEven(a / m_anglePerTileDeg))) % m_tileCount;
        turn(-a);
        CurrOrderPosition = NextOrderPosition;
        WrapSymbolTape(-a);
    }
    layoutTiles();
}

// Returns the strip position of the next feed. m_next itself keeps counting and is not wrapped, so
// a stored count can be reduced again later with a different strip length. An empty strip yields
// 0, which showStripEntry then rejects.
int SlotGroupBehavior::GetNextSymb() {
    const int length = int(symbOrder.size());
    const int position = length > 0 ? m_next % length : 0;
    ++m_next;
    return position;
}

void SlotGroupBehavior::feedTile(int tile) {
    // Stored before GetNextSymb raises the counter, so it is the count this tile's symbol comes
    // from: count 37 on a strip of 32 means position 5.
    m_tileFeed[tile] = m_next;
    const int position = GetNextSymb();
    showStripEntry(tile, position);
}

void SlotGroupBehavior::showStripEntry(int tile, int position) {
    SlotSymbol* symbol = m_slotSymbols[tile].get();
    // Also covers the empty strip, where position 0 is already out of range; the tile then keeps
    // its picture.
    if (!symbol || position >= int(symbOrder.size()))
        return;
    const int id = symbOrder[position];
    if (id >= 0 && id < int(m_sprites.size()))
        symbol->SetIcon(m_sprites[id], id);
    else
        qCWarning(lcSlotKit) << "strip symbol" << id << "has no picture";
}

// Works from its arguments and the tile size alone, so it needs no built ring. With 3 rows, 12
// tiles and the default sizes, row 0 lies at 6.49 * sin(-30 degrees), about -3.25, row 1 at 0 and
// row 2 at about 3.25.
float SlotGroupBehavior::windowRowHeight(int row, int rows, int tileCount) const {
    const float tile = 360.0f / float(std::max(tileCount, 1));
    const float initial = rows % 2 == 1 ? -tile : -tile / 2.0f - float(rows / 2 - 1) * tile;
    const float ringRadius = ((tileSizeY + gapY) * 0.5f) / std::tan(tile * DegToRad * 0.5f);
    return ringRadius * std::sin((initial + float(row) * tile) * DegToRad);
}

float SlotGroupBehavior::GetAngleToNextSymb(int p) const {
    // The strip passes in one direction only, so a target at or behind the current position is
    // reached by going round the end: from 5 to 3 on a strip of 32, d is -2 + 32 = 30 steps, or
    // 900 degrees at 30 per tile.
    int d = p - CurrOrderPosition;
    if (d <= 0)
        d += int(symbOrder.size());
    return float(d) * m_anglePerTileDeg;
}

// Feeds strip entries to the tiles that a turn of dA, measured from the start of the current leg,
// has brought near. It looks two tiles past the top row, so a tile gets its new symbol before it
// enters the window. The sign of dA is dropped.
void SlotGroupBehavior::WrapSymbolTape(float dA) {
    if (m_tileCount == 0 || m_anglePerTileDeg == 0.0f)
        return;
    const int n = std::abs(roundEven(dA / m_anglePerTileDeg));
    bool found = false;
    // Resumes where the last call stopped, so a repeated angle feeds nothing and a long frame
    // still feeds each skipped tile in order. With 12 tiles, topSector 2 and m_lastChanged 11, a
    // turn of 7 tiles reaches i = 11 and just finds the marker; at 8 tiles, i = 12 feeds tile 0.
    for (int i = topSector + m_tempSectors; i <= topSector + n + 2; ++i) {
        m_tempSectors = i - topSector;
        const int tile = i % m_tileCount;
        if (found) {
            feedTile(tile);
            m_lastChanged = tile;
        } else if (tile == m_lastChanged) {
            found = true;
        }
    }
}

// The angle accumulates over spins without being wrapped to 360; the sine and cosine in
// layoutTiles make that unnecessary.
void SlotGroupBehavior::turn(float degrees) {
    m_angle += degrees;
    layoutTiles();
}

// Each tile sits on the cylinder at its own angle plus the cylinder's turn: its height is the radius times
// the sine, its picture squeezed by the cosine; tiles turned away from the window are not drawn.
void SlotGroupBehavior::layoutTiles() {
    for (int i = 0; i < int(m_slotSymbols.size()); ++i) {
        SlotSymbol* symbol = m_slotSymbols[i].get();
        if (!symbol)
            continue;
        const float a = (m_initialAngle + float(i) * m_anglePerTileDeg + m_angle) * DegToRad;
        const float facing = std::cos(a);
        // A cosine of 0.2 is about 78 degrees from the front. At rest with 3 rows and 30-degree
        // steps, tiles at 0, 30 and 60 degrees are drawn, and those at 90 are not.
        symbol->gameObject()->setActive(facing > 0.2f);
        if (auto* place = symbol->rectTransform())
            place->setAnchoredPosition(QVector2D(0.0f, m_radius * std::sin(a)));
        // Clamped at 0, as a negative cosine would turn the picture upside down.
        if (engine::Transform* picture = symbol->picture())
            picture->setLocalScale(QVector3D(1.0f, std::max(facing, 0.0f), 1.0f));
    }
}

SlotSymbol* SlotGroupBehavior::symbolAt(float localY) const {
    for (const engine::Ref<SlotSymbol>& symbol : m_slotSymbols) {
        // The active test matters as much as the height: a tile at 150 degrees on the far side has
        // the same height as one at 30, and only the near one is active.
        if (!symbol || !symbol->gameObject()->activeSelf())
            continue;
        const float y = symbol->rectTransform() ? symbol->rectTransform()->anchoredPosition().y() : 0.0f;
        if (std::abs(y - localY) <= tileSizeY * 0.5f)
            return symbol.get();
    }
    return nullptr;
}

// Queues three turns that add up to -x, the way to the target: up by inRotAngle, down by x plus
// both small angles, and up again by outRotAngle. With 5, 900 and 3 degrees that is +5 - 908 + 3 =
// -900. A target of -1 puts a step of whole strips before the main turn.
void SlotGroupBehavior::NextRotateCylinderEase(EaseAnim mainRotType, EaseAnim inRotType, EaseAnim outRotType,
                                               float mainRotTime, float mainRotateTimeRandomize,
                                               float inRotTime, float outRotTime, float inRotAngle,
                                               float outRotAngle, int nextOrderPosition,
                                               std::function<void()> rotCallBack) {
    inRotAngle = std::clamp(inRotAngle, 0.0f, 10.0f);
    inRotTime = std::clamp(inRotTime, 0.0f, 1.0f);
    outRotAngle = std::clamp(outRotAngle, 0.0f, 10.0f);
    outRotTime = std::clamp(outRotTime, 0.0f, 1.0f);
    spinStartDelay = std::max(spinStartDelay, 0.0f);
    NextOrderPosition = simulate ? simPos : nextOrderPosition;
    // Tiles fed before the strip last changed take its new entries while out of sight.
    refreshFedTiles();
    // spinStartRandomize is a percentage, capped at 20: 15 varies the delay by 15 percent either
    // way.
    const float startSpread = std::clamp(float(spinStartRandomize) / 100.0f, 0.0f, 0.2f);
    const float delay = randomAround(spinStartDelay, startSpread);
    m_tempSectors = 0;
    // Set after refreshFedTiles, which leaves tiles in the window alone while this is false. The
    // other way round, visible symbols would change before the reel moves.
    m_rotating = true;
    m_tS.Break();
    m_tS = TweenSeq();
    const engine::Ref<SlotGroupBehavior> self(this);
    // Each tween reports its value; the cylinder turns by the change since the last report.
    auto turner = [self](std::shared_ptr<float> last, std::function<void(float)> also) {
        // The last value sits behind a shared pointer because std::function may be copied; all
        // copies must subtract from the same value, or a turn would be applied twice.
        return [self, last, also](float value) {
            if (!self)
                return;
            self->turn(value - *last);
            *last = value;
            if (also)
                also(value);
        };
    };
    m_tS.add([self, delay, inRotAngle, inRotTime, inRotType, turner](TweenSeq::Continue next) {
        if (!self)
            return;
        SimpleTween::value(self->gameObject(), 0.0f, inRotAngle, inRotTime)
            .setDelay(delay)
            .setEase(inRotType)
            .setOnUpdate(turner(std::make_shared<float>(0.0f), {}))
            .addCompleteCallBack(next);
    });
    // RecurRotation calls next once NextOrderPosition has been set to a real position, so the main
    // turn below has a target.
    if (NextOrderPosition == -1)
        m_tS.add([self, mainRotTime](TweenSeq::Continue next) {
            if (self)
                self->RecurRotation(mainRotTime, next);
        });
    m_tS.add([self, mainRotType, mainRotTime, mainRotateTimeRandomize, inRotAngle, outRotAngle,
              turner](TweenSeq::Continue next) {
        if (!self)
            return;
        const float spread = std::clamp(mainRotateTimeRandomize, 0.0f, 0.2f);
        const float time = std::max(self->addRotateTime, 0.0f) + randomAround(mainRotTime, spread);
        const int strips = std::max(self->spinSpeedMultiplier, 0);
        // Computed when the step runs, not when it is queued, so a position set during
        // RecurRotation counts. Whole strips lengthen the way without changing the landing: 30
        // steps on a strip of 32 with multiplier 1 make 900 + 960 = 1860 degrees, or 62 tiles.
        const float x = self->GetAngleToNextSymb(self->NextOrderPosition) +
                        self->m_anglePerTileDeg * float(self->symbOrder.size()) * float(strips);
        // Feeding offsets count from topSector, so each new leg starts them at 0.
        self->m_tempSectors = 0;
        auto feed = [self, inRotAngle, x](float value) {
            // The first inRotAngle merely undoes the opening turn and the last outRotAngle
            // overshoots the target; neither may feed. Adding inRotAngle makes the value count
            // from the rest position.
            if (value < -inRotAngle && value >= -(inRotAngle + x))
                self->WrapSymbolTape(value + inRotAngle);
        };
        SimpleTween::value(self->gameObject(), 0.0f, -(x + outRotAngle + inRotAngle), time)
            .setEase(mainRotType)
            .setOnUpdate(turner(std::make_shared<float>(0.0f), feed))
            .addCompleteCallBack([self, x, next] {
                if (!self)
                    return;
                // The last update inside the range may fall short of x, so the remaining tiles are
                // fed here. Tiles already fed are not fed again, thanks to m_tempSectors.
                self->WrapSymbolTape(-x);
                // Moved after the feeding, which still counts from the old top tile. From tile 2,
                // 62 steps on a ring of 12 lead to 64 % 12 = 4.
                self->topSector =
                    (self->topSector + std::abs(roundEven(x / self->m_anglePerTileDeg))) % self->m_tileCount;
                next();
            });
    });
    m_tS.add([self, outRotType, outRotTime, outRotAngle, turner, rotCallBack](TweenSeq::Continue next) {
        if (!self)
            return;
        SimpleTween::value(self->gameObject(), 0.0f, outRotAngle, outRotTime)
            .setEase(outRotType)
            .setOnUpdate(turner(std::make_shared<float>(0.0f), {}))
            .addCompleteCallBack([self, rotCallBack, next] {
                if (!self)
                    return;
                // Position and flag are settled before rotCallBack, so the callback reads the reel
                // as stopped at its new position.
                self->CurrOrderPosition = self->NextOrderPosition;
                self->m_rotating = false;
                if (rotCallBack)
                    rotCallBack();
                next();
            });
    });
    m_tS.Start();
}

// Turns one whole strip in rotTime and repeats until NextOrderPosition is no longer -1. The target
// is checked between strips, so one set midway waits for the strip to end. After whole strips the
// bottom row is back at CurrOrderPosition, which keeps GetAngleToNextSymb right for the main turn.
void SlotGroupBehavior::RecurRotation(float rotTime, std::function<void()> callback) {
    m_tempSectors = 0;
    const float whole = m_anglePerTileDeg * float(symbOrder.size());
    const engine::Ref<SlotGroupBehavior> self(this);
    auto last = std::make_shared<float>(0.0f);
    SimpleTween::value(gameObject(), 0.0f, -whole, rotTime)
        .setOnUpdate([self, last](float value) {
            if (!self)
                return;
            self->turn(value - *last);
            *last = value;
            self->WrapSymbolTape(value);
        })
        .addCompleteCallBack([self, whole, rotTime, callback] {
            if (!self)
                return;
            self->WrapSymbolTape(-whole);
            self->m_tempSectors = 0;
            // A strip need not be a multiple of the ring: 32 steps from tile 4 on 12 tiles end at
            // 36 % 12 = 0.
            self->topSector = (int(self->symbOrder.size()) + self->topSector) % self->m_tileCount;
            if (self->NextOrderPosition == -1)
                self->RecurRotation(rotTime, callback);
            else if (callback)
                callback();
        });
}

void SlotGroupBehavior::refreshFedTiles() {
    const int length = int(symbOrder.size());
    if (length == 0)
        return;
    // Half the window height: 3 rows of 3.48 give 5.22. With 12 tiles, one at 60 degrees is active
    // at about 5.62, yet counts as out of the window.
    const float windowHalf = float(windowSize()) * (tileSizeY + gapY) / 2.0f;
    for (int tile = 0; tile < int(m_tileFeed.size()); ++tile) {
        SlotSymbol* symbol = m_slotSymbols[tile].get();
        if (m_tileFeed[tile] < 0 || !symbol)
            continue;
        const float y = symbol->rectTransform() ? symbol->rectTransform()->anchoredPosition().y() : 0.0f;
        const bool shown = symbol->gameObject()->activeSelf() && std::abs(y) < windowHalf;
        if (!shown || m_rotating)
            showStripEntry(tile, m_tileFeed[tile] % length);
    }
}

// The angle and the order positions stay as they are, so the cylinder remains where the cancel
// caught it.
void SlotGroupBehavior::CancelRotation() {
    SimpleTween::forceCancel(gameObject());
    m_tS.Break();
    m_rotating = false;
}

void SlotGroupBehavior::onDisable() {
    CancelRotation();
}

void SlotGroupBehavior::onDestroy() {
    CancelRotation();
}

// Each id's share of the strip: 0, 1, 0, 2 gives 0.5, 0.25 and 0.25. Ids outside the range are
// left out but still count in the length, so the shares can then add up to less than 1.
std::vector<float> SlotGroupBehavior::GetReelSymbHitPropabilities(int symbolCount) const {
    std::vector<float> shares(std::max(symbolCount, 0), 0.0f);
    if (symbOrder.empty())
        return shares;
    for (int id : symbOrder)
        if (id >= 0 && id < symbolCount)
            shares[id] += 1.0f / float(symbOrder.size());
    return shares;
}

// Matches are appended to found without clearing it, so a caller can collect over several reels.
// Null markers and markers without a symbol are passed over.
bool SlotGroupBehavior::HasSymbolInAnyRayCaster(int symbID, std::vector<SlotSymbol*>& found) const {
    bool any = false;
    for (const engine::Ref<RayCaster>& marker : rayCasters) {
        SlotSymbol* symbol = marker ? marker->GetSymbol() : nullptr;
        if (symbol && symbol->IconID == symbID) {
            found.push_back(symbol);
            any = true;
        }
    }
    return any;
}

int SlotGroupBehavior::GetRaycasterIndex(const RayCaster* marker) const {
    for (int i = 0; i < int(rayCasters.size()); ++i)
        if (rayCasters[i].get() == marker)
            return i;
    return -1;
}

} // namespace slotkit
