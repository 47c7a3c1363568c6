#pragma once

#include "core/network/Endpoints.h"

#include <QString>

namespace rummy {

// What sets one rummy table kind apart on the shared table core: its scene, namespace and status call,
// the title of its info line, the stored keys of the lobby's choice, whether it sends wrong declarations,
// its countdowns to the next game, a pool's points limit and a tournament's seating.
struct RummyTableKind {
    const char* scene;
    QString socketNamespace;
    core::Endpoint status;
    QString title;
    // The stored table size and boot that "get-table" sends; none at a tournament.
    const char* playersKey;
    const char* bootKey;
    // The stored table id that "get-table" sends as "Id"; none at a points table.
    const char* tableIdKey;
    bool sendsWrongDeclare;
    float firstCountdown;
    float nextCountdown;
    // A player whose total passes it is out of the pool; 0 at a table without a pool.
    int poolLimit;
    // Deal follows deal until the server names the table's winner.
    bool dealSeries;
    // The stored tournament id that "get-table" and "start-game" send in place of the table's size and
    // boot; none at a table outside a tournament.
    const char* tournamentKey;

    bool isPool() const { return poolLimit > 0; }
    bool isTournament() const { return tournamentKey != nullptr; }

    static RummyTableKind points() {
        return {"Rummy_13",
                QStringLiteral("/rummy"),
                core::Endpoints::GameRummyStatus,
                QStringLiteral("Point Rummy"),
                "Getpointplayer",
                "Getpointboot",
                nullptr,
                true,
                5.0f,
                10.0f,
                0,
                false,
                nullptr};
    }
    // Totals add up from game to game; every countdown lasts 14 seconds.
    static RummyTableKind pool() {
        return {"Pool_Rummy",
                QStringLiteral("/rummy_pool"),
                core::Endpoints::GamePoolRummyStatus,
                QStringLiteral("Pool Rummy"),
                "Getpoolplayer",
                "Getpoolboot",
                "Getpooltableid",
                false,
                14.0f,
                14.0f,
                100,
                false,
                nullptr};
    }
    // A series of deals between two players; every countdown lasts 14 seconds.
    static RummyTableKind deals() {
        return {"DealRummy",
                QStringLiteral("/rummy_deal"),
                core::Endpoints::GameDealRummyStatus,
                QStringLiteral("Deal Rummy"),
                "Getdealplayer",
                "Getdealboot",
                "Getdealid",
                false,
                14.0f,
                14.0f,
                0,
                true,
                nullptr};
    }
    // A tournament's round: its deals as at a deals table, seated by the tournament rather than a table
    // choice; the round's end leads back to the tournament list.
    static RummyTableKind tournament() {
        return {"Tournament_Rummy",
                QStringLiteral("/rummy_tournament"),
                core::Endpoints::GameTournamentRummyStatus,
                QStringLiteral("Tournament Rummy"),
                nullptr,
                nullptr,
                nullptr,
                false,
                14.0f,
                14.0f,
                0,
                true,
                "m_id"};
    }
};

} // namespace rummy
