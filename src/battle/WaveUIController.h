#pragma once

#include "engine/DesignerEvent.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "game/GameBehaviour.h"

#include <array>

namespace vyr {

class SetTextCore;

// The wave banners of the game screen: the start banner of a wave and the result banners of a
// cleared, a failed and a cleared boss wave. Their animations hide them; the level manager waits
// while one shows.
class WaveUIController : public GameBehaviour {
public:
    engine::Ref<SetTextCore> waveIndicatorText;
    engine::Ref<engine::GameObject> waveIndicator;
    engine::Ref<engine::GameObject> bossIndicator;
    engine::Ref<engine::GameObject> waveCleared;
    engine::Ref<engine::GameObject> waveFailed;
    engine::Ref<engine::GameObject> bossCleared;
    engine::DesignerEvent<int> onBossWaveStart;
    engine::DesignerEvent<> onWaveSucceeded;
    engine::DesignerEvent<> onBossWaveSucceeded;
    engine::DesignerEvent<> onWaveFailed;
    // Seconds a banner may stay active before it is hidden here, in case no animation hides it;
    // 0 or less: only the animations hide the banners.
    float bannerLifetime = 6.0f;

    // No result banner is active.
    bool CanContinueWaves() const;
    // No start banner is active.
    bool CanContinueIndicators() const;
    // Any banner active in the hierarchy; a missing one counts as not shown.
    bool AreIndicatorsVisible() const;

    // The one-based wave number on the start banner.
    void StartWave(int count);
    void StartBossWave(int count);
    void SucceededWave();
    void SucceededBossWave();
    void FailedWave();
    // Hooks of the banner animations.
    void ClearWave();
    void FailWave();
    void ClearBossWave();
    void PlayCheckmarkFlySound();
    void ProgressToNextInvasion();

    // Ends banners that outlived bannerLifetime (engine frame time).
    void HandleUpdate() override;

protected:
    void OnInitialize() override {}

private:
    static constexpr std::size_t BannerCount = 5;
    std::array<engine::Ref<engine::GameObject>*, BannerCount> Banners();
    std::array<const engine::Ref<engine::GameObject>*, BannerCount> Banners() const;

    // Seconds each banner has been seen active, in the order of Banners().
    std::array<float, BannerCount> shownFor_{};
};

} // namespace vyr
