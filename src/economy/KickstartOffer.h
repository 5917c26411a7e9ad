#pragma once

#include "engine/Ref.h"
#include "game/GameBehaviour.h"
#include "game/KickstartType.h"
#include "lib/TypedEvents.h"

#include <string>

namespace vyr {

class KickstartOfferController;

// One reward card of the kickstart popup; pooled by the card area.
class KickstartOffer : public GameBehaviour {
public:
    // Set on the card template.
    KickstartType type = KickstartType::NONE;
    // The card's value as text.
    StringEvent onChangeText;
    // The pool the card came from.
    engine::Ref<KickstartOfferController> controller;

    void SetText(const std::string& text) { onChangeText.Invoke(text); }
    // Moves the card back under its pool and returns it there.
    void Deactivate();

protected:
    void OnInitialize() override {}
};

} // namespace vyr
