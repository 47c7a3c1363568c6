#pragma once

#include "core/network/Endpoints.h"

#include <QString>

namespace rummy {

// What sets one rummy table kind apart on the shared table core: its namespace, its status call, the
// title of its info line, the stored keys of the lobby's choice, and whether it sends wrong declarations.
struct RummyTableKind {
    QString socketNamespace;
    core::Endpoint status;
    QString title;
    const char* playersKey;
    const char* bootKey;
    bool sendsWrongDeclare;

    static RummyTableKind points() {
        return {QStringLiteral("/rummy"),
                core::Endpoints::GameRummyStatus,
                QStringLiteral("Point Rummy"),
                "Getpointplayer",
                "Getpointboot",
                true};
    }
};

} // namespace rummy
