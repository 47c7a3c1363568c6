#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"
#include "slotkit/EaseAnim.h"
#include "slotkit/SlotIcon.h"
#include "slotkit/TweenSeq.h"

#include <functional>
#include <vector>

namespace engine {
class GameObject;
}

namespace slotkit {

class RayCaster;
class SlotSymbol;

// One reel: a ring of picture tiles on a cylinder that shows its symbol strip (symbOrder) through a window
// of rows, one row marker each. A spin turns the cylinder so that a chosen strip position lands in the
// bottom window row; the rows above show the following strip entries. The strip is fed onto the tiles as
// they come up above the window, so a strip of any length passes the window in order.
//
// Heights are in the reel's local units, y up; the cylinder's axis lies behind the window at the radius that
// fits tileCount tiles of tileSizeY + gapY.
class SlotGroupBehavior : public engine::Cloneable<SlotGroupBehavior> {
public:
    std::vector<int> symbOrder;
    // The window rows, bottom first; the last is the base row.
    std::vector<engine::Ref<RayCaster>> rayCasters;
    float addRotateTime = 0.0f;
    float spinStartDelay = 0.0f;
    int spinStartRandomize = 0;
    int spinSpeedMultiplier = 1;
    bool randomStartPosition = false;
    float tileSizeY = 3.13f;
    float gapY = 0.35f;
    bool simulate = false;
    int simPos = 0;

    // Builds the ring once: tile i holds strip position i.
    void CreateSlotCylinder(const std::vector<SlotIcon>& sprites, int tileCount,
                            const engine::GameObject* tileTemplate);
    // One spin to nextOrderPosition (-1: turn whole strips until one is set); rotCallBack runs once the
    // reel has stopped.
    void NextRotateCylinderEase(EaseAnim mainRotType, EaseAnim inRotType, EaseAnim outRotType,
                                float mainRotTime, float mainRotateTimeRandomize, float inRotTime,
                                float outRotTime, float inRotAngle, float outRotAngle, int nextOrderPosition,
                                std::function<void()> rotCallBack);
    void CancelRotation();
    // Every tile takes what the strip now holds at the position it was fed: those out of the window always,
    // those in it too while the reel turns. A strip rewritten before or during a spin so shows where the
    // reel stops.
    void refreshFedTiles();

    std::vector<float> GetReelSymbHitPropabilities(int symbolCount) const;
    bool HasSymbolInAnyRayCaster(int symbID, std::vector<SlotSymbol*>& found) const;
    int GetRaycasterIndex(const RayCaster* marker) const;
    // The tile facing the window at that height, or null.
    SlotSymbol* symbolAt(float localY) const;
    // The height of window row `row` (0 the bottom) of `rows` on a ring of tileCount tiles: where its
    // marker goes.
    float windowRowHeight(int row, int rows, int tileCount) const;
    // The angle a spin turns to reach strip position p: never zero, a full strip at the position shown.
    float GetAngleToNextSymb(int p) const;

    int CurrOrderPosition = 0;
    int NextOrderPosition = 0;
    int topSector = 0;
    int windowSize() const { return int(rayCasters.size()); }
    int tileCount() const { return m_tileCount; }
    float anglePerTileDeg() const { return m_anglePerTileDeg; }
    float radius() const { return m_radius; }
    // The cylinder's turn so far, in degrees (negative: the tiles have moved down).
    float angle() const { return m_angle; }
    bool rotating() const { return m_rotating; }
    const std::vector<engine::Ref<SlotSymbol>>& slotSymbols() const { return m_slotSymbols; }

protected:
    void declareFields(engine::FieldList& fields) override;
    void onDisable() override;
    void onDestroy() override;

private:
    int GetNextSymb();
    void WrapSymbolTape(float dA);
    void turn(float degrees);
    void layoutTiles();
    void feedTile(int tile);
    void showStripEntry(int tile, int position);
    void RecurRotation(float rotTime, std::function<void()> callback);

    engine::Ref<engine::GameObject> m_tilesGroup;
    std::vector<engine::Ref<SlotSymbol>> m_slotSymbols;
    std::vector<SlotIcon> m_sprites;
    // Per tile: the feed count it was given its symbol at, -1 before.
    std::vector<int> m_tileFeed;
    TweenSeq m_tS;
    int m_tileCount = 0;
    float m_anglePerTileDeg = 0.0f;
    float m_initialAngle = 0.0f;
    float m_radius = 0.0f;
    float m_angle = 0.0f;
    int m_lastChanged = -1;
    int m_tempSectors = 0;
    int m_next = 0;
    bool m_rotating = false;
};

} // namespace slotkit
