#pragma once

#include "engine/format/Money.h"

#include <QString>

#include <optional>

namespace rummy {

// The private table panel's readings that need no screen.
namespace PrivateTableRules {

// The boot a create sends, or the toast that refuses it.
struct BootChoice {
    std::optional<int> boot;
    QString refusal;
};

// The slider's top: the wallet's whole part, at least 1.
int bootCeiling(engine::Money wallet);
// A typed boot (when not empty) wins over the slider's. Either must be a whole number from 1 up to the
// wallet; a typed amount above the wallet is refused with the wallet's own toast.
BootChoice chosenBoot(const QString& typed, float sliderValue, engine::Money wallet);
// The invitation: message, a blank, the code, then the download line with the admin host's address.
QString inviteText(const QString& message, const QString& code, const QString& baseUrl);

} // namespace PrivateTableRules

} // namespace rummy
