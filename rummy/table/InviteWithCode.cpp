/*
 * Writes the table's code into a label when the component is enabled and, at a click, joins
 * message, code and base address into an invitation for the platform to pass on.
 */
#include "rummy/table/InviteWithCode.h"

#include "core/config/Configuration.h"
#include "core/ui/CommonUtil.h"
#include "engine/platform/Platform.h"
#include "engine/scene/FieldList.h"
#include "engine/ui/Text.h"
#include "rummy/RummyScriptable.h"
#include "rummy/lobby/PrivateTableRules.h"

namespace rummy {

// The label is filled here alone, so codeText must be set before the component is enabled; a code
// stored later shows at the next enabling.
void InviteWithCode::onEnable() {
    if (codeText)
        codeText->setText(QStringLiteral("Table Code: ") + RummyScriptable::shared().tableCode);
}

void InviteWithCode::OnInviteButtonClick() {
    ShareText(PrivateTableRules::inviteText(messageToShare, RummyScriptable::shared().tableCode,
                                            core::Configuration::baseUrl()));
}

void InviteWithCode::ShareText(const QString& message) {
#if defined(Q_OS_ANDROID)
    engine::Platform::instance().share(message, QStringLiteral("Share via"));
#else
    engine::Platform::instance().setClipboardText(message);
    core::CommonUtil::showToast(QStringLiteral("Invitation copied, paste it to your friends"));
#endif
}

void InviteWithCode::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.value("messageToShare", messageToShare);
    fields.ref("codeText", codeText);
}

} // namespace rummy
