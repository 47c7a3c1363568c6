/*
 * Plays and cancels the win effects of a tile. The base class finds the tile and the machine among
 * its parents and then calls PlayWin, which each effect overrides; destruction leads to Cancel.
 * The blink, scale and jump effects queue steps in a TweenSeq, where a step starts a tween and
 * hands over the continuation that begins the next step. Tweens outlive the call that starts them,
 * so their callbacks hold Ref copies and test them before use.
 */
#include "slotkit/WinSymbolBehavior.h"

#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "slotkit/SimpleTween.h"
#include "slotkit/SlotController.h"
#include "slotkit/SlotSymbol.h"

#include <algorithm>

namespace slotkit {

// Advances the shared counter before returning it, so the first call gives 1. At 100 the test 101
// <= 100 fails and the count restarts at 0.
int WinSymbolBehavior::GetNextAddSortingOrder() {
    AddSortingOrder = AddSortingOrder + 1 <= 100 ? AddSortingOrder + 1 : 0;
    return AddSortingOrder;
}

void WinSymbolBehavior::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("Symbol", Symbol);
    fields.ref("Slot", Slot);
    fields.value("winTag", winTag);
}

// Walks up from the parent, so the nearest match wins and a reference that is already set is kept.
// The search has to finish before PlayWin, because the effects read Symbol and Slot there.
void WinSymbolBehavior::start() {
    for (engine::GameObject* parent = gameObject()->parent(); parent; parent = parent->parent()) {
        if (!Symbol)
            Symbol = parent->getComponent<SlotSymbol>();
        if (!Slot)
            Slot = parent->getComponent<SlotController>();
    }
    PlayWin();
}

// The call is virtual and so reaches the Cancel of the actual effect.
void WinSymbolBehavior::onDestroy() {
    Cancel();
}

void WinSpriteBlinkBehavior::PlayWin() {
    auto* picture = gameObject()->getComponent<engine::Image>();
    if (!picture)
        return;
    const engine::Ref<engine::Image> image(picture);
    const QColor color = picture->color();
    // Builds one step that fades between two alphas. If the picture is gone the step returns
    // without calling next, so the steps after it do not run.
    auto fade = [image, color](float from, float to) {
        return [image, color, from, to](TweenSeq::Continue next) {
            if (!image)
                return;
            SimpleTween::value(image->gameObject(), from, to, 0.25f)
                .setEase(EaseAnim::EaseInSine)
                .setOnUpdate([image, color](float alpha) {
                    if (!image)
                        return;
                    // Only the alpha changes; red, green and blue stay as they were when the
                    // effect began.
                    QColor shown = color;
                    shown.setAlphaF(alpha);
                    image->setColor(shown);
                })
                .addCompleteCallBack(next);
        };
    };
    // A count of 0 or less still gives one blink. The default 3 queues six steps of 0.25 s, 1.5 s
    // in all.
    for (int i = 0; i < std::max(count, 1); ++i) {
        m_tweenSeq.add(fade(1.0f, 0.0f));
        m_tweenSeq.add(fade(0.0f, 1.0f));
    }
    m_tweenSeq.add([](TweenSeq::Continue next) { next(); });
    m_tweenSeq.Start();
}

// Two things have to stop: the queue of steps and the tween running on this object.
void WinSpriteBlinkBehavior::Cancel() {
    m_tweenSeq.Break();
    SimpleTween::forceCancel(gameObject());
}

void WinSpriteScaleBehavior::PlayWin() {
    if (!Symbol)
        return;
    engine::Transform* tile = Symbol->transform();
    // Remembered for the pulses and for Cancel, which puts it back if the effect ends midway.
    m_localScale = tile->localScale();
    const engine::Ref<SlotSymbol> symbol = Symbol;
    const float x = m_localScale.x();
    // The x scale drives both x and y, and z is set to 1. With x at 0.5 a pulse runs from 0.5 to
    // 0.55 and back.
    auto pulse = [symbol](float from, float to) {
        return [symbol, from, to](TweenSeq::Continue next) {
            if (!symbol)
                return;
            SimpleTween::value(symbol->gameObject(), from, to, 0.15f)
                .setEase(EaseAnim::EaseInSine)
                .setOnUpdate([symbol](float value) {
                    if (symbol)
                        symbol->transform()->setLocalScale(QVector3D(value, value, 1.0f));
                })
                .addCompleteCallBack(next);
        };
    };
    for (int i = 0; i < std::max(count, 1); ++i) {
        m_tweenSeq.add(pulse(x, 1.1f * x));
        m_tweenSeq.add(pulse(1.1f * x, x));
    }
    const QVector3D kept = m_localScale;
    // The pulses overwrite y and z, so the full saved vector is written back at the end.
    m_tweenSeq.add([symbol, kept](TweenSeq::Continue next) {
        if (symbol)
            symbol->transform()->setLocalScale(kept);
        next();
    });
    m_tweenSeq.Start();
}

void WinSpriteScaleBehavior::Cancel() {
    m_tweenSeq.Break();
    if (Symbol) {
        // The pulses run on the tile's object, not on this one, so they are cancelled there.
        SimpleTween::forceCancel(Symbol->gameObject());
        Symbol->transform()->setLocalScale(m_localScale);
    }
}

void WinSpriteSeqAnimBehavior::PlayWin() {
    if (Symbol && hideSymbol)
        Symbol->HideSymbol();
}

// Tests the same condition as PlayWin, so a tile is shown again only where this effect would have
// hidden it.
void WinSpriteSeqAnimBehavior::Cancel() {
    if (Symbol && hideSymbol)
        Symbol->ShowSymbol();
}

void WinJumpBehavior::PlayWin() {
    if (!Symbol || !Slot || !Slot->topJumpTarget || !Slot->bottomJumpTarget)
        return;
    const engine::Ref<engine::GameObject> topJumpTarget = Slot->topJumpTarget;
    const engine::Ref<engine::GameObject> bottomJumpTarget = Slot->bottomJumpTarget;
    // The copy is placed beside the jump target instead of under the tile, and starts at the
    // tile's world position.
    engine::GameObject* clone = engine::GameObject::create(
        QStringLiteral("JumpClone"), topJumpTarget->parent(), engine::GameObject::TransformKind::Rect);
    auto* picture = clone->addComponent<engine::Image>();
    picture->setSprite(Symbol->GetSprite());
    picture->setRaycastTarget(false);
    if (Symbol->rectTransform())
        clone->rectTransform()->setSizeDelta(Symbol->rectTransform()->sizeDelta());
    clone->transform()->setPosition(Symbol->transform()->position());
    m_tweenClone = clone;
    const engine::Ref<engine::GameObject> copy(clone);
    const QVector3D scale = clone->transform()->localScale();
    const QVector3D top = topJumpTarget->transform()->position();
    const QVector3D bottom = bottomJumpTarget->transform()->position();
    m_tweenSeq.add([copy, scale](TweenSeq::Continue next) {
        if (!copy)
            return;
        SimpleTween::value(copy.get(), 1.0f, 2.0f, 0.2f)
            .setOnUpdate([copy, scale](float f) {
                if (copy)
                    copy->transform()->setLocalScale(scale * f);
            })
            .addCompleteCallBack(next);
    });
    m_tweenSeq.add([copy, top](TweenSeq::Continue next) {
        if (copy)
            SimpleTween::move(copy.get(), copy->transform()->position(), top, 0.5f)
                .setEase(EaseAnim::EaseOutBounce)
                .addCompleteCallBack(next);
    });
    m_tweenSeq.add([copy, bottom](TweenSeq::Continue next) {
        if (!copy)
            return;
        // Read when the fall begins, so the shrinking starts from the doubled size left by the
        // first step. Its delay of 0.26 s keeps that size for about half of the 0.5 s fall.
        const QVector3D grown = copy->transform()->localScale();
        SimpleTween::value(copy.get(), 1.0f, 0.0f, 0.25f).setDelay(0.26f).setOnUpdate([copy, grown](float f) {
            if (copy)
                copy->transform()->setLocalScale(grown * f);
        });
        SimpleTween::move(copy.get(), copy->transform()->position(), bottom, 0.5f)
            .setEase(EaseAnim::EaseInCirc)
            .addCompleteCallBack([copy, next] {
                if (copy)
                    engine::Object::destroy(copy.get());
                next();
            });
    });
    m_tweenSeq.Start();
}

void WinJumpBehavior::Cancel() {
    m_tweenSeq.Break();
    // The copy is not a child of the tile, so it has to be destroyed here when the effect is cut
    // short.
    if (m_tweenClone) {
        SimpleTween::forceCancel(m_tweenClone.get());
        engine::Object::destroy(m_tweenClone.get());
    }
}

} // namespace slotkit
