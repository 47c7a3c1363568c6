/*
 * Builds one referral message from the stored preferences and hands it to the share sheet and the
 * clipboard, or to a mail draft.
 */
#include "account/ShareManager.h"

#include "core/ui/CommonUtil.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PreferenceStore.h"

#include <QUrl>

namespace account {

namespace {

QString stored(const char* key) {
    return engine::PreferenceStore::getString(QString::fromLatin1(key));
}

// Form encoding: a space becomes "+".
QString escaped(const QString& text) {
    // Spaces are left out of the percent encoding and replaced afterwards. A literal plus sign is
    // "%2B" by then, so the two stay distinct: "a b+c" becomes "a+b%2Bc".
    return QString::fromLatin1(QUrl::toPercentEncoding(text, " ")).replace(u' ', u'+');
}

} // namespace

QString ShareManager::buildShareMessage() {
    // Read once because the message needs it twice, as readable text and at the end of the link.
    const QString code = stored("referral_code");
    return stored("share_text") + QStringLiteral(" Use Refer code: ") + code +
           QStringLiteral("\n Download the app from: \n") + stored("referral_link") +
           QStringLiteral("?ref=777-") + code;
}

void ShareManager::shareLink() {
    const QString message = buildShareMessage();
    engine::Platform& platform = engine::Platform::instance();
    platform.share(message, QStringLiteral("Share via"));
    platform.setClipboardText(message);
    core::CommonUtil::showToast(QStringLiteral("Referral link copied"));
}

void ShareManager::shareLinkViaEmail() {
    // Both parts are escaped separately; a raw "&" in the stored share text would otherwise end
    // the body early.
    engine::Platform::instance().openUrl(QUrl(QStringLiteral("mailto:?subject=") +
                                              escaped(QStringLiteral("Check out this app!")) +
                                              QStringLiteral("&body=") + escaped(buildShareMessage())));
}

} // namespace account
