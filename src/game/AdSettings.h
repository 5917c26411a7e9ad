/*
 * Holds the tunable numbers behind rewarded videos, with defaults that stand until a visitor
 * writes other values. Each record has a Visit that passes its fields by name and by reference, so
 * the same function serves visitors that read and visitors that fill. The outer record passes its
 * tracks and offer lists as whole fields, and their records have a Visit of their own. One booster
 * ladder stays outside Visit and has to be set separately once the values are in place.
 */
#pragma once

#include "game/BoosterSettings.h"
#include "game/CurrencyType.h"
#include "game/KickstartType.h"
#include "lib/Percentage.h"

#include <string>
#include <vector>

namespace vyr {

// A candidate of the kickstart's second offer; a copy is re-weighted without touching the settings.
struct WeightedKickstartOffer {
    static constexpr const char* RecordName = "WeightedKickstartOffer";

    KickstartType type = KickstartType::NONE;
    float weight = 0.0f;

    template <class V>
    void Visit(V& v) {
        v("type", type);
        v("weight", weight);
    }
};

// Everything paid by rewarded videos: unlock waves, boost ladders and multipliers, the boss retry, the
// kickstart and the two reward tracks.
struct AdSettings {
    static constexpr const char* RecordName = "AdSettings";

    // A reward track: `reward` of `CurrencyType` every `rvsNeeded` videos.
    struct AdReward {
        static constexpr const char* RecordName = "AdReward";

        int reward = 100;
        // The field has the same name as its type, so the type needs the vyr:: prefix: inside this
        // struct the bare name means the field.
        vyr::CurrencyType CurrencyType = vyr::CurrencyType::Hard;
        // With the defaults, 6 videos pay 100 and 12 videos pay 200.
        int rvsNeeded = 6;
        // Localized terms.
        std::string termNeeded;
        std::string termReward;

        template <class V>
        void Visit(V& v) {
            v("reward", reward);
            v("CurrencyType", CurrencyType);
            v("rvsNeeded", rvsNeeded);
            v("termNeeded", termNeeded);
            v("termReward", termReward);
        }
    };

    int waveUnlockBoosters = 8;
    int waveUnlockTowerBag = 11;
    int waveUnlockKickstart = 10;
    int invasionActivateRetryGroup = 5;
    int invasionActivateRetryBoss = 3;
    // Filling this ladder does not change boostTimersUsed, which keeps its earlier contents until
    // it is set again.
    BoosterSettings boostTimersA;
    // The ladders in use: the settings' start-up puts boostTimersA here. Never read from content.
    BoosterSettings boostTimersUsed;
    float multiplierBonusMoney = 2.0f;
    float multiplierBonusTowerSpeed = 2.0f;
    int countMaximumExtensionBonus = 4;
    Percentage percentageBossRemainingLife;
    Percentage percentageBossRetryTrigger;
    bool useSetBossRetryLifepercentage = false;
    Percentage percentageBossRetryLife;
    // Seconds.
    int lengthDangerTime = 30;
    float lengthBonusPopUpVisible = 30.0f;
    // Minutes.
    int cooldownKickstart = 3;
    // This list and the event stage's list are separate and both start empty, so an offer meant
    // for both has to be entered twice.
    std::vector<WeightedKickstartOffer> kickstartOffers;
    std::vector<WeightedKickstartOffer> kickstartOffersEventStage;
    int moneyBoostKickstart = 3;
    int towerSpawnCountKickstart = 3;
    int moneyLimitKickstart = 3;
    float prioWeightKickstart = 0.0f;
    AdReward towerSpeedTrack;
    AdReward moneyTrack;

    // boostTimersUsed is absent here, so a visitor neither sees nor changes it. A new field needs
    // a line here as well, or it keeps its default whatever the content holds.
    template <class V>
    void Visit(V& v) {
        v("waveUnlockBoosters", waveUnlockBoosters);
        v("waveUnlockTowerBag", waveUnlockTowerBag);
        v("waveUnlockKickstart", waveUnlockKickstart);
        v("invasionActivateRetryGroup", invasionActivateRetryGroup);
        v("invasionActivateRetryBoss", invasionActivateRetryBoss);
        v("boostTimersA", boostTimersA);
        v("multiplierBonusMoney", multiplierBonusMoney);
        v("multiplierBonusTowerSpeed", multiplierBonusTowerSpeed);
        v("countMaximumExtensionBonus", countMaximumExtensionBonus);
        v("percentageBossRemainingLife", percentageBossRemainingLife);
        v("percentageBossRetryTrigger", percentageBossRetryTrigger);
        v("useSetBossRetryLifepercentage", useSetBossRetryLifepercentage);
        v("percentageBossRetryLife", percentageBossRetryLife);
        v("lengthDangerTime", lengthDangerTime);
        v("lengthBonusPopUpVisible", lengthBonusPopUpVisible);
        v("cooldownKickstart", cooldownKickstart);
        v("kickstartOffers", kickstartOffers);
        v("kickstartOffersEventStage", kickstartOffersEventStage);
        v("moneyBoostKickstart", moneyBoostKickstart);
        v("towerSpawnCountKickstart", towerSpawnCountKickstart);
        v("moneyLimitKickstart", moneyLimitKickstart);
        v("prioWeightKickstart", prioWeightKickstart);
        v("towerSpeedTrack", towerSpeedTrack);
        v("moneyTrack", moneyTrack);
    }
};

} // namespace vyr
