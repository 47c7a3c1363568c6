#pragma once

#include "cardtables/teenpatti/TeenPattiRecords.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace cardtables {

// The table's decisions that need no screen: hand labels, whose turn is before whose, which side show is
// open, who goes on the show panel, and which typed boots may be sent.
namespace TeenPattiRules {

// The teen patti hand ranks, best first (the codes the server uses).
enum HandCode { SET = 1, PURE_SEQUENCE = 2, SEQUENCE = 3, COLOR = 4, TPPAIR = 5, TPHIGH_CARD = 6 };

struct HandLabel {
    QString label;
    HandCode code = TPHIGH_CARD;
};

// The label of three card codes (suit letters then rank); nothing, with the error logged, when a rank is
// not a card's.
std::optional<HandLabel> evaluateHand(const QString& card1, const QString& card2, const QString& card3);

// The table id of a "get-table" reply: only a success with a seat row names one.
QString tableIdOf(const ApiResponse& reply);

// The player a side show asks: the nearest earlier player in turn order who has not packed, wrapping
// round; empty when the user is not playing or nobody else is left.
QString previousPlayer(const std::vector<TPGameUser>& players, const QString& userId);

// The newest side show request still waiting for its answer, or null.
const SlideShowItem* pendingSideShow(const std::vector<SlideShowItem>& requests);

// The show panel's two sides: the user's own row and the last row of another player still in. Nothing
// unless the user played and at least two players have not packed.
std::optional<std::pair<TPGameUser, TPGameUser>> showPair(const std::vector<TPGameUser>& players,
                                                          const QString& userId);

// True when the side show is offered rather than the show: three or more players not packed.
bool offersSideShow(const std::vector<TPGameUser>& players);

// The seat rows in screen order: the user's row first, the others in their order.
std::vector<TPUserData> ownFirst(std::vector<TPUserData> rows, const QString& userId);

// The move badge of a log row: "Blind", "Blind 2x", "Chaal" or "Chaal 2x".
QString moveBadge(const TPGameLog& move);

// A boot typed or chosen on a slider: a whole number of at least 1 (blanks around it allowed); nothing
// otherwise.
std::optional<int> wholeBoot(const QString& typed);
// A boot the player chose: a whole number from 1 up to the wallet; nothing otherwise.
std::optional<int> bootWithin(const QString& typed, engine::Money wallet);
// The top of the boot slider: the wallet's whole part, at least 1.
int bootCeiling(engine::Money wallet);

} // namespace TeenPattiRules

} // namespace cardtables
