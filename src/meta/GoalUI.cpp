#include "meta/GoalUI.h"

#include "app/ArtSettings.h"
#include "app/GameController.h"
#include "app/Theme.h"
#include "engine/Image.h"
#include "engine/ParticleSystem.h"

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
