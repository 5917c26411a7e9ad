#include "meta/GoalUI.h"

#include "app/GameController.h"
#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "game/ArtSettings.h"
#include "game/Theme.h"

namespace vyr {

void GoalUI::ApplyTheme(const Theme& theme) {
    if (backgroundImage) {
        backgroundImage->SetColor(theme.primaryTopUIColor);
    }
    for (const GoalElement& goal : goals) {
        if (goal.mainImage) {
            goal.mainImage->SetColor(theme.goalIconColor);
        }
    }
}

engine::Routine GoalUI::_PlayEventUnlockedParticlesSequence() {
    if (eventUnlockedParticles) {
        eventUnlockedParticles->Play();
    }
    const float duration =
        gameController && gameController->artSettings ? ArtSettings().goalUI.rewardParticleDuration : 0.0f;
    co_await engine::WaitForSeconds(duration);
}

} // namespace vyr
