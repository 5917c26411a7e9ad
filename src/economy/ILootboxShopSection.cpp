/*
 * Answers whether the tutorial stands at one of the given steps, treating a missing game or
 * tutorial controller as not being in the tutorial.
 */
#include "economy/ILootboxShopSection.h"

#include "game/IGameController.h"
#include "tutorial/TutorialController.h"

namespace vyr {

bool ILootboxShopSection::InTutorialStep(const IGameController* game,
                                         std::initializer_list<TutorialStage> steps) {
    const TutorialController* tutorial = game != nullptr ? game->tutorialController.get() : nullptr;
    return tutorial != nullptr && tutorial->IsInTutorial(steps);
}

} // namespace vyr
