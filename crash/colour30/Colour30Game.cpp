#include "crash/colour30/Colour30Game.h"

#include "crash/colour30/ColourRecords.h"
#include "crash/colour30/DigitColours.h"

namespace crash {

const roundtables::RoundGame& colour30Game() {
    static const roundtables::RoundGame game = [] {
        roundtables::RoundGame g;
        g.nsp = QStringLiteral("/color_prediction");
        g.timerEvent = QStringLiteral("color_prediction_timer");
        g.statusEvent = QStringLiteral("color_prediction_status");
        g.connectEmit = QStringLiteral("color_prediction_timer");
        g.emitsOnEveryStatus = true;
        g.roundIdKey = QStringLiteral("cpid");
        g.placeBet = {ColorPredictionConfig::PlaceBet, roundtables::CallKind::Json};
        g.ownResult = {ColorPredictionConfig::GetResult, roundtables::CallKind::UrlEncodedForm};
        for (int digit = 0; digit <= 9; ++digit)
            g.options.push_back({QString::number(digit), QStringLiteral("Digit%1").arg(digit)});
        g.options.push_back({QLatin1String(DigitColours::Green), QStringLiteral("Green")});
        g.options.push_back({QLatin1String(DigitColours::Violet), QStringLiteral("Violet")});
        g.options.push_back({QLatin1String(DigitColours::Red), QStringLiteral("Red")});
        g.options.push_back({QLatin1String(DigitColours::Big), QStringLiteral("Big")});
        g.options.push_back({QLatin1String(DigitColours::Small), QStringLiteral("Small")});
        // The server decides whether the balance covers the stake.
        g.checksBalance = false;
        g.wins103WithAmount = true;
        // The result is asked once, when the round settles; the chips are not gathered to a winner.
        g.asksEarlyResult = false;
        g.drawsHistoryAtOpen = false;
        g.endsRoundOnClosedStatus = true;
        // The wheel spins and stops before the round settles.
        g.drawSeconds = 5.0f;
        g.gathersChips = false;
        g.closedBettingToast = QStringLiteral("Please wait for the round to start");
        g.sameOptionBetToast = QStringLiteral("Already added bet on the same number.");
        g.toastsEveryRefusal = true;
        g.placedChipScale = 1.0f;
        g.lyingChipScale = 0.8f;
        g.readStatus = &readColourStatus;
        return g;
    }();
    return game;
}

} // namespace crash
