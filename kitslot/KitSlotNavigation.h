#pragma once

#include "slotkit/KitNavigation.h"

namespace kitslot {

// The kit's navigation in this app: scenes through the app's scene loader, links from the deployment
// settings opened through the device, and only on the hosts those links name.
class KitSlotNavigation : public slotkit::KitNavigation {
public:
    void openScene(const QString& key) override;
    QUrl link(Link which) const override;
    bool openUrl(const QUrl& url) override;
};

} // namespace kitslot
