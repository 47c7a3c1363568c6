/*
 * Turns one tournament record into the heading texts of the information panel, rewriting the date
 * and formatting both amounts on the way; a text that is not wired is skipped.
 */
#include "rummy/lobby/TurnamateInfoReference.h"

#include "core/ui/CommonUtil.h"
#include "engine/scene/FieldList.h"
#include "engine/ui/Text.h"
#include "rummy/Log.h"

#include <QDate>

namespace rummy {

void TurnamateInfoReference::SetText(const TournamentInfo& tournament) {
    // The date is parsed before any text is touched, so a refused record changes nothing on the
    // panel.
    const QDate start = QDate::fromString(tournament.start_date, QStringLiteral("yyyy-MM-dd"));
    if (!start.isValid()) {
        qCWarning(lcRummy) << "tournament start date is not yyyy-MM-dd:" << tournament.start_date;
        return;
    }
    // The date is turned round for display: 2024-03-09 is shown as 09-03-2024.
    if (StartDate)
        StartDate->setText(start.toString(QStringLiteral("dd-MM-yyyy")));
    if (RegistrationFee)
        RegistrationFee->setText(core::CommonUtil::money(tournament.registration_fee));
    if (WinAmout)
        WinAmout->setText(core::CommonUtil::money(tournament.winning_amount));
    if (MaximumPlayer)
        MaximumPlayer->setText(tournament.max_player);
}

void TurnamateInfoReference::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("StartDate", StartDate);
    fields.ref("RegistrationFee", RegistrationFee);
    fields.ref("WinAmout", WinAmout);
    fields.ref("MaximumPlayer", MaximumPlayer);
}

} // namespace rummy
