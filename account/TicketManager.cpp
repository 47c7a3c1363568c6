/*
 * Fetches the player's tickets into list rows and posts new ones. Enabling the component clears
 * the form and starts loadList; after a ticket is posted, create starts loadList again, so a new
 * ticket appears by refetching and not by adding a row here. m_visit numbers the loads so that
 * only the latest may fill the list, and m_sending keeps a second ticket from going out while one
 * is in flight. The screenshot is not held here but read as text from SpriteManager.
 */
#include "account/TicketManager.h"

#include "account/FormRequest.h"
#include "account/ImageUtil.h"
#include "account/ListDates.h"
#include "account/Log.h"
#include "account/RowLabels.h"
#include "account/SpriteManager.h"
#include "core/config/Configuration.h"
#include "core/network/APIManager.h"
#include "core/ui/CommonUtil.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TaskError.h"
#include "records/CoreRecords.h"

namespace account {

namespace {

// Points into the SpriteManager itself, so clearing through it clears the shared string. It is
// null when there is no manager, which callers must test.
QString* ticketSlot() {
    SpriteManager* pictures = SpriteManager::instance();
    return pictures ? &pictures->base64forimgeforticket : nullptr;
}

} // namespace

// Codes are compared as text, so an empty or unlisted code gives "Unknown".
QString TicketManager::statusName(const QString& code) {
    if (code == QLatin1String("0"))
        return QStringLiteral("Pending");
    if (code == QLatin1String("1"))
        return QStringLiteral("Processing");
    if (code == QLatin1String("2"))
        return QStringLiteral("Resolved");
    return QStringLiteral("Unknown");
}

// The inverse of categoryCode. Categories count from 1 while statuses count from 0, so "1" is
// "Withdraw" here but "Processing" in statusName.
QString TicketManager::categoryName(const QString& code) {
    if (code == QLatin1String("1"))
        return QStringLiteral("Withdraw");
    if (code == QLatin1String("2"))
        return QStringLiteral("Deposit");
    if (code == QLatin1String("3"))
        return QStringLiteral("Others");
    return QStringLiteral("Unknown");
}

QString TicketManager::categoryCode(const QString& caption) {
    if (caption == QLatin1String("Withdraw"))
        return QStringLiteral("1");
    if (caption == QLatin1String("Deposit"))
        return QStringLiteral("2");
    if (caption == QLatin1String("Others"))
        return QStringLiteral("3");
    // The empty result is what makes generateTicket refuse the category. Matching is
    // case-sensitive, so "withdraw" ends here too.
    return {};
}

void TicketManager::onEnable() {
    if (descriptionField)
        descriptionField->setText(QString());
    // The picture's frame and the ticketlogoImage placeholder are shown in turn: this puts the
    // placeholder back, and onUpdateTicketImageButtonClick swaps them the other way.
    if (ticketImage) {
        ticketImage->setSprite(engine::Sprite());
        if (engine::GameObject* frame = ticketImage->gameObject()->parent())
            frame->setActive(false);
    }
    if (ticketlogoImage)
        ticketlogoImage->setActive(true);
    // A new form starts without a screenshot: an earlier ticket's must not go with this one.
    if (QString* slot = ticketSlot())
        slot->clear();
    // Raising m_visit retires any load still waiting. If load 1 is pending when the panel reopens,
    // this one becomes 2, and the reply to 1 is dropped because 1 no longer equals m_visit.
    startRoutine(loadList(++m_visit));
}

engine::Routine TicketManager::loadList(int visit) {
    if (generateTicketPanel)
        generateTicketPanel->setActive(false);
    const engine::Task<records::TicketRootObject> call = core::APIManager::post<records::TicketRootObject>(
        core::Configuration::adminUrl("/api/User/getTickets"),
        {{"user_id", FormRequest::userId()}, {"token", FormRequest::token()}});
    // Declared outside the try so that a failed call leaves it empty and takes the same exit as an
    // outdated one.
    std::optional<records::TicketRootObject> reply;
    try {
        reply = co_await call;
    } catch (const engine::TaskError& error) {
        qCWarning(lcAccount).noquote() << "Failed to fetch tickets: " + error.message();
        core::CommonUtil::showToast(FormRequest::failedText());
    }
    // The panel may have closed or a newer load begun during the wait. Leaving here keeps the
    // earlier rows, since showRows is what removes them.
    if (!reply || visit != m_visit || !isActiveAndEnabled())
        co_return;
    showRows(*reply);
}

void TicketManager::showRows(const records::TicketRootObject& reply) {
    for (const engine::Ref<engine::GameObject>& row : ticketPrefabs)
        if (row)
            destroy(row.get());
    // Emptying the list also restarts the numbering, which is taken from its size: with no rows
    // yet, the first ticket gets 0 + 1 = 1.
    ticketPrefabs.clear();
    if (!prefab || !content)
        return;
    for (const records::Ticket& ticket : reply.tickets) {
        engine::GameObject* row = instantiate(*prefab, content.get());
        // The clone comes from a hidden template and would stay hidden without this.
        row->setActive(true);
        setLabel(row, 0, QString::number(ticketPrefabs.size() + 1));
        setLabel(row, 1, ticket.description);
        setLabel(row, 2, statusName(ticket.status));
        setLabel(row, 3, categoryName(ticket.category));
        setLabel(row, 4, formatListDate(ticket.added_date).value_or(QStringLiteral("Invalid Date")));
        ticketPrefabs.emplace_back(row);
    }
}

void TicketManager::onUpdateTicketImageButtonClick(const QString& target) {
    ImageUtil::openGallery(target, ticketImage.get(), ticketlogoImage.get());
    if (ticketImage && ticketImage->gameObject()->parent())
        ticketImage->gameObject()->parent()->setActive(true);
    if (ticketlogoImage)
        ticketlogoImage->setActive(false);
}

void TicketManager::chooseCategory(const QString& caption) {
    if (categoryLabel)
        categoryLabel->setText(caption);
}

void TicketManager::generateTicket() {
    if (m_sending)
        return;
    const QString description = descriptionField ? descriptionField->text() : QString();
    const QString* slot = ticketSlot();
    const QString screenshot = slot ? *slot : QString();
    // A description of spaces alone counts as empty, but an accepted one is sent as typed, with
    // its outer spaces.
    if (description.trimmed().isEmpty() || screenshot.isEmpty()) {
        core::CommonUtil::showToast(QStringLiteral("Please Enter Description and Screenshot"));
        return;
    }
    categoryNumber = categoryCode(categoryLabel ? categoryLabel->text() : QString());
    if (categoryNumber.isEmpty()) {
        core::CommonUtil::showToast(QStringLiteral("Invalid Category"));
        return;
    }
    startRoutine(create(description, categoryNumber, screenshot));
}

// The strings are taken by value because the routine outlives generateTicket's locals; references
// would dangle once it waits at co_await.
engine::Routine TicketManager::create(QString description, QString category, QString screenshot) {
    m_sending = true;
    FormRequest::hold(submitButton, true);
    const engine::Task<records::messageprint> call = core::APIManager::post<records::messageprint>(
        core::Configuration::adminUrl("/api/User/createTicket"), {{"user_id", FormRequest::userId()},
                                                                  {"token", FormRequest::token()},
                                                                  {"description", description},
                                                                  {"category", category},
                                                                  {"img", screenshot}});
    std::optional<records::messageprint> reply;
    try {
        reply = co_await call;
    } catch (const engine::TaskError& error) {
        FormRequest::reportFailure(QStringLiteral("ticket"), error.message());
    }
    // Reached after success and after a caught TaskError, so neither leaves the form locked.
    m_sending = false;
    FormRequest::hold(submitButton, false);
    // Without a reply no reload is started, so this path does not hide the form or clear what was
    // typed.
    if (!reply)
        co_return;
    core::CommonUtil::showToast(reply->message);
    // The reload also hides the form, as loadList does that first.
    startRoutine(loadList(++m_visit));
}

// The names are separate from the members and need not match: submitButton is listed as
// "SubmitButton".
void TicketManager::declareFields(engine::FieldList& fields) {
    fields.ref("content", content);
    fields.ref("prefab", prefab);
    fields.ref("generateTicketPanel", generateTicketPanel);
    fields.ref("descriptionField", descriptionField);
    fields.ref("categoryLabel", categoryLabel);
    fields.ref("ticketImage", ticketImage);
    fields.ref("ticketlogoImage", ticketlogoImage);
    fields.ref("SubmitButton", submitButton);
    fields.value("categoryNumber", categoryNumber);
    fields.refs("ticketPrefabs", ticketPrefabs);
}

} // namespace account
