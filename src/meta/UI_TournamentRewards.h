#pragma once

#include "engine/Ref.h"
#include "game/InfoPopup.h"
#include "game/TournamentSettings.h"

#include <optional>

namespace engine {
class Image;
class ParticleSystem;
} // namespace engine

namespace vyr {

class SetTextCore;

// The end-of-tournament page: the player's place and its lootboxes, claimed once.
class UI_TournamentRewards : public InfoPopup {
public:
    engine::Ref<SetTextCore> txtRank;
    engine::Ref<SetTextCore> txtRewardCount;
    engine::Ref<engine::Image> lootboxIcon;
    engine::Ref<engine::Image> noRewardIcon;
    engine::Ref<engine::ParticleSystem> confettiParticle;
    engine::Ref<engine::ParticleSystem> starsParticle;
    engine::Ref<engine::ParticleSystem> podiumParticleL;
    engine::Ref<engine::ParticleSystem> podiumParticleR;
    std::optional<TournamentSettings::TournamentRewardData> reward;
    bool canClaim = true;

    // Keeps the reward in the record; the stars and podiums only for the first three places.
    void OpenPage() override;
    // The claim, however the page closes: on the event stage the stage claims; elsewhere the tournament
    // accepts and the record of the event stage just played is deleted. Only while the tournament has
    // ended and not been claimed, so a second close pays nothing.
    void Close() override;
    void GenerateRewards();
    // Bound to the claim button: once per opening.
    void Claim();
};

} // namespace vyr
