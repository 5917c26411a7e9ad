#pragma once

#include "app/GameBehaviour.h"

#include <memory>

namespace vyr {

class CardState;

// The ally card widget of the collection's ally tab, the ally overview and the unlock popup.
class AllyCardUI : public GameBehaviour {
public:
    std::shared_ptr<CardState> state;

protected:
    void OnInitialize() override {}
};

} // namespace vyr
