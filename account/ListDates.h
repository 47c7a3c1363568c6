#pragma once

#include <QString>

#include <optional>

namespace account {

// The dates of the notification and ticket lists: read exactly as "yyyy-MM-dd HH:mm:ss" and shown as
// "05-Mar-24", a line break and "02:07 PM", the same whatever the device's language. Nothing for text in
// any other layout or with an impossible date (month 13).
std::optional<QString> formatListDate(const QString& added);

} // namespace account
