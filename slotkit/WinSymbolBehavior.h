#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"
#include "slotkit/TweenSeq.h"

#include <QString>
#include <QVector3D>

namespace engine {
class GameObject;
class Image;
} // namespace engine

namespace slotkit {

class SlotController;
class SlotSymbol;

// A win effect on a tile: made from a template (chosen by winTag) as the tile's child, it plays when it
// first runs and is cancelled when it is destroyed.
class WinSymbolBehavior : public engine::Cloneable<WinSymbolBehavior> {
public:
    static inline int AddSortingOrder = 0;
    // 1 .. 100, then 0.
    static int GetNextAddSortingOrder();

    QString winTag;
    engine::Ref<SlotSymbol> Symbol;
    engine::Ref<SlotController> Slot;

    virtual void PlayWin() {}
    virtual void Cancel() {}

protected:
    void declareFields(engine::FieldList& fields) override;
    void start() override;
    void onDestroy() override;
};

// Blinks its own picture count times (alpha 1 to 0 and back, 0.25 s each way).
class WinSpriteBlinkBehavior : public engine::Cloneable<WinSpriteBlinkBehavior, WinSymbolBehavior> {
public:
    int count = 3;
    void PlayWin() override;
    void Cancel() override;

private:
    TweenSeq m_tweenSeq;
};

// Pulses the tile's scale count times (to 1.1 and back, 0.15 s each way), then restores it.
class WinSpriteScaleBehavior : public engine::Cloneable<WinSpriteScaleBehavior, WinSymbolBehavior> {
public:
    int count = 3;
    void PlayWin() override;
    void Cancel() override;

private:
    TweenSeq m_tweenSeq;
    QVector3D m_localScale{1, 1, 1};
};

// Hides the tile's picture while the template's own animation plays over it.
class WinSpriteSeqAnimBehavior : public engine::Cloneable<WinSpriteSeqAnimBehavior, WinSymbolBehavior> {
public:
    bool hideSymbol = true;
    void PlayWin() override;
    void Cancel() override;
};

// A copy of the tile's picture jumps to the slot's top jump target and falls to its bottom one, shrinking
// away.
class WinJumpBehavior : public engine::Cloneable<WinJumpBehavior, WinSymbolBehavior> {
public:
    void PlayWin() override;
    void Cancel() override;

private:
    engine::Ref<engine::GameObject> m_tweenClone;
    TweenSeq m_tweenSeq;
};

} // namespace slotkit
