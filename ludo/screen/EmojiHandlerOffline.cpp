/*
 * Runs the emoji and seat info widgets of the game screen: which of them shows, and how each one
 * grows or shrinks. A tap on an emoji closes the emoji panel, plays that emoji at position 0 and,
 * when the table is online, sends it on. Missed turns come in through showInfoButton, which stores
 * the count that openInfo later writes into the seat's panel. Position 0 is the user's place,
 * where the info panel and the emoji panel replace each other.
 */
#include "ludo/screen/EmojiHandlerOffline.h"

#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ludo/SocketNumberEventReceiverOffline.h"
#include "ludo/screen/GameSound.h"
#include "ludo/screen/LudoArt.h"

namespace ludo {

namespace {

constexpr float InfoSeconds = 0.5f;
constexpr float InfoButtonGrow = 0.2f;
// After a turn starts, the info buttons wait this long before they shrink away.
constexpr float InfoButtonStay = 2.0f;
constexpr float EmojiSize = 84.0f;

// Starts from nothing even if the object is already shown. The running tween is killed first, or a
// delayed shrink would go on driving the same scale towards zero.
void grow(const engine::Ref<engine::GameObject>& object, float seconds) {
    if (!object)
        return;
    object->setActive(true);
    engine::Transform* box = object->transform();
    engine::Tweens::kill(box);
    box->setLocalScale(QVector3D(0, 0, 0));
    engine::Tweens::scale(box, 1.0f, seconds);
}

void shrink(const engine::Ref<engine::GameObject>& object, float seconds, float delay = 0.0f) {
    if (!object || !object->activeSelf())
        return;
    engine::Transform* box = object->transform();
    engine::Tweens::kill(box);
    // The callback runs only after the delay and the shrinking, when the object may be gone, so it
    // holds a Ref and checks it.
    const engine::Ref<engine::GameObject> shown(object);
    engine::Tweens::scale(box, 0.0f, seconds).setDelay(delay).onComplete([shown] {
        if (shown)
            shown->setActive(false);
    });
}

void show(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object)
        object->setActive(active);
}

} // namespace

void EmojiHandlerOffline::InsidePopUpEmojiClick(int emojiNo) {
    if (emojiNo < 1 || emojiNo > OnlineLudoTable::emojiCount)
        return;
    EmojiClose();
    EmojiAnimation(emojiNo, 0);
    if (table && table->isOnline())
        table->online().sendEmoji(emojiNo);
}

void EmojiHandlerOffline::EmojiAnimation(int number, int position) {
    if (position < 0 || position >= int(emojiTransform.size()) || !emojiTransform[position])
        return;
    engine::GameObject* emoji = engine::GameObject::create(
        QStringLiteral("Emoji"), emojiTransform[position].get(), engine::GameObject::TransformKind::Rect);
    emoji->rectTransform()->setSizeDelta(QVector2D(EmojiSize, EmojiSize));
    auto* image = emoji->addComponent<engine::Image>();
    image->setSprite(LudoArt::emoji(number));
    image->setRaycastTarget(false);
    ++m_shown;
    playGameEffect(emojiClip(number));
    emoji->transform()->setLocalScale(QVector3D(0, 0, 0));
    engine::Tweens::scale(emoji->transform(), 1.0f, 0.3f).setEase(engine::Ease::OutBack);
    const engine::Ref<engine::GameObject> shown(emoji);
    // The 2.2 seconds count from creation: after 0.3 seconds of growing, the emoji stands for
    // about 1.9.
    engine::Tweens::delayedCall(EmojiSeconds, [shown] {
        if (shown)
            engine::GameObject::destroy(shown.get());
    });
}

void EmojiHandlerOffline::EmojiOpen() {
    show(infoPanels[0], false);
    show(emojiPanel, true);
    show(emojiCloseBtn, true);
    show(emojiBtn, false);
}

void EmojiHandlerOffline::EmojiClose() {
    show(emojiPanel, false);
    show(emojiCloseBtn, false);
    show(emojiBtn, true);
}

void EmojiHandlerOffline::GreenInfoBtn() {
    EmojiClose();
    openInfo(0);
    // openInfo has just started a grow from zero; killing it and setting full scale makes the
    // user's own panel appear at once.
    if (infoPanels[0]) {
        engine::Tweens::kill(infoPanels[0]->transform());
        infoPanels[0]->transform()->setLocalScale(QVector3D(1, 1, 1));
    }
}

void EmojiHandlerOffline::BlueInfoBtn() {
    openInfo(1);
}

void EmojiHandlerOffline::YellowInfoBtn() {
    openInfo(2);
}

void EmojiHandlerOffline::RedInfoBtn() {
    openInfo(3);
}

void EmojiHandlerOffline::GreenCloseBtn() {
    closeInfo(0);
}

void EmojiHandlerOffline::BLueCloseBtn() {
    closeInfo(1);
}

void EmojiHandlerOffline::YellowCloseBtn() {
    closeInfo(2);
}

void EmojiHandlerOffline::RedCloseBtn() {
    closeInfo(3);
}

void EmojiHandlerOffline::openInfo(int position) {
    if (infoTexts[position]) {
        const QString name = userNames[position] ? userNames[position]->text() : QString();
        // Filled in afresh at each opening: a message of "%1: %2", the name Ann and two missed
        // turns give "Ann: 2".
        infoTexts[position]->setText(infoMessage.arg(name).arg(m_missed[position]));
    }
    grow(infoPanels[position], InfoSeconds);
}

void EmojiHandlerOffline::closeInfo(int position) {
    shrink(infoPanels[position], InfoSeconds);
}

void EmojiHandlerOffline::showInfoButton(int position, int missedTurns) {
    if (position < 0 || position >= int(infoButtons.size()))
        return;
    m_missed[position] = missedTurns;
    grow(infoButtons[position], InfoButtonGrow);
}

// A shown button is gone 2.5 seconds after the call: 2.0 of waiting, then 0.5 of shrinking. If
// showInfoButton comes in between, its grow kills the pending shrink.
void EmojiHandlerOffline::hideInfoButtons() {
    for (const auto& button : infoButtons)
        shrink(button, InfoSeconds, InfoButtonStay);
}

void EmojiHandlerOffline::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.value("emojiShown", m_shown);
}

} // namespace ludo
