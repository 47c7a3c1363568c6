#pragma once

#include <QString>
#include <QStringList>

namespace app {

// Builds the scene the client opens with, its content cache in contentFolder, and shows notices (settings
// the client runs without) at the top of the boot screen. The one place to change what the app shows first.
void buildStartScene(const QString& contentFolder, const QStringList& notices);

} // namespace app
