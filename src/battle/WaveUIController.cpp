/*
 * Starts and ends the wave banners and tells callers whether one still shows. Start and result
 * calls play sounds, show the start banner or fire designer events, and HandleUpdate hides banners
 * that stay up too long. Banners() gives them a fixed order, which also indexes their timers in
 * shownFor_.
 */
#include "battle/WaveUIController.h"

#include "battle/StageScript.h"
#include "engine/Time.h"
#include "game/IGameController.h"
#include "lib/SetTextCore.h"
#include "services/AudioController.h"

namespace vyr {

namespace {

// Reads the banner's own flag, so one under an inactive parent still counts as shown here, unlike
// in AreIndicatorsVisible. A missing banner counts as hidden and holds nothing up.
bool IsShown(const engine::Ref<engine::GameObject>& banner) {
    return banner && banner->activeSelf();
}

} // namespace

bool WaveUIController::CanContinueWaves() const {
    return !IsShown(waveCleared) && !IsShown(waveFailed) && !IsShown(bossCleared);
}

bool WaveUIController::CanContinueIndicators() const {
    return !IsShown(waveIndicator) && !IsShown(bossIndicator);
}

bool WaveUIController::AreIndicatorsVisible() const {
    for (const auto* banner : Banners()) {
        if (*banner && (*banner)->activeInHierarchy()) {
            return true;
        }
    }
    return false;
}

void WaveUIController::StartWave(int count) {
    AudioController::PlayGroupStartSound();
    if (waveIndicator) {
        waveIndicator->SetActive(true);
    }
    if (waveIndicatorText) {
        waveIndicatorText->SetText(count);
    }
}

// Neither plays a sound nor activates bossIndicator itself; both are left to the event's
// listeners.
void WaveUIController::StartBossWave(int count) {
    onBossWaveStart.Invoke(count);
}

void WaveUIController::SucceededWave() {
    AudioController::PlayWaveClearedSound();
    onWaveSucceeded.Invoke();
}

void WaveUIController::SucceededBossWave() {
    AudioController::PlayBossWaveClearedSound();
    onBossWaveSucceeded.Invoke();
}

void WaveUIController::FailedWave() {
    onWaveFailed.Invoke();
}

void WaveUIController::ClearWave() {
    AudioController::PlayGroupClearedSound();
}

void WaveUIController::FailWave() {
    AudioController::PlayGroupFailedSound();
}

void WaveUIController::ClearBossWave() {
    AudioController::PlayRoundClearedSound();
}

void WaveUIController::PlayCheckmarkFlySound() {
    AudioController::PlayCheckmarkFlySound();
}

void WaveUIController::ProgressToNextInvasion() {
    if (gameController && gameController->stageActive) {
        gameController->stageActive->ProgressToNextInvasion(true);
    }
}

// A banner whose animation never hides it would hold the waves for good.
void WaveUIController::HandleUpdate() {
    const float frameTime = engine::Time::deltaTime();
    auto banners = Banners();
    for (std::size_t i = 0; i < banners.size(); ++i) {
        engine::Ref<engine::GameObject>& banner = *banners[i];
        if (!IsShown(banner)) {
            // Starting again from zero gives each showing the full lifetime.
            shownFor_[i] = 0.0f;
            continue;
        }
        shownFor_[i] += frameTime;
        // With a lifetime of 6 and frames of 0.5 seconds, the banner is hidden on the twelfth
        // update that finds it shown.
        if (bannerLifetime > 0.0f && shownFor_[i] >= bannerLifetime) {
            banner->SetActive(false);
            shownFor_[i] = 0.0f;
        }
    }
}

// Returns pointers to the members, so HandleUpdate works on the banners themselves. Reordering the
// entries changes which timer belongs to which banner.
std::array<engine::Ref<engine::GameObject>*, WaveUIController::BannerCount> WaveUIController::Banners() {
    return {&waveIndicator, &bossIndicator, &waveCleared, &waveFailed, &bossCleared};
}

std::array<const engine::Ref<engine::GameObject>*, WaveUIController::BannerCount>
WaveUIController::Banners() const {
    return {&waveIndicator, &bossIndicator, &waveCleared, &waveFailed, &bossCleared};
}

} // namespace vyr
