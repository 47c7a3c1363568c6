/*
 * Runs the card reveal at a round's end as one routine: wait for the banner, turn the places to
 * the drawn cards, hold them, then turn them back. CardUtil animates each turn, and the flips run
 * side by side because they are started without being awaited.
 */
#include "roundtables/CardReveal.h"

#include "engine/render/ProceduralArt.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RoutineWaits.h"
#include "engine/ui/Image.h"
#include "roundtables/CardUtil.h"
#include "roundtables/Log.h"

namespace roundtables {

void CardReveal::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.refs("cards", cards);
    fields.ref("allcards", allcards);
    fields.value("shown", [this] { return m_shown; });
}

void CardReveal::present(const QStringList& codes) {
    // A new draw replaces a reveal still in progress, so two never run their steps at once.
    stopRoutine(m_reveal);
    m_reveal = startRoutine(reveal(codes));
}

engine::Routine CardReveal::reveal(QStringList codes) {
    co_await engine::WaitForSeconds(waitSeconds);
    // A place the draw leaves empty shows no card meanwhile.
    for (std::size_t i = codes.size(); i < cards.size(); ++i)
        if (cards[i])
            cards[i]->gameObject()->setActive(false);
    // Stops at the shorter list: four codes for six places turn the first four, and the last two
    // were hidden above.
    for (std::size_t i = 0; i < cards.size() && i < std::size_t(codes.size()); ++i) {
        const QString code = codes[int(i)].toLower();
        engine::GameObject* face = allcards ? allcards->find(code) : nullptr;
        engine::Image* picture = face ? face->getComponent<engine::Image>() : nullptr;
        if (!picture || !cards[i]) {
            qCWarning(lcRoundtables).noquote() << "Card not found: " + code;
            continue;
        }
        // A half turn shows the face mirrored; the x scale turns it readable again.
        startRoutine(CardUtil::animateFlipCard(cards[i]->gameObject(), cards[i], picture->sprite(),
                                               turnSeconds, -1.0f, 180.0f));
    }
    m_shown = codes;
    // The flips started just before take 0.8 s of this 6.8 s wait, which leaves the faces up for 6
    // s.
    co_await engine::WaitForSeconds(turnSeconds + holdSeconds);
    // A hidden place never turned, so it is just shown again, still face down; the others flip to
    // the back.
    for (const engine::Ref<engine::Image>& card : cards)
        if (card && !card->gameObject()->activeSelf())
            card->gameObject()->setActive(true);
        else if (card)
            startRoutine(CardUtil::animateFlipCard(
                card->gameObject(), card, engine::ProceduralArt::cardBack(), turnSeconds, 1.0f, 0.0f));
    m_shown.clear();
}

} // namespace roundtables
