/*
 * Rolls a card's amount, from the remote settings when they exist and otherwise from the card's
 * own range.
 */
#include "services/ItemRandomMinMaxCardSetup.h"

#include "engine/Random.h"
#include "game/IGameController.h"
#include "services/RemoteController.h"

#include <stdexcept>

namespace vyr {

BigValue ItemRandomMinMaxCardSetup::GetCardValue(const IGameController& gameController) const {
    const RemoteController* remote = gameController.RemoteSettings();
    return remote != nullptr ? remote->RemoteConfig(*this) : RollValue(min, max, stepSize, stepped);
}

BigValue ItemRandomMinMaxCardSetup::RollValue(int min, int max, int stepSize, bool stepped) {
    if (!stepped) {
        return BigValue(static_cast<double>(engine::Random::Range(min, max + 1)));
    }
    if (stepSize == 0) {
        throw std::domain_error("A stepped card value needs a step size above 0.");
    }
    // Rolls the number of steps, not the amount; Range leaves out its upper end, hence the + 1.
    // With 0..100 and step 5 it draws 0..20, giving 0, 5, ... 100.
    const int steps = engine::Random::Range(min / stepSize, max / stepSize + 1);
    return BigValue(static_cast<double>(stepSize) * steps);
}

} // namespace vyr
