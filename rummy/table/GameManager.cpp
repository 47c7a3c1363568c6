/*
 * Keeps two things in step: the model m_hand, which holds the cards and judges their groups, and
 * the views in m_views, found by the same card ids. A change goes to the model first; then layout
 * works out the slots and moves the views, and checkAfterEveryMove refreshes labels, buttons and
 * ticks from the model's check. A discard or finish runs in two halves: sendDiscard marks the card
 * as in flight and asks the server, and discardAfterOnResponse lands it or puts it back. Id 0
 * means no card in drawnard, finishdeskcard, m_dragged and m_discardInFlight.
 */
#include "rummy/table/GameManager.h"

#include "core/audio/AudioManager.h"
#include "core/ui/CommonUtil.h"
#include "engine/render/ProceduralArt.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/RoutineWaits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rummy/Log.h"
#include "rummy/table/CachetaConnection.h"
#include "rummy/table/HandCardView.h"

#include <algorithm>

namespace rummy {

namespace {

constexpr QVector2D cardSize{84.0f, 116.0f};
// Smaller than the card's width of 84, so neighbours in a group overlap by 38.
constexpr float cardStep = 46.0f;
constexpr float groupGap = 40.0f;
// A raised card's top edge is at 24 + 116 / 2 = 82. A label 26 high centred on labelAbove (100)
// starts at 87, which leaves a gap of 5.
constexpr float raisedBy = 24.0f;
// Clear of a raised card's top edge (raisedBy + half a card) by more than half a label.
constexpr float labelAbove = 100.0f;
const QColor selectedTint(0x74, 0x74, 0x74);

void playCardSound() {
    if (core::AudioManager* audio = core::AudioManager::instance())
        audio->playCardFlipSound();
}

} // namespace

// Builds one card's object tree at a position in handArea's space and registers its view under the
// card id. The joker badge starts hidden; layout shows it when the model counts the card as a
// joker.
HandCardView* GameManager::makeCard(const HandCard& card, const QVector2D& at) {
    engine::GameObject* object =
        engine::GameObject::create(card.card.name(), handArea.get(), engine::GameObject::TransformKind::Rect);
    object->rectTransform()->setSizeDelta(cardSize);
    object->rectTransform()->setAnchoredPosition(at);
    auto* face = object->addComponent<engine::Image>();
    face->setSprite(engine::ProceduralArt::cardFace(card.card.name()));
    engine::GameObject* badge =
        engine::GameObject::create(QStringLiteral("Joker"), object, engine::GameObject::TransformKind::Rect);
    badge->rectTransform()->setSizeDelta({26.0f, 26.0f});
    badge->rectTransform()->setAnchoredPosition({-26.0f, -40.0f});
    auto* disc = badge->addComponent<engine::Image>();
    disc->setSprite(engine::ProceduralArt::circle(26, QColor(0xE0, 0x9A, 0x1F)));
    // Badge and letter take no raycasts. beginDrag switches off only the face, so a badge that
    // still caught the pointer would be hit as the drop target of its own card.
    disc->setRaycastTarget(false);
    auto* letter = badge->addComponent<engine::Text>();
    letter->setText(QStringLiteral("J"));
    letter->setFontSize(16);
    letter->setAlignment(engine::TextAnchor::MiddleCenter);
    letter->setRaycastTarget(false);
    badge->setActive(false);
    auto* cardView = object->addComponent<HandCardView>();
    cardView->cardId = card.id;
    cardView->manager = this;
    cardView->face = face;
    cardView->jokerBadge = badge;
    m_views[card.id] = cardView;
    return cardView;
}

// Null for an id without a view, so callers test the result before use.
HandCardView* GameManager::view(int cardId) const {
    const auto it = m_views.find(cardId);
    return it == m_views.end() ? nullptr : it->second.get();
}

// Empties the table, fills the model and only then builds views from it. The cards are made at
// placeholderCard's position, and the layout call flies them from there to their slots in half a
// second.
void GameManager::deal(const QStringList& codes, const QString& joker) {
    resetHand();
    const QStringList refused = m_hand.spawnCards(codes);
    if (!refused.isEmpty())
        qCWarning(lcRummy) << "Dealt codes that are no card are left out:" << refused;
    // A refused wild card is logged and the deal goes on; the wild card is drawn below only if the
    // model has a name for it.
    if (const HandChange wild = m_hand.setWildCard(joker); !wild.ok())
        qCWarning(lcRummy).noquote() << wild.error;
    const QVector2D spawn = positionOf(placeholderCard.get());
    for (const HandCard& card : m_hand.cards())
        makeCard(card, spawn);
    if (wildcardlocation && !m_hand.wildcardName().isEmpty()) {
        engine::GameObject* wild = engine::GameObject::create(
            QStringLiteral("WildCard"), wildcardlocation.get(), engine::GameObject::TransformKind::Rect);
        wild->rectTransform()->setSizeDelta(cardSize);
        auto* face = wild->addComponent<engine::Image>();
        face->setSprite(engine::ProceduralArt::cardFace(m_hand.wildcardName()));
        face->setRaycastTarget(false);
    }
    // Set before checkAfterEveryMove, which keeps the ticks off while m_dealt is false.
    m_dealt = true;
    playCardSound();
    layout(0.5f);
    checkAfterEveryMove();
}

// Clears views, model and turn state together, so no id of the old hand stays in a selection, a
// drag or a discard. With m_discardInFlight at 0, a late answer to an old discard is ignored as
// long as no new one has been sent.
void GameManager::resetHand() {
    for (auto& [id, cardView] : m_views)
        if (cardView)
            destroy(cardView->gameObject());
    m_views.clear();
    m_slots.clear();
    m_hand.clear();
    if (wildcardlocation)
        for (engine::GameObject* child : wildcardlocation->children())
            destroy(child);
    // Children named Glow belong to the areas and stay. The others go, such as the group labels
    // and the card that landCard left on the finish desk.
    for (const auto& area : {textovercardcanvas, finishDesk})
        if (area)
            for (engine::GameObject* child : area->children())
                if (child->name() != QLatin1String("Glow"))
                    destroy(child);
    uplist.clear();
    ischaal = getcard = finished = isdeclared = wrongdecralre = placeholderclicked = false;
    drawnard = finishdeskcard = m_dragged = m_discardInFlight = 0;
    m_dealt = false;
    if (declaredialogue)
        declaredialogue->setActive(false);
    // uplist is empty by now, so this hides both buttons.
    refreshButtons();
    for (const auto& tick : {pureSequenceTick, sequenceTick, scoreTick})
        if (tick)
            tick->setActive(false);
}

// canplay is true while the drop pop-up is open, so here it blocks input. finished blocks from the
// drop on the finish slot until finishNo or resetHand clears it.
bool GameManager::inputBlocked() const {
    return finished || canplay || (blackObject && blackObject->activeInHierarchy());
}

bool GameManager::mayPick() {
    if (!getcard || inputBlocked())
        return false;
    // The pick is spent before the checks below, so a quick second tap stops at the first test and
    // sends no second request. clickedPile gives it back when the top card is a joker or the pile
    // is empty.
    getcard = false;
    if (!ischaal || (cachetmanager && cachetmanager->declareSeen())) {
        showWarning(waitForChaalText);
        return false;
    }
    // A pick takes the hand from 13 cards to 14, and one must be discarded before the next pick.
    if (m_hand.cardCount() != 13) {
        showWarning(fourteenCardsText);
        return false;
    }
    return true;
}

void GameManager::clickedDeck() {
    if (!mayPick() || !cachetmanager)
        return;
    placeholderclicked = true;
    cachetmanager->apiCallGetCard();
}

void GameManager::clickedPile() {
    if (!mayPick() || !cachetmanager)
        return;
    const QString top = cachetmanager->openPileTop();
    const std::optional<RummyCard> card = RummyCard::parse(top);
    // Judged with the wild card's rank of this hand. The pick is given back, so the player can
    // still draw from the deck.
    if (card && card->isJoker(m_hand.wildcardRank())) {
        core::CommonUtil::showToast(jokerPickText);
        getcard = true;
        return;
    }
    if (!card) {
        // Nothing to take from an empty pile.
        getcard = true;
        return;
    }
    placeholderclicked = true;
    cachetmanager->apiCallGetDropCard();
}

// Adds the drawn card to the model, then makes its view at the area it came from and lets layout
// fly it in. Only a hand of 13 takes a card, so an answer that arrives twice cannot add a
// fifteenth.
void GameManager::instantiateSingleCard(const QString& code, engine::GameObject* area) {
    placeholderclicked = false;
    if (m_hand.cardCount() != 13) {
        qCWarning(lcRummy) << "A drawn card for a hand of" << m_hand.cardCount() << "cards is ignored";
        return;
    }
    const HandChange change = m_hand.addDrawnCard(code.toLower());
    if (!change.ok()) {
        qCWarning(lcRummy).noquote() << "The drawn card is refused:" << change.error;
        return;
    }
    // Remembered for discardOnTimeout, which throws this card away if the turn runs out.
    drawnard = change.cardId;
    if (const HandCard* card = m_hand.card(change.cardId))
        makeCard(*card, positionOf(area));
    playCardSound();
    layout(flySeconds);
    checkAfterEveryMove();
}

// Toggles a card between raised and lowered; uplist holds the raised ids in the order they were
// tapped. A card in flight or on the finish slot cannot be selected, because layout does not place
// it.
void GameManager::tapCard(int cardId) {
    if (inputBlocked() || cardId == m_discardInFlight || cardId == finishdeskcard)
        return;
    HandCardView* cardView = view(cardId);
    if (!cardView)
        return;
    cardView->raised = !cardView->raised;
    cardView->face->setColor(cardView->raised ? selectedTint : QColor(Qt::white));
    if (cardView->raised)
        uplist.push_back(cardId);
    else
        uplist.removeAll(cardId);
    refreshButtons();
    layout(0.1f);
}

// Takes the card out of layout's hands until releaseCard. The face stops catching the pointer, so
// that the release finds what lies under the card, and a running tween is killed because it would
// pull against dragCard.
void GameManager::beginDrag(int cardId) {
    HandCardView* cardView = view(cardId);
    if (inputBlocked() || !cardView || cardId == m_discardInFlight || cardId == finishdeskcard)
        return;
    m_dragged = cardId;
    m_dragMoved = false;
    cardView->face->setRaycastTarget(false);
    // The next layout restores the sibling order of the hand.
    cardView->gameObject()->setAsLastSibling();
    engine::Tweens::kill(cardView->rectTransform());
    if (newGroup)
        newGroup->setActive(true);
}

void GameManager::dragCard(int cardId, const QVector2D& delta) {
    HandCardView* cardView = view(cardId);
    // If beginDrag refused this card, m_dragged differs and the movement is dropped.
    if (cardId != m_dragged || !cardView)
        return;
    m_dragMoved = true;
    engine::RectTransform* rect = cardView->rectTransform();
    rect->setAnchoredPosition(rect->anchoredPosition() + delta);
}

// Ends the drag and acts on the first match between the hit object and its ancestors, since the
// pointer may hit a child of an area. Without a match the model stays as it is, and layout takes
// the card back to its slot.
void GameManager::releaseCard(int cardId, engine::GameObject* target) {
    if (cardId != m_dragged)
        return;
    // Cleared before any layout call, which would otherwise skip this card and leave it where it
    // was dropped.
    m_dragged = 0;
    if (newGroup)
        newGroup->setActive(false);
    HandCardView* cardView = view(cardId);
    if (!cardView)
        return;
    cardView->face->setRaycastTarget(true);
    // A drag that never moved counts as a tap.
    if (!m_dragMoved) {
        tapCard(cardId);
        return;
    }
    for (engine::GameObject* at = target; at; at = at->parent()) {
        if (at == newGroup.get()) {
            if (const HandChange change = m_hand.groupCards({cardId}); !change.ok())
                showWarning(change.error);
            break;
        }
        if (at == discardArea.get()) {
            // sendDiscard marks the card as in flight, so the layout after the loop leaves its
            // flight to the pile alone.
            if (m_hand.cardCount() == 14)
                sendDiscard(cardId);
            else
                showWarning(drawToDiscardText);
            break;
        }
        if (at == finishDesk.get()) {
            if (m_hand.cardCount() != 14) {
                showWarning(drawToFinishText);
                break;
            }
            // Nothing is sent yet. The card stays in the model, finished blocks further input, and
            // finishYes, finishWrongYes or finishNo carries on from here.
            finishdeskcard = cardId;
            finished = true;
            engine::Tweens::anchorPos(cardView->rectTransform(), positionOf(finishDesk.get()), 0.2f);
            if (declaredialogue)
                declaredialogue->setActive(true);
            return;
        }
        if (HandCardView* other = at->getComponent<HandCardView>(); other && other->cardId != cardId) {
            m_hand.moveCard(cardId, other->cardId);
            break;
        }
    }
    layout(flySeconds);
    checkAfterEveryMove();
}

void GameManager::clickedGroupButton() {
    if (inputBlocked() || uplist.isEmpty())
        return;
    const HandChange change = m_hand.groupCards(uplist);
    if (!change.ok())
        showWarning(change.error);
    // Comes after groupCards because it empties uplist. The selection is dropped even when the
    // grouping was refused.
    lowerSelection();
    layout();
    checkAfterEveryMove();
}

void GameManager::clickedDiscard() {
    if (inputBlocked() || uplist.size() != 1)
        return;
    if (m_hand.cardCount() != 14) {
        showWarning(drawToDiscardText);
        lowerSelection();
        layout();
        return;
    }
    sendDiscard(uplist.front());
}

// Starts the flight and the request but leaves the card in m_hand until the answer comes, so a
// refusal has nothing to undo in the model. A finish must set isdeclared beforehand, as it decides
// whether the card flies to the finish desk or the pile.
void GameManager::sendDiscard(int cardId) {
    // One discard at a time: a second tap while the server answers sends nothing.
    if (m_discardInFlight != 0 || !cachetmanager)
        return;
    const HandCard* card = m_hand.card(cardId);
    if (!card) {
        core::CommonUtil::showToast(emptyDiscardText);
        return;
    }
    m_discardInFlight = cardId;
    if (HandCardView* cardView = view(cardId))
        engine::Tweens::anchorPos(cardView->rectTransform(),
                                  positionOf(isdeclared ? finishDesk.get() : discardArea.get()), 0.2f);
    cachetmanager->apiCallDropCard(card->card.serverCode(), m_hand.cardsWithMe());
}

void GameManager::discardAfterOnResponse(bool accepted, const QString& message) {
    // The mark is cleared first: the paths below go through layout, which would skip a card still
    // marked and leave it at the area.
    const int cardId = std::exchange(m_discardInFlight, 0);
    if (cardId == 0) {
        qCInfo(lcRummy) << "A discard answer without a discard in flight is ignored";
        return;
    }
    if (!accepted) {
        // A refused finish is undone as well: finishNo empties the slot and lets input through
        // again.
        if (isdeclared) {
            isdeclared = wrongdecralre = false;
            finishNo();
        }
        // The card goes back to its place in the row, not to the raised selection.
        lowerSelection();
        returnCard(cardId);
        core::CommonUtil::showToast(message);
        return;
    }
    const bool declaring = isdeclared;
    // Landing removes the card from the model, so the check below judges only the cards that are
    // left.
    landCard(cardId, declaring ? finishDesk.get() : discardArea.get());
    if (declaring && cachetmanager) {
        // The hand decides, whichever finish button was used: a valid hand declares.
        if (m_hand.check().isValidDeclaration())
            cachetmanager->apiCallDeclare();
        else
            cachetmanager->apiCallWrongdeclare();
        return;
    }
    checkAfterEveryMove();
}

// Takes a card out of the hand for good and closes the gap. Its name is copied first, because the
// pointer from m_hand must not be used once removeCard has run.
void GameManager::landCard(int cardId, engine::GameObject* area) {
    const HandCard* card = m_hand.card(cardId);
    const QString code = card ? card->card.name() : QString();
    if (HandCardView* cardView = view(cardId)) {
        // The flight to the area ends here: a tween left running would carry on in the new parent's space.
        engine::Tweens::kill(cardView->rectTransform());
        if (area == finishDesk.get() && finishDesk) {
            cardView->gameObject()->setParent(finishDesk.get(), false);
            cardView->rectTransform()->setAnchoredPosition({});
            cardView->face->setColor(Qt::white);
            cardView->face->setRaycastTarget(false);
            // Only the HandCardView component goes. The object with its face stays visible on the
            // finish desk, without reacting to taps, until resetHand removes it.
            destroy(cardView);
        } else {
            destroy(cardView->gameObject());
        }
    }
    m_views.erase(cardId);
    m_hand.removeCard(cardId);
    if (area == discardArea.get() && !code.isEmpty())
        setOpenPileTop(code, m_hand.wildcardName());
    if (finishdeskcard == cardId)
        finishdeskcard = 0;
    if (drawnard == cardId)
        drawnard = 0;
    uplist.removeAll(cardId);
    lowerSelection();
    playCardSound();
    layout();
}

// Needs m_discardInFlight cleared beforehand, since layout does not move a card that is in flight.
void GameManager::returnCard(int cardId) {
    if (HandCardView* cardView = view(cardId))
        cardView->face->setRaycastTarget(true);
    layout(flySeconds);
}

// Turns the card on the finish slot into a discard that declares. A printed joker is refused, and
// finishNo sends it back to the row.
void GameManager::finishYes() {
    if (!finished || finishdeskcard == 0 || m_discardInFlight != 0)
        return;
    const HandCard* card = m_hand.card(finishdeskcard);
    if (card && card->card.isPrintedJoker()) {
        core::CommonUtil::showToast(jokerDeclareText);
        finishNo();
        return;
    }
    // Set before sendDiscard, which reads it for the flight, and kept for discardAfterOnResponse,
    // which then declares.
    isdeclared = true;
    if (declaredialogue)
        declaredialogue->setActive(false);
    sendDiscard(finishdeskcard);
}

// Takes the same path as finishYes without the joker test. wrongdecralre does not settle the
// outcome: discardAfterOnResponse asks the hand's check.
void GameManager::finishWrongYes() {
    if (!finished || finishdeskcard == 0 || m_discardInFlight != 0)
        return;
    isdeclared = true;
    wrongdecralre = true;
    if (declaredialogue)
        declaredialogue->setActive(false);
    sendDiscard(finishdeskcard);
}

// The slot is cleared before layout runs, so that the card is laid out again and flies back to the
// row.
void GameManager::finishNo() {
    finishdeskcard = 0;
    finished = false;
    if (declaredialogue)
        declaredialogue->setActive(false);
    layout(flySeconds);
}

void GameManager::dropPopupOpen(bool open) {
    canplay = open;
}

void GameManager::discardOnTimeout() {
    // A discard the server is answering settles the turn itself.
    if (m_hand.cardCount() != 14 || m_discardInFlight != 0)
        return;
    // finishNo zeroes finishdeskcard, so the id is copied first. The card flies back to the row,
    // and the routine discards it from there.
    if (finishdeskcard != 0) {
        const int card = finishdeskcard;
        finishNo();
        startRoutine(discardFinishSlotCard(card));
        return;
    }
    autoDiscardCard(drawnard);
}

engine::Routine GameManager::discardFinishSlotCard(int cardId) {
    // As long as the flight that finishNo started, so the card is back in its slot before it lands
    // on the pile.
    co_await engine::WaitForSeconds(flySeconds);
    autoDiscardCard(cardId);
}

// Lands the card at once and asks the server nothing. The id is looked up again because the card
// may have left the hand while the routine waited.
void GameManager::autoDiscardCard(int cardId) {
    if (!m_hand.card(cardId)) {
        core::CommonUtil::showToast(emptyDiscardText);
        return;
    }
    landCard(cardId, discardArea.get());
    checkAfterEveryMove();
}

// Clears the pile before it parses the code, so a code that is no card leaves the pile empty.
void GameManager::setOpenPileTop(const QString& code, const QString& joker) {
    if (!discardArea)
        return;
    for (engine::GameObject* child : discardArea->children())
        if (child->name() != QLatin1String("Glow"))
            destroy(child);
    const std::optional<RummyCard> card = RummyCard::parse(code);
    if (!card)
        return;
    engine::GameObject* top =
        engine::GameObject::create(card->name(), discardArea.get(), engine::GameObject::TransformKind::Rect);
    top->rectTransform()->setSizeDelta(cardSize * 1.2f);
    auto* face = top->addComponent<engine::Image>();
    face->setSprite(engine::ProceduralArt::cardFace(card->name()));
    face->setRaycastTarget(false);
    // The wild card must have a rank of its own; otherwise two cards without a rank would compare
    // as equal and earn a badge.
    if (const std::optional<RummyCard> wild = RummyCard::parse(joker);
        wild && wild->rank() != RummyCard::noRank && card->rank() == wild->rank()) {
        auto* badge =
            engine::GameObject::create(QStringLiteral("Joker"), top, engine::GameObject::TransformKind::Rect)
                ->addComponent<engine::Image>();
        badge->rectTransform()->setSizeDelta({26.0f, 26.0f});
        badge->rectTransform()->setAnchoredPosition({-30.0f, -48.0f});
        badge->setSprite(engine::ProceduralArt::circle(26, QColor(0xE0, 0x9A, 0x1F)));
        badge->setRaycastTarget(false);
    }
}

// Belongs after layout, because the labels are placed by the slots it records. The ticks also need
// m_dealt, so an empty table shows none.
void GameManager::checkAfterEveryMove() {
    refreshLabels();
    refreshButtons();
    const HandCheck& check = m_hand.check();
    if (pureSequenceTick)
        pureSequenceTick->setActive(m_dealt && check.pureSequenceTick());
    if (sequenceTick)
        sequenceTick->setActive(m_dealt && check.sequenceTick());
    if (scoreTick)
        scoreTick->setActive(m_dealt && check.scoreTick());
}

void GameManager::showWarning(const QString& text) {
    if (!warning)
        return;
    warning->setText(text);
    warning->gameObject()->setActive(true);
    // Each warning gets its own number, and only the routine of the latest one hides the text.
    // With warnings at 0 and 1.5 seconds, the first routine wakes at 2, finds the number changed
    // and does nothing; the second hides the text at 3.5.
    startRoutine(clearWarning(++m_warnings));
}

engine::Routine GameManager::clearWarning(int shown) {
    co_await engine::WaitForSeconds(warningSeconds);
    if (shown == m_warnings && warning)
        warning->gameObject()->setActive(false);
}

// Resets only the flags and the tint. The cards come down at the next layout, so callers run one
// afterwards.
void GameManager::lowerSelection() {
    for (int id : uplist)
        if (HandCardView* cardView = view(id)) {
            cardView->raised = false;
            cardView->face->setColor(Qt::white);
        }
    uplist.clear();
    refreshButtons();
}

// Grouping needs at least one raised card, discarding exactly one.
void GameManager::refreshButtons() {
    if (groupButton)
        groupButton->setActive(!uplist.isEmpty());
    if (dicardcardbutton)
        dicardcardbutton->setActive(uplist.size() == 1);
}

// Centres the row on handArea and gives each card a slot. Groups of 3 and 2 cards are 176 and 130
// wide, 346 with the gap, so the first centre is at -173 + 42 = -131. The cards then stand at
// -131, -85, -39 and 85, 131, and the right edge is at 173. With seconds at 0 the cards jump
// instead of flying.
void GameManager::layout(float seconds) {
    float width = 0.0f;
    int groups = 0;
    for (const HandGroup& group : m_hand.groups())
        if (!group.empty()) {
            width += float(group.size() - 1) * cardStep + cardSize.x();
            ++groups;
        }
    width += float(std::max(groups - 1, 0)) * groupGap;
    float x = -width / 2.0f + cardSize.x() / 2.0f;
    m_slots.clear();
    int order = 0;
    for (const HandGroup& group : m_hand.groups()) {
        for (const HandCard& card : group) {
            HandCardView* cardView = view(card.id);
            const QVector2D slot(x, cardView && cardView->raised ? raisedBy : 0.0f);
            m_slots[card.id] = slot;
            x += cardStep;
            // A card without a view keeps its place in the row, as its slot is already recorded.
            if (!cardView)
                continue;
            // Cards overlap, so the sibling order has to follow the order of the hand.
            cardView->gameObject()->setSiblingIndex(order++);
            if (cardView->jokerBadge)
                cardView->jokerBadge->setActive(m_hand.isJoker(card.id));
            // These cards are placed by a flight, the finish slot or the pointer. Their slots are
            // recorded all the same, since the labels use them.
            if (card.id == m_discardInFlight || card.id == finishdeskcard || card.id == m_dragged)
                continue;
            engine::Tweens::kill(cardView->rectTransform());
            if (seconds > 0.0f)
                engine::Tweens::anchorPos(cardView->rectTransform(), slot, seconds);
            else
                cardView->rectTransform()->setAnchoredPosition(slot);
        }
        // The next group's first centre lies 84 + 40 = 124 after the last one. The loop has
        // already added 46, so 78 is missing.
        if (!group.empty())
            x += cardSize.x() + groupGap - cardStep;
    }
    refreshLabels();
}

bool GameManager::holdsJoker(const HandGroup& group) const {
    return std::any_of(group.begin(), group.end(),
                       [this](const HandCard& held) { return m_hand.isJoker(held.id); });
}

// Rebuilds the labels from m_slots rather than from the views, which may still be flying to their
// places.
void GameManager::refreshLabels() {
    if (!textovercardcanvas)
        return;
    for (engine::GameObject* child : textovercardcanvas->children())
        destroy(child);
    const HandCheck& check = m_hand.check();
    // g indexes groups, verdicts and captions alike, so skipping an empty group does not shift the
    // numbers of the others.
    for (int g = 0; g < maxHandGroups; ++g) {
        const HandGroup& group = m_hand.groups()[size_t(g)];
        if (group.empty())
            continue;
        const QVector2D first = m_slots.count(group.front().id) ? m_slots[group.front().id] : QVector2D();
        const QVector2D last = m_slots.count(group.back().id) ? m_slots[group.back().id] : QVector2D();
        engine::GameObject* label =
            engine::GameObject::create(QStringLiteral("Group%1").arg(g + 1), textovercardcanvas.get(),
                                       engine::GameObject::TransformKind::Rect);
        // Slots from -131 to -39 give a label 92 + 84 = 176 wide, centred on -85. A single card
        // would give 84 and is widened to 120.
        label->rectTransform()->setSizeDelta({std::max(last.x() - first.x() + cardSize.x(), 120.0f), 26.0f});
        label->rectTransform()->setAnchoredPosition({(first.x() + last.x()) / 2.0f, labelAbove});
        auto* panel = label->addComponent<engine::Image>();
        panel->setColor(check.verdicts[size_t(g)].valid() ? QColor(0x2E, 0x8B, 0x3E)
                                                          : QColor(0xB0, 0x30, 0x30));
        panel->setRaycastTarget(false);
        engine::GameObject* caption = engine::GameObject::create(QStringLiteral("Text"), label,
                                                                 engine::GameObject::TransformKind::Rect);
        caption->rectTransform()->setAnchorMin({0, 0});
        caption->rectTransform()->setAnchorMax({1, 1});
        caption->rectTransform()->setSizeDelta({});
        auto* text = caption->addComponent<engine::Text>();
        text->setText(zeroPointLabels ? check.zeroPointLabel(g, holdsJoker(group)) : check.label(g));
        text->setFontSize(15);
        text->setAlignment(engine::TextAnchor::MiddleCenter);
        text->setRaycastTarget(false);
    }
}

// Converts an area's position into handArea's space, in which cards are placed: an area at (300,
// 50) with handArea at (0, -200) gives (300, 250). Without an object or a hand area the result is
// zero.
QVector2D GameManager::positionOf(const engine::GameObject* object) const {
    if (!object || !handArea || !object->rectTransform() || !handArea->rectTransform())
        return {};
    // The table's areas and the hand are siblings under the table node.
    return object->rectTransform()->anchoredPosition() - handArea->rectTransform()->anchoredPosition();
}

void GameManager::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("cachetmanager", cachetmanager);
    fields.ref("handArea", handArea);
    fields.ref("placeholderCard", placeholderCard);
    fields.ref("discardArea", discardArea);
    fields.ref("finishDesk", finishDesk);
    fields.ref("newGroup", newGroup);
    fields.ref("textovercardcanvas", textovercardcanvas);
    fields.ref("wildcardlocation", wildcardlocation);
    fields.ref("warning", warning);
    fields.ref("groupButton", groupButton);
    fields.ref("dicardcardbutton", dicardcardbutton);
    fields.ref("declaredialogue", declaredialogue);
    fields.ref("blackObject", blackObject);
    // The hand's values are passed as functions because m_hand supplies them; the flags below are
    // plain members.
    fields.value("cards", [this] { return m_hand.cardCount(); });
    fields.value("hand", [this] { return m_hand.cardsWithMe(); });
    fields.value("wildcard", [this] { return m_hand.wildcardName(); });
    fields.value("ischaal", ischaal);
    fields.value("getcard", getcard);
    fields.value("finished", finished);
    fields.value("isdeclared", isdeclared);
    fields.value("wrongdecralre", wrongdecralre);
}

} // namespace rummy
