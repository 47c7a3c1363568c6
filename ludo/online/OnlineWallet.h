#pragma once

#include "engine/scene/Cloneable.h"

#include <functional>

namespace ludo {

// After an online game the balance comes again from the server's wallet call and is stored as the rest of
// the client stores it; a failed or refused call keeps the figure shown and is logged.
class OnlineWallet : public engine::Cloneable<OnlineWallet> {
public:
    void refresh();

    // The stored wallet changed: show it wherever it shows.
    std::function<void()> onRefreshed;

private:
    engine::Routine refreshWallet();
};

} // namespace ludo
