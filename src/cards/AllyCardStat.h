#pragma once

#include "lib/UIFillbar.h"

namespace vyr {

struct BoonDefinition;

// One boon bar of an ally card: the boon's name and its boost at the shown level, out of 100 percent.
class AllyCardStat : public UIFillbar {
public:
    // Nothing for a boon type that raises nothing.
    void Handle(const BoonDefinition& skill, int level);
};

} // namespace vyr
