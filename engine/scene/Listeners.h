#pragma once

#include "engine/scene/GuardedCall.h"

#include <functional>
#include <utility>
#include <vector>

namespace engine {

// The listeners of a widget event (a button's click, a toggle's value change). Copies of a widget made by
// instantiate() keep the listeners, as a scene's wiring is part of its template.
template <class... Args> class Listeners {
public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for removeListener().
    int addListener(Listener listener) {
        m_entries.push_back({m_nextId, std::move(listener)});
        return m_nextId++;
    }
    void removeListener(int id) {
        std::erase_if(m_entries, [id](const Entry& entry) { return entry.id == id; });
    }
    void removeAllListeners() { m_entries.clear(); }
    int listenerCount() const { return int(m_entries.size()); }

    // Calls every listener in the order added (those added during the call wait for the next one). A listener
    // that throws is logged and the others still run.
    void invoke(Args... args) const {
        const std::vector<Entry> entries = m_entries;
        for (const Entry& entry : entries)
            guardedCall("listener", nullptr, [&] { entry.listener(args...); });
    }

private:
    struct Entry {
        int id = 0;
        Listener listener;
    };
    std::vector<Entry> m_entries;
    int m_nextId = 1;
};

} // namespace engine
