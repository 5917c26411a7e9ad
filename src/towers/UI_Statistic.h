#pragma once

#include "engine/Ref.h"
#include "game/GameBehaviour.h"
#include "towers/StatisticType.h"

#include <map>
#include <string>

namespace vyr {

class SetTextCore;

// One row of the statistic details: the statistic's localized title and its shown number.
class UI_Statistic : public GameBehaviour {
public:
    // Set by localization term.
    engine::Ref<SetTextCore> titleText;
    engine::Ref<SetTextCore> numberText;

    // DotSteps and DotInterval have no term.
    static const std::map<StatisticType, std::string>& statisticTitleMapping();

    using GameBehaviour::Initialize;
    void Initialize(GameBehaviour& parent, StatisticType type, int value);

protected:
    void OnInitialize() override {}
};

} // namespace vyr
