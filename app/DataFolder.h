#pragma once

#include <QString>

namespace app {

// The user's data folder: made on first use, readable by the user alone, and refused when it cannot be
// written, since the session, the preferences and the downloaded content live there.
namespace DataFolder {
// Makes path and its missing parents (mode 0700), narrows path to 0700 when it was there, and sets the
// process's umask to 077 for every file made later; empty when it is ready, else one line saying why not.
QString prepare(const QString& path);
// Where downloaded content is kept, inside the data folder.
QString contentFolder(const QString& path);
} // namespace DataFolder

} // namespace app
