/*
 * Supplies the parameters by which the shared round controller plays jhandi munda: its events, its
 * calls, its options and its status reader. The set is built on the first call and lives until the
 * program ends, so the returned reference stays valid.
 */
#include "roundtables/JhandiMundaGame.h"

#include "roundtables/JhandiMundaRecords.h"

namespace roundtables {

const RoundGame& jhandiMundaGame() {
    static const RoundGame game = [] {
        RoundGame g;
        g.nsp = QStringLiteral("/jhandi_munda");
        g.timerEvent = QStringLiteral("jhandi_munda_timer");
        g.statusEvent = QStringLiteral("jhandi_munda_status");
        g.loggedEvents = {QStringLiteral("leave-table")};
        g.connectEmit = QStringLiteral("jhandi_munda_timer");
        g.roundIdKey = QStringLiteral("jmid");
        g.placeBet = {JhandiMundaConfig::JhundiMunda_Prediction_PutBet, CallKind::Form};
        g.ownResult = {JhandiMundaConfig::JhandimundaResult, CallKind::Form};
        const QStringList faces{"Heart", "Spade", "Diamond", "Club", "Face", "Flag"};
        // Codes start at 1: Heart is "1" and Flag "6". The dice and the scene subtract 1 from a
        // code to index their lists.
        for (int face = 0; face < faces.size(); ++face)
            g.options.push_back({QString::number(face + 1), faces[face]});
        // The dice tumble and settle in their rows before the round settles.
        g.drawSeconds = 3.0f;
        g.readStatus = &readJhandiMundaStatus;
        return g;
    }();
    return game;
}

} // namespace roundtables
