#pragma once

#include "core/network/Endpoints.h"
#include "engine/scene/Task.h"

#include <QString>

#include <vector>

namespace wallet {

// One row of a game's history: the stake (or the table or game number), what came back with the
// commission in brackets, and the unformatted date.
struct HistoryRow {
    QString second;
    QString result;
    QString added_date;
};

struct HistoryPage {
    int code = 0;
    std::vector<HistoryRow> rows;
};

// A tab of the game history: its object name (the game switch's field name), title, second column's
// header, address, and the fetch that reads its reply record into rows.
struct GameHistoryTab {
    const char* name;
    const char* title;
    const char* header;
    core::Endpoint endpoint;
    engine::Task<HistoryPage> (*fetch)(const QString& url);
};

// Every tab, in the order the screen shows them.
const std::vector<GameHistoryTab>& gameHistoryTabs();
// The tab of that exact name, or null.
const GameHistoryTab* findGameHistoryTab(const QString& name);

} // namespace wallet
