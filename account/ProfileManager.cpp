#include "account/ProfileManager.h"

#include "core/DeploymentSettings.h"
#include "engine/FieldList.h"
#include "engine/Text.h"

void ProfileManager::awake() {
    claimInstance();
}

void ProfileManager::start() {
    if (VersionText)
        VersionText->setText(QStringLiteral("Version ") + DeploymentSettings::current().appVersion);
}

void ProfileManager::declareFields(FieldList& fields) {
    fields.ref("VersionText", VersionText);
}
