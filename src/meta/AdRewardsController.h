#pragma once

#include "engine/Event.h"
#include "game/AdPlacement.h"
#include "game/CurrencyType.h"
#include "game/GameBehaviour.h"
#include "game/ResourceItemType.h"
#include "meta/MoneyRewardTrack.h"
#include "meta/TowerSpeedRewardTrack.h"

#include <string>

namespace vyr {

// The reward hub: every paid video but the kickstart's reaches it, and its two reward tracks count the
// boost videos among them. It registers itself with the game controller when it is created.
class AdRewardsController : public GameBehaviour {
public:
    // Raised by every save, before the tracks write themselves.
    engine::Event<> onSave;
    // Raised once per granted video; the reward tracks count it.
    engine::Event<AdPlacement> onReward;
    TowerSpeedRewardTrack towerSpeedTrack;
    MoneyRewardTrack moneyTrack;

    void Save();
    void OnReward(AdPlacement placement) { onReward.Invoke(placement); }
    // A reward track reached its goal: the game controller pays the prize.
    void HandleReward(CurrencyType currencyType, int reward, ResourceItemType kind,
                      const std::string& trackingName) const;
    // The track that counts the placement; null for a placement that belongs to no track.
    BaseRewardTrack* GetReward(AdPlacement placement);
    // The store the tracks keep their records in: the game controller's save game.
    ISaveController& Store() const { return SaveGame(); }

protected:
    void Awake() override;
    // The game's start-up initialises its restart listeners before this wakes: without this the tracks
    // would neither count videos nor read their settings until the first restart.
    void Start() override;
    void OnInitialize() override;
};

} // namespace vyr
