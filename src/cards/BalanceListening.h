#pragma once

#include "engine/Event.h"
#include "game/GameBehaviour.h"

#include <functional>
#include <string>

namespace vyr {

// The card detail pages follow the medium-currency balance as text while they are open.
class BalanceListening {
public:
    // Listens (replacing an earlier listener of the same id) and shows the current balance at once.
    static void Listen(const GameBehaviour& page, engine::ListenerId& id,
                       std::function<void(const std::string&)> show);
    static void Stop(const GameBehaviour& page, engine::ListenerId& id);
};

} // namespace vyr
