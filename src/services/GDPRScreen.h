#pragma once

#include "engine/DesignerEvent.h"
#include "engine/Ref.h"
#include "game/InfoPopup.h"

namespace vyr {

class OpenHyperlinks;

// The consent popup: its link label opens the privacy and terms pages, its consent switch enables the
// accept button, and accepting records the consent.
class GDPRScreen : public InfoPopup {
public:
    engine::DesignerEvent<bool> onChangeConsent;
    engine::Ref<OpenHyperlinks> hyperlinkText;

    void OpenPage() override;
    void ChangeConsent(bool state) { onChangeConsent.Invoke(state); }
    void SaveConsent();

protected:
    void OnInitialize() override;
};

} // namespace vyr
