#pragma once

#include "engine/scene/Cloneable.h"

#include <QString>

namespace account {

// The referral share: the stored share text, referral code and link, with the "?ref=777-" marker the login
// screen recognises in the clipboard.
class ShareManager : public engine::Cloneable<ShareManager> {
public:
    // T + " Use Refer code: " + C + "\n Download the app from: \n" + L + "?ref=777-" + C.
    static QString buildShareMessage();
    // The platform's share sheet; the message is also copied, so it can be pasted where no sheet is.
    void shareLink();
    void shareLinkViaEmail();
};

} // namespace account
