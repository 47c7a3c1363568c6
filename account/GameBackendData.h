#pragma once

#include <QColor>

namespace account {

// The look the login screen takes from its scene data: the colour of typed text (and of the show-password
// icons) and of the placeholders.
struct GameBackendData {
    QColor inputcolor{Qt::black};
    QColor placeholdercolor{Qt::gray};
};

} // namespace account
