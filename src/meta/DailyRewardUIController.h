#pragma once

#include "app/InfoPopup.h"
#include "engine/DesignerEvent.h"
#include "engine/Ref.h"

#include <string>

namespace vyr {

class particleAttractorMove;

// The daily gem reward (lazily loaded page "DailyGems"), opened by the gem controller once a day; the
// claim pays through the gem controller, once per opening.
class DailyRewardUIController : public InfoPopup {
public:
    // Its gems fly to the bottom bar's currency target.
    engine::Ref<particleAttractorMove> particleAttractor;
    engine::DesignerEvent<std::string> onChangeRewardValue;
    engine::DesignerEvent<> onReceiveDailyReward;

    void OpenPage() override;
    // Shows the settings' daily gem amount.
    void UpdateReward();
    // The claim button: pays and closes, only while closing is allowed.
    void ReceiveDailyReward();
    void Close() override;
    bool IsClaimed() const { return claimed_; }

protected:
    void OnInitialize() override;

private:
    bool claimed_ = false;
};

} // namespace vyr
