/*
 * Stages a jackpot win on the board found among its parents, for as long as its object lives.
 * Starting shows the win pictures, swaps the amount for a copy, and sets two endless effects
 * going: pulsing texts and coin fountains. Destruction stops both effects before it puts the board
 * back as it was.
 */
#include "slotkit/JackPotWin.h"

#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RoutineWaits.h"
#include "engine/ui/Text.h"
#include "slotkit/CoinProcAnim.h"
#include "slotkit/JackPotController.h"
#include "slotkit/SimpleTween.h"
#include "slotkit/SoundMaster.h"

#include <cmath>

namespace slotkit {

void JackPotWin::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("jackPotAmountTemp", jackPotAmountTemp);
    fields.ref("jpController", m_board);
}

void JackPotWin::start() {
    for (engine::GameObject* parent = gameObject()->parent(); parent && !m_board; parent = parent->parent())
        m_board = parent->getComponent<JackPotController>();
    if (!m_board)
        return;
    for (const engine::Ref<engine::GameObject>& picture : m_board->winRenderers)
        if (picture)
            picture->setActive(true);
    if (engine::Text* amount = m_board->jackPotAmount.get()) {
        // The copy is made before the original is disabled, so it is taken from a text still
        // switched on. It pulses in the original's place.
        engine::GameObject* copy =
            engine::Object::instantiate(*amount->gameObject(), amount->gameObject()->parent());
        copy->setName(amount->gameObject()->name() + QStringLiteral("Temp"));
        jackPotAmountTemp = copy->getComponent<engine::Text>();
        amount->setEnabled(false);
        m_rend.push_back(jackPotAmountTemp);
    }
    if (m_board->jackPotTitle)
        m_rend.push_back(m_board->jackPotTitle);
    // Kept index for index with m_rend: the pulse scales these colours, and onDestroy restores
    // them.
    for (const engine::Ref<engine::Text>& text : m_rend)
        m_colors.push_back(text->color());
    m_coinsFountains = m_board->coinsFountains;
    startRoutine(fountains());
    const engine::Ref<JackPotWin> self(this);
    SimpleTween::value(gameObject(), 0.0f, 2.0f * SimpleTween::pi, 1.0f)
        .setCycled()
        .setOnUpdate([self](float value) {
            if (!self)
                return;
            for (std::size_t i = 0; i < self->m_rend.size(); ++i)
                if (self->m_rend[i]) {
                    QColor color = self->m_colors[i];
                    // The factor is 1 at value 0, 0.5 at pi / 2, 0 at pi and 1 again at 2 pi, so
                    // the cycle repeats without a jump. It multiplies the stored alpha, not the
                    // current one, which would otherwise fade away for good.
                    color.setAlphaF(color.alphaF() * (std::cos(value) + 1.0f) / 2.0f);
                    self->m_rend[i]->setColor(color);
                }
        });
}

engine::Routine JackPotWin::fountains() {
    if (m_coinsFountains.empty())
        co_return;
    for (;;) {
        for (const engine::Ref<CoinProcAnim>& fountain : m_coinsFountains) {
            if (!fountain)
                continue;
            fountain->Jump();
            if (SoundMaster* sound = SoundMaster::instance(); sound && coinsClip.isValid())
                sound->playClip(0.2f, coinsClip);
            co_await engine::WaitForSeconds(0.5f);
        }
        // Together with the last fountain's half second, this leaves 2.5 seconds before the next
        // round. It also makes the endless loop yield when every reference is null.
        co_await engine::WaitForSeconds(2.0f);
    }
}

void JackPotWin::onDestroy() {
    // Both effects stop first, so that no later pulse overwrites the colours restored below.
    stopAllRoutines();
    SimpleTween::forceCancel(gameObject());
    for (std::size_t i = 0; i < m_rend.size() && i < m_colors.size(); ++i)
        if (m_rend[i])
            m_rend[i]->setColor(m_colors[i]);
    if (!m_board)
        return;
    for (const engine::Ref<engine::GameObject>& picture : m_board->winRenderers)
        if (picture)
            picture->setActive(false);
    if (m_board->jackPotAmount)
        m_board->jackPotAmount->setEnabled(true);
    if (jackPotAmountTemp)
        engine::Object::destroy(jackPotAmountTemp->gameObject());
}

} // namespace slotkit
