#pragma once

#include <QString>

namespace app {

// The user's data folder: made on first use, readable by the user alone, and refused when it cannot be
// written, since the session, the preferences and the downloaded content live there.
namespace DataFolder {
// Makes path (mode 0700) when it is missing; empty when it is ready, else one line saying why not.
QString prepare(const QString& path);
// Where downloaded content is kept, inside the data folder.
QString contentFolder(const QString& path);
} // namespace DataFolder

} // namespace app
