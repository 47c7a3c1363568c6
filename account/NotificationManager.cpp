/*
 * Fetches the user's notifications whenever the component is enabled and rebuilds the list of rows
 * from the reply. onEnable() starts load(), which clears the old rows and hands a good reply to
 * showRows(); a tap on a row starts openPicture(). Both routines carry the visit number they were
 * started with and compare it with m_visit after waiting, so late results are dropped.
 */
#include "account/NotificationManager.h"

#include "account/FormRequest.h"
#include "account/ImageUtil.h"
#include "account/ListDates.h"
#include "account/Log.h"
#include "account/RowLabels.h"
#include "core/config/Configuration.h"
#include "core/network/APIManager.h"
#include "core/ui/CommonUtil.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TaskError.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace account {

void NotificationManager::onEnable() {
    // The count rises before it is passed on. If the panel is reopened while request 1 is pending,
    // m_visit becomes 2 and the reply to request 1 no longer matches.
    startRoutine(load(++m_visit));
}

engine::Routine NotificationManager::load(int visit) {
    const engine::Task<records::ResponseDataNotification> call =
        core::APIManager::post<records::ResponseDataNotification>(
            core::Configuration::adminUrl("/api/User/getNotifications"),
            {{"user_id", FormRequest::userId()}, {"token", FormRequest::token()}});
    std::optional<records::ResponseDataNotification> reply;
    try {
        reply = co_await call;
    } catch (const engine::TaskError& error) {
        FormRequest::reportFailure(QStringLiteral("notification list"), error.message());
    }
    // The visit number alone does not catch a panel that was closed and not reopened, hence the
    // active check. Leaving here keeps the old rows, as nothing has been cleared yet.
    if (!reply || visit != m_visit || !isActiveAndEnabled())
        co_return;
    for (const engine::Ref<engine::GameObject>& row : prefabs)
        if (row)
            destroy(row.get());
    prefabs.clear();
    if (reply->code != 200) {
        if (NOdata)
            NOdata->setActive(true);
        core::CommonUtil::showToast(reply->message);
        co_return;
    }
    showRows(*reply);
}

void NotificationManager::showRows(const records::ResponseDataNotification& reply) {
    if (NOdata)
        NOdata->setActive(reply.notification.empty());
    if (!prefab || !parent)
        return;
    // Counts the rows shown, not the records: of three notifications whose second has an
    // unreadable date, the rows are numbered 1 and 2.
    int place = 0;
    for (const records::Notifications& notification : reply.notification) {
        const std::optional<QString> date = formatListDate(notification.added_date);
        if (!date) {
            qCWarning(lcAccount).noquote()
                << "notification" << notification.id << "left out, its date is" << notification.added_date;
            continue;
        }
        engine::GameObject* row = instantiate(*prefab, parent.get());
        row->setActive(true);
        setLabel(row, 1, QString::number(++place));
        setLabel(row, 2, notification.msg);
        setLabel(row, 3, *date);
        prefabs.emplace_back(row);
        if (auto* button = row->getComponent<engine::Button>()) {
            const engine::Ref<NotificationManager> self(this);
            // The name is copied because the reply it comes from is gone by the time of a tap. The
            // visit number, by contrast, is read at the tap.
            const QString image = notification.image;
            button->onClick.addListener([self, image] {
                if (self)
                    self->startRoutine(self->openPicture(image, self->m_visit));
            });
        }
    }
}

engine::Routine NotificationManager::openPicture(QString image, int visit) {
    const engine::Task<engine::Sprite> download =
        ImageUtil::getSpriteFromURLAsync(core::Configuration::adminUrl("/uploads/images/") + image);
    const engine::Sprite picture = co_await download;
    // A download that ends after the list was shown again must not open its pop-up over the new
    // list.
    if (visit != m_visit || !notificationbannerimg)
        co_return;
    engine::GameObject* frame = notificationbannerimg->child(0);
    engine::GameObject* holder = frame ? frame->child(0) : nullptr;
    if (engine::Image* shown = holder ? holder->getComponent<engine::Image>() : nullptr)
        shown->setSprite(picture);
    notificationbannerimg->setActive(true);
}

void NotificationManager::declareFields(engine::FieldList& fields) {
    fields.ref("prefab", prefab);
    fields.ref("parent", parent);
    fields.ref("NOdata", NOdata);
    fields.ref("notificationbannerimg", notificationbannerimg);
    fields.refs("prefabs", prefabs);
}

} // namespace account
