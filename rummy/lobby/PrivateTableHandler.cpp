/*
 * Lets the player create a private points table or join one by code. The slider gets its range
 * from the stored wallet and keeps the last boot in m_bootValue; the create button weighs that
 * against the typed text, while the join button sends the trimmed code. Both share m_sending,
 * which is set before the request starts and cleared when its reply arrives or the panel is
 * disabled. On success the code, boot and size are stored first, and only then is the table scene
 * opened.
 */
#include "rummy/lobby/PrivateTableHandler.h"

#include "core/config/Configuration.h"
#include "core/network/WebRequest.h"
#include "core/scenes/GameSelection.h"
#include "core/ui/CommonUtil.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/FieldList.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "rummy/Log.h"
#include "rummy/RummyRecords.h"
#include "rummy/RummyScriptable.h"
#include "rummy/lobby/PrivateEndpoints.h"
#include "rummy/lobby/PrivateTableRules.h"

namespace rummy {

namespace {

void setText(const engine::Ref<engine::Text>& text, const QString& value) {
    if (text)
        text->setText(value);
}

// Both calls identify the user the same way and differ in one field: "boot_value" to create,
// "table_id" to join.
net::FormFields formWith(const QString& name, const QString& value) {
    return {{QStringLiteral("user_id"), core::Configuration::getId()},
            {QStringLiteral("token"), core::Configuration::getToken()},
            {name, value}};
}

// The seat a reply names the table by, when it names one.
const PlayerData* firstSeat(const std::vector<PlayerData>& rows) {
    // The pointer leads into the reply's own list, so it is valid only as long as that reply; the
    // routines below keep the reply as a local until they end.
    return rows.empty() ? nullptr : &rows.front();
}

// The boot goes both to the shared hand-over object, for this run, and to the preference key the
// public points lobby also writes. A reply without a size leaves the stored Getpointplayer as it
// was.
void storeTable(const PlayerData& seat) {
    RummyScriptable::shared().boot_value = seat.boot_value.toText();
    engine::PreferenceStore::setString(QStringLiteral("Getpointboot"), seat.boot_value.toText());
    // The table sends the stored size: a private table's, not the last public one chosen.
    if (!seat.no_of_players.isEmpty())
        engine::PreferenceStore::setString(QStringLiteral("Getpointplayer"), seat.no_of_players);
    engine::PreferenceStore::save();
}

} // namespace

void PrivateTableHandler::awake() {
    if (!slider)
        return;
    const engine::Ref<PrivateTableHandler> self(this);
    // The listener holds a Ref because the slider may still report a change after this panel is
    // destroyed.
    slider->onValueChanged.addListener([self](float value) {
        if (self)
            self->printSliderValue(value);
    });
}

void PrivateTableHandler::onEnable() {
    // Read again at each opening, so the balance follows what was won or lost since the last one.
    const QString balance = QStringLiteral("You have ") +
                            core::CommonUtil::money(core::CommonUtil::storedWallet()) +
                            QStringLiteral(" chips");
    setText(chipstext1, balance);
    setText(chipstext2, balance);
}

void PrivateTableHandler::start() {
    if (!slider) {
        qCWarning(lcRummy) << "Slider is not assigned.";
        return;
    }
    // Boots are sent as whole numbers, so the slider must not stop between two of them.
    slider->setWholeNumbers(true);
    setSliderRange(1.0f, float(PrivateTableRules::bootCeiling(core::CommonUtil::storedWallet())));
}

// A closed panel stops its request with its routines; the next one must still be allowed.
void PrivateTableHandler::onDisable() {
    m_sending = false;
}

// Resets the choice to the lower end. A range of 1 to 500 labels the ends "1" and "500", puts the
// slider at 1 and shows "Boot Value: 1".
void PrivateTableHandler::setSliderRange(float minValue, float maxValue) {
    if (!slider)
        return;
    slider->setMinValue(minValue);
    setText(minvalue, QString::number(qRound(minValue)));
    slider->setMaxValue(maxValue);
    setText(maxvalue, QString::number(qRound(maxValue)));
    // The silent setter keeps the listener out of it; the next line updates the label and the kept
    // boot once, from the value the slider really holds.
    slider->setValueWithoutNotify(minValue);
    printSliderValue(slider->value());
}

void PrivateTableHandler::printSliderValue(float value) {
    if (!valueText)
        return;
    m_bootValue = value;
    valueText->setText(QStringLiteral("Boot Value: ") + QString::number(qRound(value)));
}

void PrivateTableHandler::createtable() {
    if (m_sending)
        return;
    const QString typed = bootinputfield ? bootinputfield->text() : QString();
    // The wallet is read at the tap, so the limit is the current balance and not the one the
    // slider's range was built from.
    const PrivateTableRules::BootChoice choice =
        PrivateTableRules::chosenBoot(typed, m_bootValue, core::CommonUtil::storedWallet());
    // No boot means the choice was refused: the reason is shown and no request is sent, so
    // m_sending stays clear for the next try.
    if (!choice.boot) {
        showtoastmessage(choice.refusal);
        return;
    }
    // Set before the routine starts, so a second tap on either button is ignored while the call is
    // pending.
    m_sending = true;
    startRoutine(postGetPrivateTable(*choice.boot));
}

void PrivateTableHandler::JoinRummyPrivate() {
    if (m_sending || !joincode)
        return;
    // Spaces around a pasted code are dropped: " AB12 " is sent as "AB12", and a field of spaces
    // counts as empty.
    const QString code = joincode->text().trimmed();
    if (code.isEmpty()) {
        showtoastmessage(QStringLiteral("Enter the table code"));
        return;
    }
    m_sending = true;
    startRoutine(postJoinPrivateTable(code));
}

void PrivateTableHandler::showtoastmessage(const QString& message) {
    core::CommonUtil::showToast(message);
}

engine::Routine PrivateTableHandler::postGetPrivateTable(int boot) {
    const std::optional<PrivateRummyTable> reply = co_await core::WebRequest::postForm<PrivateRummyTable>(
        core::Configuration::url(PrivateEndpoints::GetPrivateTable),
        formWith(QStringLiteral("boot_value"), QString::number(boot)), QStringLiteral("Error"));
    // Cleared before the reply is examined, so that each of the exits below leaves both buttons
    // usable.
    m_sending = false;
    if (!reply) {
        showtoastmessage(QStringLiteral("Could not create the table, please try again"));
        co_return;
    }
    const PlayerData* seat = firstSeat(reply->table_data);
    if (reply->code != 200 || !seat) {
        // A refusal shows the server's own message; the fixed text covers a 200 reply that names
        // no seat.
        showtoastmessage(reply->code != 200 ? reply->message : QStringLiteral("The table was not created"));
        co_return;
    }
    // The creator learns the code from the reply's table_id, whereas a joining player already has
    // it and stores the one typed.
    RummyScriptable::shared().tableCode = seat->table_id;
    storeTable(*seat);
    openTable();
}

// The code is taken by value, as it is needed again after the wait, when the caller's string is
// gone.
engine::Routine PrivateTableHandler::postJoinPrivateTable(QString code) {
    const std::optional<JoinRootObject> reply = co_await core::WebRequest::postForm<JoinRootObject>(
        core::Configuration::url(PrivateEndpoints::JoinTable), formWith(QStringLiteral("table_id"), code),
        QStringLiteral("Error"));
    m_sending = false;
    if (!reply) {
        showtoastmessage(QStringLiteral("Could not join the table, please try again"));
        co_return;
    }
    // 406: the user already sits at that table, which the stored choice still names.
    if (reply->code == 406) {
        openTable();
        co_return;
    }
    const PlayerData* seat = firstSeat(reply->table_data);
    if (reply->code != 200 || !seat) {
        showtoastmessage(reply->code != 200 ? reply->message : QStringLiteral("No table has this code"));
        co_return;
    }
    // Code, boot and size are in place before the scene load is requested, so the table can read
    // them from its start.
    RummyScriptable::shared().tableCode = code;
    storeTable(*seat);
    openTable();
}

void PrivateTableHandler::openTable() {
    if (gameSelection)
        gameSelection->loaddynamicscenebyname(QString::fromLatin1(TableScene));
}

// m_sending is not declared, as it describes a request in progress and not the panel's setup.
void PrivateTableHandler::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("slider", slider);
    fields.ref("valueText", valueText);
    fields.ref("minvalue", minvalue);
    fields.ref("maxvalue", maxvalue);
    fields.ref("chipstext1", chipstext1);
    fields.ref("chipstext2", chipstext2);
    fields.ref("bootinputfield", bootinputfield);
    fields.ref("joincode", joincode);
    fields.ref("gameSelection", gameSelection);
    fields.value("m_bootValue", m_bootValue);
}

} // namespace rummy
