#include "ludo/shell/PlayerName.h"

namespace ludo {

QString editedName(const QString& entry, const QString& stored) {
    // By code point, so a character beyond the basic plane is kept or cut whole.
    std::u32string printable;
    for (const char32_t c : entry.toStdU32String())
        printable += QChar::isPrint(c) ? c : U' ';
    QString name = QString::fromStdU32String(printable).simplified();
    const std::u32string points = name.toStdU32String();
    if (points.size() > std::size_t(PlayerNameLimit))
        name = QString::fromStdU32String(points.substr(0, PlayerNameLimit)).trimmed();
    return name.isEmpty() ? stored : name;
}

} // namespace ludo
