#pragma once

#include "app/GameBehaviour.h"

#include <memory>

namespace vyr {

class CardState;

// Base of every card view: shows one card state.
class BaseCardScript : public GameBehaviour {
public:
    std::shared_ptr<CardState> card;

protected:
    void OnInitialize() override {}
};

} // namespace vyr
