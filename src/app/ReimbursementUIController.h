#pragma once

#include "engine/DesignerEvent.h"
#include "engine/Ref.h"
#include "game/InfoPopup.h"
#include "lib/BigValue.h"

#include <string>

namespace engine {
class Button;
}

namespace vyr {

class SetTextCore;

// The reimbursement popup: the gems for the legacy premium upgrades and the money for lost towers,
// both paid when the player accepts.
class ReimbursementUIController : public InfoPopup {
public:
    // The designers bind the gem label here.
    engine::DesignerEvent<std::string> onChangeRewardValue;
    engine::Ref<SetTextCore> moneyText;
    engine::Ref<engine::Button> buttonAccept;
    // The gems to pay.
    BigValue totalValue;

    void OpenPage() override;
    void UpdateReimbursementValue();
    void CalculateReimbursementValue();
    // Bound to the accept button.
    void RedeemReimbursement();
    void ClosePopUp() {}

protected:
    engine::Routine _ShowInfoPopup() override;
};

} // namespace vyr
