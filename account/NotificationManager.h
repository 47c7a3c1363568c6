#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "records/AccountRecords.h"

#include <vector>

namespace account {

// The notification list, loaded each time its panel shows: one row per notification (its place, message
// and date) and a tap on a row opens its picture in the pop-up.
class NotificationManager : public engine::Cloneable<NotificationManager> {
public:
    // Set by the scene. A row's second, third and fourth children are its place, message and date labels;
    // the pop-up's picture is the image on the first child of its first child.
    engine::Ref<engine::GameObject> prefab;
    engine::Ref<engine::GameObject> parent;
    engine::Ref<engine::GameObject> NOdata;
    engine::Ref<engine::GameObject> notificationbannerimg;

protected:
    void declareFields(engine::FieldList& fields) override;
    void onEnable() override;

private:
    engine::Routine load(int visit);
    engine::Routine openPicture(QString image, int visit);
    void showRows(const records::ResponseDataNotification& reply);

    std::vector<engine::Ref<engine::GameObject>> prefabs;
    // Counts the showings, so that a reply for an earlier one applies to nothing.
    int m_visit = 0;
};

} // namespace account
