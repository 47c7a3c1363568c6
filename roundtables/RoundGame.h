#pragma once

#include "core/network/Endpoints.h"
#include "records/RecordJson.h"
#include "roundtables/RoundRecords.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace roundtables {

// How a table's REST call travels: a JSON object body, a form, a form whose "Token" header carries
// the session token, or a URL-encoded form (the own result only).
enum class CallKind { Json, Form, FormWithSessionToken, UrlEncodedForm };

struct RoundCall {
    core::Endpoint endpoint;
    CallKind kind = CallKind::Form;
};

// One betting option: its code on the wire and the name of its betting area in the scene.
struct RoundOption {
    QString code;
    QString name;
};

// Everything one timed-round table differs in; the round controller reads nothing else about its game.
struct RoundGame {
    QString nsp;
    QString timerEvent;
    QString statusEvent;
    // Pushes that are only logged.
    QStringList loggedEvents;
    // Emitted with its own name as the single argument on connect and after a rebuild; empty: none.
    QString connectEmit;
    // Whether every status record first asks for the timer again (the connect emit).
    bool emitsOnEveryStatus = false;
    // The stored key of the last round whose betting phase this device saw; empty: none.
    QString roundIdKey;
    RoundCall placeBet;
    RoundCall ownResult;
    std::vector<RoundOption> options;
    // Whether a bet above the stored balance is refused on the device.
    bool checksBalance = true;
    // Whether the own result is also asked as the draw is shown, so a winner's chips fly to the player.
    bool asksEarlyResult = true;
    // Whether the first status after opening draws the history strip; otherwise only round ends do.
    bool drawsHistoryAtOpen = true;
    // Whether an own result 103 with a positive win_amount counts as a win.
    bool wins103WithAmount = true;
    bool showsRoundEndToast = true;
    // Whether every closed status starts the round end (once per round), instead of the closed status
    // that follows the last timer tick.
    bool endsRoundOnClosedStatus = false;
    // Seconds the table shows its draw before settling, after the banner and the deal.
    float drawSeconds = 0.0f;
    // Whether the chips are gathered to the winning area at the end; otherwise they are removed.
    bool gathersChips = true;
    // Shown when an option is tapped while betting is closed; empty: the tap does nothing.
    QString closedBettingToast;
    // Shown for a place-bet reply 226 (a second bet on one option in a round); empty: none.
    QString sameOptionBetToast;
    // Whether every refused bet shows the reply's message, not only 402 and 406.
    bool toastsEveryRefusal = false;
    // Refusal codes that show no message.
    QList<int> silentRefusals;
    // Whether a return from the background rebuilds the connection.
    bool rebuildsOnResume = true;
    // Whether the connect emit goes out again once a round's presentation is over.
    bool emitsAfterRound = false;
    // Shown when an option is tapped before the round's first timer tick (empty: nothing); unset: as
    // closedBettingToast.
    std::optional<QString> notStartedToast;
    // Whether simulated players and the crowd bet while betting is open.
    bool simulatesBets = true;
    // Whether an accepted bet flies the player's chip onto its option (otherwise only the coin sound).
    bool fliesOwnChip = true;
    // Whether every further open status of a round raises the other players' totals on each option by a
    // random 10 to 140, for a table without simulated chips.
    bool growsOtherTotals = false;
    // Whether the history strip shows each past round's joker card instead of its winning option.
    bool historyShowsCards = false;
    // Chip scales while flying in and while lying on the table.
    float placedChipScale = 0.4f;
    float lyingChipScale = 0.3f;
    std::function<std::optional<RoundStatus>(const records::Json& payload)> readStatus;

    // The index of an option code, or -1.
    int optionIndex(const QString& code) const {
        for (std::size_t i = 0; i < options.size(); ++i)
            if (options[i].code == code)
                return int(i);
        return -1;
    }
};

} // namespace roundtables
