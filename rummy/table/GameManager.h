#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"
#include "rummy/RummyHand.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector2D>

#include <map>

namespace engine {
class Text;
}

namespace rummy {

class CachetaConnection;
class HandCardView;

// The hand manager: the player's cards on the table in their groups, with the groups' labels and ticks,
// and what taps and drags on them, the closed deck, the open pile and the finish slot mean. It turns them
// into the table's actions (draw, discard, finish) and lays the hand out again after every change.
class GameManager : public engine::Cloneable<GameManager> {
public:
    static inline const QString waitForChaalText = QStringLiteral("Please Wait For Your Chaal");
    static inline const QString fourteenCardsText =
        QStringLiteral("You already have 14 cards, Please Discard a Card");
    static inline const QString drawToDiscardText =
        QStringLiteral("You have 13 cards, please draw a card to discard.");
    static inline const QString drawToFinishText =
        QStringLiteral("You have 13 cards, please draw a card from deck and then Finsish the game.");
    static inline const QString jokerPickText = QStringLiteral("You cannot pick joker card");
    static inline const QString jokerDeclareText = QStringLiteral("Cannot Declare with Joker");
    static inline const QString emptyDiscardText = QStringLiteral("RES_Check + Dicard card is empty");
    static constexpr float warningSeconds = 2.0f;
    static constexpr float flySeconds = 0.5f;

    // The deal: these codes in the hand, sorted and grouped, and the wild card on its place.
    void deal(const QStringList& codes, const QString& joker);
    bool dealt() const { return m_dealt; }
    // Everything of the last game leaves the table.
    void resetHand();

    // Taps on the closed deck and the open pile.
    void clickedDeck();
    void clickedPile();
    // A card drawn with "get-card" (from the deck) or "get-drop-card" (from the pile) arrives.
    void instantiateSingleCard(const QString& code, engine::GameObject* area);

    void tapCard(int cardId);
    void beginDrag(int cardId);
    void dragCard(int cardId, const QVector2D& delta);
    // Where the dragged card was let go: another hand card, the new-group target, the pile, the finish slot.
    void releaseCard(int cardId, engine::GameObject* target);

    void clickedGroupButton();
    void clickedDiscard();
    // The server's answer to the discard in flight.
    void discardAfterOnResponse(bool accepted, const QString& message);
    void finishYes();
    void finishWrongYes();
    void finishNo();
    // The drop pop-up is open (true): input waits.
    void dropPopupOpen(bool open);
    // The user's turn ran out holding a drawn card: it goes to the pile without an event.
    void discardOnTimeout();
    void autoDiscardCard(int cardId);
    // The top of the open pile, or an empty pile; it carries the joker badge when it has the rank of the
    // wild card `joker` (the status names it before the hand is dealt, and to players who sit out).
    void setOpenPileTop(const QString& code, const QString& joker);
    void checkAfterEveryMove();
    void showWarning(const QString& text);

    const RummyHand& hand() const { return m_hand; }
    bool discardInFlight() const { return m_discardInFlight != 0; }

    engine::Ref<CachetaConnection> cachetmanager;
    engine::Ref<engine::GameObject> handArea;
    engine::Ref<engine::GameObject> placeholderCard;
    engine::Ref<engine::GameObject> discardArea;
    engine::Ref<engine::GameObject> finishDesk;
    engine::Ref<engine::GameObject> newGroup;
    engine::Ref<engine::GameObject> textovercardcanvas;
    engine::Ref<engine::GameObject> wildcardlocation;
    engine::Ref<engine::Text> warning;
    engine::Ref<engine::GameObject> groupButton;
    engine::Ref<engine::GameObject> dicardcardbutton;
    engine::Ref<engine::GameObject> declaredialogue;
    engine::Ref<engine::GameObject> blackObject;
    engine::Ref<engine::GameObject> pureSequenceTick;
    engine::Ref<engine::GameObject> sequenceTick;
    engine::Ref<engine::GameObject> scoreTick;

    // It is the user's turn and play is allowed; one pick from deck or pile is allowed.
    bool ischaal = false;
    bool getcard = false;
    bool finished = false;
    bool isdeclared = false;
    bool wrongdecralre = false;
    bool canplay = false;
    bool placeholderclicked = false;
    // A tournament's valid groups read with no points ("Pure Sequence (0)").
    bool zeroPointLabels = false;
    int drawnard = 0;
    int finishdeskcard = 0;
    QList<int> uplist;

protected:
    void declareFields(engine::FieldList& fields) override;

private:
    HandCardView* makeCard(const HandCard& card, const QVector2D& at);
    HandCardView* view(int cardId) const;
    bool inputBlocked() const;
    bool holdsJoker(const HandGroup& group) const;
    // The refusals a pick from deck or pile shares; true when the pick may go.
    bool mayPick();
    void sendDiscard(int cardId);
    void landCard(int cardId, engine::GameObject* area);
    void lowerSelection();
    void layout(float seconds = 0.2f);
    void refreshLabels();
    void refreshButtons();
    void returnCard(int cardId);
    QVector2D positionOf(const engine::GameObject* object) const;
    engine::Routine clearWarning(int shown);
    engine::Routine discardFinishSlotCard(int cardId);

    RummyHand m_hand;
    std::map<int, engine::Ref<HandCardView>> m_views;
    std::map<int, QVector2D> m_slots;
    bool m_dealt = false;
    bool m_dragMoved = false;
    int m_dragged = 0;
    int m_discardInFlight = 0;
    int m_warnings = 0;
};

} // namespace rummy
