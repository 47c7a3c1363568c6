#include "account/ProfileManager.h"

#include "core/config/DeploymentSettings.h"
#include "engine/scene/FieldList.h"
#include "engine/ui/Text.h"

namespace account {

void ProfileManager::awake() {
    claimInstance();
}

void ProfileManager::start() {
    if (versionText)
        versionText->setText(QStringLiteral("Version ") + core::DeploymentSettings::current().appVersion);
}

void ProfileManager::declareFields(engine::FieldList& fields) {
    fields.ref("VersionText", versionText);
}

} // namespace account
