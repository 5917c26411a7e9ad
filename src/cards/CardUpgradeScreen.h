#pragma once

#include "engine/DesignerEvent.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/InfoPopup.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Image;
}

namespace vyr {

class CardState;
class SetTextCore;
class UpgradeStatistic;

// The level-up screen of a tower card (resident page, stacked over the card page): the old level, the
// statistic bars that grow one after another, the new level, then it closes itself. A touch release
// hurries the sequence until its last wait.
class CardUpgradeScreen : public InfoPopup {
public:
    engine::Ref<SetTextCore> towerLevelText;
    std::shared_ptr<CardState> card;
    engine::Ref<engine::Image> towerVisual;
    engine::DesignerEvent<std::string> onSetTowerName;
    engine::DesignerEvent<> onUpgradeLevel;
    float showDelay = 0.5f;
    float levelUpDelay = 0.5f;
    float upgradeDelay = 0.5f;
    float endDelay = 1.0f;
    std::vector<engine::Ref<UpgradeStatistic>> stats;
    float hurrySpeedUp = 10.0f;

    void HandleUpdate() override;
    using InfoPopup::ShowModal;
    // Opens stacked, then prepares the screen for the card.
    virtual void ShowModal(std::shared_ptr<CardState> upgraded);
    void PrepareScreen();
    bool Hurry() const { return hurry_; }
    void SetHurry(bool hurry);
    float Speed() const { return hurry_ ? hurrySpeedUp : 1.0f; }

protected:
    void OnInitialize() override;

private:
    engine::Routine _Sequence();
    engine::Routine _Wait(float seconds);

    bool hurry_ = false;
};

} // namespace vyr
