/*
 * Supplies the red and black table's parameters to the shared round controller. They are built on
 * the first call and kept until the program ends, so callers may hold the reference. The draw time
 * is taken from the card turn plus one second, so it follows a change to CardReveal::turnSeconds.
 */
#include "roundtables/RedBlackGame.h"

#include "roundtables/CardReveal.h"
#include "roundtables/RedBlackRecords.h"

namespace roundtables {

const RoundGame& redBlackGame() {
    static const RoundGame game = [] {
        RoundGame g;
        g.nsp = QStringLiteral("/red_black");
        g.timerEvent = QStringLiteral("red_black_timer");
        g.statusEvent = QStringLiteral("red_black_status");
        g.loggedEvents = {QStringLiteral("leave-table")};
        g.connectEmit = QStringLiteral("red_black_timer");
        g.roundIdKey = QStringLiteral("rbid");
        g.placeBet = {RBConfig::RedAndBlackPutBet, CallKind::Form};
        g.ownResult = {RBConfig::RedAndBlackResult, CallKind::Form};
        // The code comes first and the name second. Both are strings, so a swapped pair would
        // still compile.
        g.options = {{QStringLiteral("1"), QStringLiteral("Red")},
                     {QStringLiteral("2"), QStringLiteral("Black")},
                     {QStringLiteral("3"), QStringLiteral("Pair")},
                     {QStringLiteral("4"), QStringLiteral("Color")},
                     {QStringLiteral("5"), QStringLiteral("Sequence")},
                     {QStringLiteral("6"), QStringLiteral("PureSequence")},
                     {QStringLiteral("7"), QStringLiteral("Set")}};
        // The three cards turn after the banner.
        g.drawSeconds = CardReveal::turnSeconds + 1.0f;
        // The controller is shared between games, so it reaches this table's own payload format
        // through this function.
        g.readStatus = &readRedBlackStatus;
        return g;
    }();
    return game;
}

} // namespace roundtables
