#include "battle/WaveUIController.h"

namespace vyr {

bool WaveUIController::CanContinueWaves() const {
    return true;
}
bool WaveUIController::CanContinueIndicators() const {
    return true;
}
bool WaveUIController::AreIndicatorsVisible() const {
    for (const auto* indicator : Banners()) {
        if (*indicator && (*indicator)->activeInHierarchy()) {
            return true;
        }
    }
    return false;
}
void WaveUIController::StartWave(int) {}
void WaveUIController::StartBossWave(int) {}
void WaveUIController::SucceededWave() {}
void WaveUIController::SucceededBossWave() {}
void WaveUIController::FailedWave() {}
void WaveUIController::ClearWave() {}
void WaveUIController::FailWave() {}
void WaveUIController::ClearBossWave() {}
void WaveUIController::PlayCheckmarkFlySound() {}
void WaveUIController::ProgressToNextInvasion() {}
void WaveUIController::HandleUpdate() {}

std::array<engine::Ref<engine::GameObject>*, WaveUIController::BannerCount> WaveUIController::Banners() {
    return {&waveIndicator, &bossIndicator, &waveCleared, &waveFailed, &bossCleared};
}
std::array<const engine::Ref<engine::GameObject>*, WaveUIController::BannerCount>
WaveUIController::Banners() const {
    return {&waveIndicator, &bossIndicator, &waveCleared, &waveFailed, &bossCleared};
}

} // namespace vyr
